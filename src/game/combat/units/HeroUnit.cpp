/*
 * Reads a hero's grade rows into effects, hooks and auras, and gives the hero classes the helpers
 * for reading rows their own way. `PostInit` walks the grades and hands each row to a virtual
 * reader. The readers mostly leave closures behind, which run later, on hits and triggers. Those
 * closures copy the numbers they need, so they do not go back to the row.
 */
#include "game/combat/units/HeroUnit.h"

#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatTestSwitches.h"
#include "game/data/hero/HeroGradeEffectModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Log.h"
#include "util/ZUtil.h"

void HeroUnit::PostInit() {
  const auto model = HeroDataSet::getHeroModel(unit_info->m_unitModelId);
  if (!model) return;
  int grade = HeroModel::EFFECT_GRADE_1;
  for (const auto init :
       {&HeroUnit::InitGradeEffect_03, &HeroUnit::InitGradeEffect_04, &HeroUnit::InitGradeEffect_05}) {
    // Grades rise through the loop, so the first one that the hero lacks ends it: a hero of grade
    // 4 gets the readers for 3 and 4, not 5.
    if (grade > unit_info->m_unitGrade) return;
    if (const auto row = model->GetGradeEffectModel(grade)) {
      (this->*init)(*row);
    } else {
      // A missing row costs only its own grade; the loop goes on to the next. The column number is
      // the grade less 2, so grade 5 is reported as `grade_effect_3`.
      Log::w(fmt::format("{} has invalid grade {} effect. check this out - heroModel.grade_effect_{} : {}",
                         unit_info->m_unitName, grade, grade - 2, model->gradeEffectId(grade)));
    }
    ++grade;
  }
}

void HeroUnit::InitGradeEffectBase(const Row& row) {
  for (const auto& [type, entries] : row.GetCombatEffectDataDict()) {
    for (const auto& entry : entries) ApplyCombatEffect(*entry);
  }
}

Ref<CombatEffectData> HeroUnit::Entry(const Row& row, Morvek::CombatEffectType type, int index) {
  // The row's lookup takes only an index within the type's entries, and a second aura may be missing.
  const auto* entries = findIn(row.GetCombatEffectDataDict(), type);
  // With a single aura in the row, index 1 fails here and ends in the same warning as a type that
  // is absent.
  if (entries && index < countOf(*entries)) return row.GetCombatEffectData(type, index);
  Log::w(fmt::format("{} is invalid custom data. check this out", row.id));
  return nullptr;
}

Ref<CombatAura> HeroUnit::AddAura(const Row& row, int index) {
  const auto entry = Entry(row, Morvek::CombatEffectType::Aura, index).as<CombatEffectAura>();
  if (!entry) return nullptr;
  auto aura = makeRef<CombatAura>(*this, *entry);
  unit_group->AddAura(aura);
  // The caller gets the reference that the side was given, to change its stacks or hang it on a
  // trigger.
  return aura;
}

void HeroUnit::ApplyBuff(int buffId, CombatUnit& target) {
  if (const auto buff = SkillDataSet::GetCombatBuffModel(buffId)) target.ProcBuff(*this, *buff);
}

HeroUnit::AdditionalAction HeroUnit::BuffOther(int buffId, float prob) {
  // The chance is rolled on every call, not when the hook is made. The hook holds a bare pointer
  // to the hero, so it must not outlive him.
  return [this, buffId, prob](CombatUnit& other) {
    if (ZUtil::isHit(prob)) ApplyBuff(buffId, other);
  };
}

HeroUnit::AdditionalAction HeroUnit::BuffOtherByChance(const CombatEffectData& custom) {
  return BuffOther(custom.GetIntValue("Id"), custom.GetFloatValue("Prob"));
}

void HeroUnit::AddTurns(CombatUnit& bearer, BuffCategory category, int turns) {
  for (const auto& buff : bearer.GetAvailableBDCInfoList(category)) buff->AddBuffCount(turns);
}

void HeroUnit::ChangeTurnsOnHit(const Row& row, BuffCategory category) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  const auto action = [category, turns = custom->GetIntValue("Value")](CombatUnit& target) {
    // The hit that set this off may have killed the target.
    if (target.IsAlive()) AddTurns(target, category, turns);
  };
  using enum Morvek::CheckTrigger;
  const auto trigger = custom->GetCheckTrigger();
  // `AttackHit` lands in both lists, the two narrower triggers in one each, and another trigger in
  // neither.
  if (trigger == AttackHit || trigger == SkillAttackHit) additionalSkillAction.push_back(action);
  if (trigger == AttackHit || trigger == NormalAttackHit) additionalAttackAction.push_back(action);
}

void HeroUnit::StackOnSameTarget(RefList<CombatAura> auras) {
  // One missing aura cancels the whole arrangement. The check must precede the use of `front()`
  // below, which would otherwise follow an empty reference.
  if (contains(auras, nullptr)) return;
  RegisterTriggerAction(auras.front()->stackTrigger, [this, auras] {
    // The first trigger only records the target. For targets A, A, A, B, A the auras gain a stack
    // on the second and third; the switch to B takes none away here, but the return to A counts as
    // new.
    if (m_lastTargetUnit && m_lastTargetUnit == target_unit) {
      for (const auto& aura : auras) aura->AddAuraStack();
    }
    m_lastTargetUnit = target_unit;
  });
}

bool HeroUnit::HasAwakenedSkill() const {
  const auto& skill = unit_info->m_combatSkillModel;
  return skill && skill->type == CombatSkillModel::Type::Awaken;
}

// The switch is read when the grades are applied, so flipping it later does not undo effects
// already in place.
void DataTestUnit::InitGradeEffect_03(const Row& row) {
  if (CombatTestSwitches::current().testHeroGradeEffect_3) InitGradeEffectBase(row);
}

void DataTestUnit::InitGradeEffect_04(const Row& row) {
  if (CombatTestSwitches::current().testHeroGradeEffect_4) InitGradeEffectBase(row);
}

void DataTestUnit::InitGradeEffect_05(const Row& row) {
  if (CombatTestSwitches::current().testHeroGradeEffect_5) InitGradeEffectBase(row);
}
