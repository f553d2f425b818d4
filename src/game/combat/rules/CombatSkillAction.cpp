/*
 * Carries out the effect rows of a skill or of a triggered effect on units. The constructors
 * settle which rows there are. ProcSkillAction and ProcSkillActionToCustomTarget then walk them in
 * order and hand each target to ProcEffectToTarget, which weighs the row's condition before
 * Perform picks the work by effect type. A random effect leads from Perform back into
 * ProcEffectToTarget, while mana rows have no target and skip this path. MakeTargetList must run
 * before ProcSkillAction(false), which reads the lists kept by it.
 */
#include "game/combat/rules/CombatSkillAction.h"

#include "base/Random.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/data_set/SkillDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "util/Log.h"

using ActionType = CombatSkillEffectModel::ActionType;
using BuffCategory = CombatBuffModel::BuffCategory;
using EffectType = CombatSkillEffectModel::EffectType;

namespace {

// A row with another condition, or with id 0, counts as having no companion and so stays an
// ordinary row. The search does not leave the caster out.
bool hasCompanion(const CombatUnit& caster, const CombatSkillEffectModel& row) {
  if (row.check_cond != Morvek::CondType::PartyWith || row.targetIdForPartyWith == 0) return false;
  return std::ranges::any_of(caster.unit_group->m_unitList, [&](const auto& unit) {
    return unit->unit_info->m_unitModelId == row.targetIdForPartyWith;
  });
}

}  // namespace

// A null model leaves the type at None, which CombatUnit::CheckSkillUse reads as having no skill.
CombatSkillAction::CombatSkillAction(CombatUnit& caster, const Ref<CombatSkillModel>& model) : caster(caster) {
  if (!model) return;
  m_type = model->type;
  for (const auto& row : model->m_effectModelList) AddRow(row);
}

CombatSkillAction::CombatSkillAction(CombatUnit& caster, const CombatEffectSkillEffect& effect)
    : m_effectModelList{makeRef<CombatSkillEffectModel>()}, caster(caster) {
  m_effectModelList.front()->SetGradeEffectSkillEffect(effect);
}

// With the companion present, Add keeps the row and puts the row of conditionEffectId behind it,
// Alter puts in that other row alone, and any other action drops the row. For a row A that names
// effect 7, Add gives A then 7, Alter gives 7. An id without a model adds nothing.
void CombatSkillAction::AddRow(const Ref<CombatSkillEffectModel>& row) {
  if (!hasCompanion(caster, *row)) return m_effectModelList.push_back(row);
  if (row->cond_action != ActionType::Alter && row->cond_action != ActionType::Add) return;
  if (row->cond_action == ActionType::Add) m_effectModelList.push_back(row);
  if (auto other = SkillDataSet::GetSkillEffectModel(row->conditionEffectId)) m_effectModelList.push_back(other);
}

CombatSkillAction::TargetLists CombatSkillAction::MakeTargetList() {
  targetListDict.clear();
  for (const auto& row : m_effectModelList) {
    // Rows with the same key share one list, so they reach the same units when the kept lists
    // serve.
    if (row->effType == EffectType::ManaEarn || targetListDict.contains(row->target)) continue;
    targetListDict[row->target] = mapped(CombatManager::getSkillTargetList(caster, row->target),
                                         [](const auto& unit) { return Handle(unit.get()); });
  }
  return targetListDict;
}

void CombatSkillAction::ProcSkillAction(bool makeTarget) {
  for (const auto& row : m_effectModelList) {
    if (row->effType == EffectType::ManaEarn) {
      // Mana is added once for the row, however many units the other rows reach.
      EngineCoreLogic::AddMana(*row);
    } else if (makeTarget) {
      // The units are chosen when the row's turn comes, after the earlier rows have acted, so two
      // rows with the same key may get different ones.
      for (const auto& target : CombatManager::getSkillTargetList(caster, row->target))
        ProcEffectToTarget(*target, *row);
    } else {
      for (const auto& target : valueOr(targetListDict, row->target)) {
        // Time may have passed since the lists were made, so each handle is tested just before its
        // use.
        if (target) ProcEffectToTarget(*target, *row);
      }
    }
  }
}

void CombatSkillAction::ProcSkillActionToCustomTarget(const RefList<CombatUnit>& targets) {
  for (const auto& row : m_effectModelList) {
    if (row->effType == EffectType::ManaEarn) {
      EngineCoreLogic::AddMana(*row);
    } else {
      // The row's own target key plays no part here; each row goes to every unit passed in.
      for (const auto& target : targets) ProcEffectToTarget(*target, *row);
    }
  }
}

// When the condition does not hold, the row runs alone. When it holds, Add runs the row and then
// the other effect, BDC runs the row and then the buffs of buffIdList, and Alter runs only the
// other effect.
void CombatSkillAction::ProcEffectToTarget(CombatUnit& target, const CombatSkillEffectModel& row) {
  if (!target.IsAlive()) return;
  if (!CombatManager::CheckConditionSatisfy(target, row.check_cond)) return Perform(target, row);

  // A condition that holds and names no action suppresses the row.
  if (row.cond_action == ActionType::Add || row.cond_action == ActionType::BDC) Perform(target, row);
  if (row.cond_action == ActionType::BDC) DoBuffSkill(target, row.buffIdList);
  if (row.cond_action == ActionType::Add || row.cond_action == ActionType::Alter) {
    // The other effect goes straight to Perform, so its own condition is not weighed.
    if (const auto other = SkillDataSet::GetSkillEffectModel(row.conditionEffectId)) Perform(target, *other);
  }
}

void CombatSkillAction::Perform(CombatUnit& target, const CombatSkillEffectModel& row) {
  CombatEffectManager::PlayFx(row, caster, target);
  const float number = row.effect_num;
  switch (row.effType) {
    case EffectType::Attack:
    case EffectType::Atk_IgnoreDef:
    case EffectType::Atk_IgnoreDefHalf:
    case EffectType::Atk_MaxHpRatio:
    case EffectType::Atk_CurHpRatio:
    case EffectType::Atk_LifeSteal:
    case EffectType::Atk_Executable:
      return caster.DoSkillAttackEffect(target, row);
    case EffectType::BDC:
      return DoBuffSkill(target, row.entryList);
    case EffectType::RandomBuff:
      if (!row.entryList.empty()) DoBuffSkill(target, {Random::shared().pick(row.entryList)});
      return;
    case EffectType::RandomEffect:
      return DoRandomEffect(target, row);
    case EffectType::RemoveDebuff:
      // For the removals the number is a count, and the cast cuts its fraction: 2.9 ends up to 2
      // buffs.
      return target.DoRemoveBuff(BuffCategory::Debuff, static_cast<int>(number));
    case EffectType::RemoveBuff:
      return target.DoRemoveBuff(BuffCategory::Buff, static_cast<int>(number));
    case EffectType::RemoveCC:
      return target.DoRemoveBuff(BuffCategory::CC, static_cast<int>(number));
    case EffectType::RemoveShield:
      return target.stat->m_shieldInfo.RemoveAllShield();
    case EffectType::Heal:
      return DoHeal(target, caster.GetStat(StatType::Atk) * number);
    case EffectType::Heal_MaxHpRatio:
      return DoHeal(target, target.GetStat(StatType::MaxHp) * number);
    case EffectType::Heal_LostHpRatio:
      // With a maximum of 1000, 400 HP left and a number of 0.5, the heal is 300.
      return DoHeal(target, (target.GetStat(StatType::MaxHp) - target.GetCurHp()) * number);
    case EffectType::Heal_CasterMaxHpRatio:
      return DoHeal(target, caster.GetStat(StatType::MaxHp) * number);
    case EffectType::Custom_GuardianHeal:
      // The heal goes to the caster, whoever the target is, and grows with the units found: a
      // maximum of 1000, a number of 0.05 and 3 units give 150.
      return DoHeal(caster, caster.GetStat(StatType::MaxHp) * number *
                                countOf(CombatManager::getSkillTargetList(caster, "CasterAroundAll")));
    default:
      Log::w(fmt::format("{} is UNDEFINED SKILL EFFECT TYPE", row.effType));
  }
}

void CombatSkillAction::DoBuffSkill(CombatUnit& target, const std::vector<int>& ids) {
  for (const int id : ids) {
    if (const auto buff = SkillDataSet::GetCombatBuffModel(id)) {
      target.ProcBuff(caster, *buff);
    } else {
      // An unknown id costs only its own buff; the rest of the list still runs.
      Log::w(fmt::format("{} is invalid buff model id. CHECK THIS OUT", id));
    }
  }
}

void CombatSkillAction::DoRandomEffect(CombatUnit& target, const CombatSkillEffectModel& row) {
  if (row.entryList.empty()) return;
  const auto picked = SkillDataSet::GetSkillEffectModel(Random::shared().pick(row.entryList));
  if (!picked) return;
  // A pick may also lead back here through the row that its condition adds.
  if (picked->effType == EffectType::RandomEffect || _isInRandomEffect)
    return Log::w("!!!This effect has risk of being called Recursively!!!");
  // The flag stays up during the nested call, so a second random effect within it ends with the
  // warning instead of picking on without end.
  _isInRandomEffect = true;
  ProcEffectToTarget(target, *picked);
  _isInRandomEffect = false;
}

void CombatSkillAction::DoHeal(CombatUnit& target, const BBNumber& amount) {
  // A caster that dies while its rows are running heals nobody with the rest of them.
  if (caster.IsAlive()) target.TakeHeal(amount);
}
