/*
 * Shapes the strikes of these heroes: forced criticals, a fixed focus, bonuses from debuffs, beats
 * and aura stacks, executions and repeated attacks. The grade readers fill fields and hooks first,
 * and the attack methods consult them at each strike. Bonuses go into the coefficient before the
 * attack info is built, whereas a critical is forced on the finished info. Some of the state, such
 * as the violinist's beat, moves on as infos are built.
 */
#include "game/combat/units/StrikerHeroes.h"

#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatManager.h"
#include "util/ZUtil.h"

using CombatManager::CheckConditionSatisfy;

namespace {

float stackedValue(const Ref<CombatAura>& aura) {
  // An amount of 0.2 at 3 stacks gives 0.6. A missing aura gives 0, so callers can add the result
  // unchecked.
  return aura ? aura->statAmount.toFloat() * static_cast<float>(aura->curStack) : 0;
}

/// Monsters and bosses are never executed; anything else, a magicite crystal included, may be.
bool isExecutable(const CombatUnit& target) {
  return !target.unit_info->isNormalMonster() && !target.unit_info->isBossMonster();
}

}  // namespace

CombatAttackInfo ArcherUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  auto info = HeroUnit::MakeSkillAttackInfo(target, effType, effNum);
  // The flag is only ever raised, so a critical that the base has already decided on stays one.
  if (HasAwakenedSkill() && (target.HasState(BuffType::Stun) || target.HasState(BuffType::Sleep))) info.isCrit = true;
  return info;
}

CombatAttackInfo CriticalHeroUnit::MakeNormalAttackInfo(CombatUnit& target) {
  return WithForcedCritical(HeroUnit::MakeNormalAttackInfo(target));
}

CombatAttackInfo CriticalHeroUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  return WithForcedCritical(HeroUnit::MakeSkillAttackInfo(target, effType, effNum));
}

CombatAttackInfo CriticalHeroUnit::WithForcedCritical(CombatAttackInfo info) const {
  // The condition is tested on the target stored in the info, the unit that the strike is really
  // built for.
  if (CheckConditionSatisfy(info.target, targetCond)) info.isCrit = true;
  return info;
}

void SerelUnit::InitGradeEffect_04(const Row& row) {
  // The generic effects of the row still apply here; only the condition for the forced critical
  // changes as well.
  InitGradeEffectBase(row);
  targetCond = Morvek::CondType::NoCond;
}

void ThiefUnit::InitGradeEffect_04(const Row& row) {
  // The row supplies nothing but the condition. Without a custom entry the former condition stays.
  if (const auto custom = CustomEntry(row)) targetCond = custom->GetCondType();
}

CombatUnit& FocusedHeroUnit::FocusOr(CombatUnit& named) const {
  // The named unit is struck only when there is no current target or its state is `none`. A target
  // in the `die` state is still kept.
  return target_unit && target_unit->unit_state != UnitState::none ? *target_unit : named;
}

void DebuffBonus::Activate(const Ref<CombatEffectData>& custom) {
  // The bonus becomes active even without an entry, and then works with the ratio and cap it
  // already has.
  isActive = true;
  if (!custom) return;
  ratioPerDebuff = custom->GetFloatValue("Value");
  maxRatio = custom->GetFloatValue("MaxRatio");
}

float DebuffBonus::FactorAgainst(const CombatUnit& target) const {
  const float bonus = ratioPerDebuff * static_cast<float>(target.GetDebuffCount());
  // With 0.1 per debuff and a cap of 0.3, two debuffs give 1.2 and five give 1.3. A dead target,
  // an inactive bonus or a negative product gives 1, which leaves the strike as it is.
  return isActive && target.IsAlive() && bonus >= 0 ? 1 + std::min(bonus, maxRatio) : 1;
}

void SnakeTrainerUnit::InitGradeEffect_04(const Row& row) { ChangeTurnsOnHit(row, BuffCategory::Debuff); }

CombatAttackInfo SnakeTrainerUnit::MakeNormalAttackInfo(CombatUnit& target) {
  CombatUnit& focus = FocusOr(target);
  // The debuffs are counted on the unit that is struck, which may not be the one named. The factor
  // is the whole coefficient here, as the info is built without the base method.
  return {*this, focus, EffectType::Attack, _bonus.FactorAgainst(focus), false};
}

CombatAttackInfo NurseUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  CombatUnit& focus = FocusOr(target);
  // A coefficient of 2 against a factor of 1.2 becomes 2.4.
  return HeroUnit::MakeSkillAttackInfo(focus, effType, effNum * _bonus.FactorAgainst(focus));
}

void ViolinistUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  maxStack = custom->GetIntValue("MaxStack");
  atkAmplifier = custom->GetFloatValue("Value");
  // Until this is set, `PlayBeat` leaves the count alone and answers 1.
  activeGradeEffect_05 = true;
}

CombatAttackInfo ViolinistUnit::MakeNormalAttackInfo(CombatUnit& target) {
  return {*this, FocusOr(target), EffectType::Attack, PlayBeat(target), false};
}

CombatAttackInfo ViolinistUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  // Each call moves the beat on, so an info must be built once per strike and not just to look at
  // it. Normal attacks and skills share the one count.
  return HeroUnit::MakeSkillAttackInfo(FocusOr(target), effType, effNum * PlayBeat(target));
}

float ViolinistUnit::PlayBeat(const CombatUnit& target) {
  // This comes before the check for grade 5, as the aura gains its stacks without that grade too.
  if (m_violinistAura && CheckConditionSatisfy(target, Morvek::CondType::HpRatioUnder_30)) {
    m_violinistAura->AddAuraStack();
  }
  if (!activeGradeEffect_05) return 1;
  const bool isAccented = currentStack >= maxStack;
  // With `maxStack` 4 and a count of 1, three plain beats bring the count to 4; the fourth is
  // amplified and sets it back to 1.
  currentStack = isAccented ? 1 : currentStack + 1;
  return isAccented ? atkAmplifier : 1;
}

void SlasherUnit::InitGradeEffect_03(const Row& row) {
  // The aura is kept because the skill reads its stacks later.
  m_slasherAura = AddAura(row);
  if (m_slasherAura) StackOnTrigger(m_slasherAura);
}

CombatAttackInfo SlasherUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  // The stacks add to the coefficient and do not multiply it: 2 with 3 stacks of 0.1 makes 2.3.
  return HeroUnit::MakeSkillAttackInfo(FocusOr(target), effType, effNum + stackedValue(m_slasherAura));
}

void WeaponsDealerUnit::InitGradeEffect_04(const Row& row) {
  // The field outlasts a rebuild of the side, so a target from before must not pass for the
  // previous one.
  m_lastTargetUnit = nullptr;
  m_weaponsDealerAura_04 = AddAura(row);
  // A missing aura needs no check here, as the helper turns down a list that holds one.
  StackOnSameTarget({m_weaponsDealerAura_04});
}

CombatAttackInfo WeaponsDealerUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  const float coefficient = effNum + stackedValue(m_weaponsDealerAura_03) + stackedValue(m_weaponsDealerAura_04);
  return HeroUnit::MakeSkillAttackInfo(FocusOr(target), effType, coefficient);
}

void BelieverUnit::InitGradeEffect_04(const Row& row) {
  const auto effect = Entry(row, Morvek::CombatEffectType::SkillEffect);
  // The aura is added only when the skill effect exists, and the effect is applied only when the
  // aura does, so the hero never gets one without the other.
  m_believerAura = effect ? AddAura(row) : nullptr;
  if (!m_believerAura) return;
  ApplyCombatEffect(*effect);
  // Starting from zero holds the skill bonus back until the trigger has come once.
  m_believerAura->curStack = 0;
  StackOnTrigger(m_believerAura);
}

CombatAttackInfo BelieverUnit::MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) {
  // The amount is added once, however many stacks there are: 0.5 at 3 stacks is still 0.5.
  if (m_believerAura && m_believerAura->curStack >= 1) effNum += m_believerAura->statAmount.toFloat();
  return HeroUnit::MakeSkillAttackInfo(target, effType, effNum);
}

void RogueUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  // The condition is copied into the closure, which then needs neither the row nor the hero.
  checkExecutionAction = [targetCond = custom->GetCondType()](const CombatUnit& target) {
    return isExecutable(target) && CheckConditionSatisfy(target, targetCond);
  };
}

void AngelofthunderUnit::InitGradeEffect_03(const Row& row) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  checkExecutionAction = [prob = custom->GetFloatValue("Prob")](const CombatUnit& target) {
    // The chance is rolled afresh on each check, but not for monsters and bosses, which the first
    // test rules out.
    return isExecutable(target) && ZUtil::isHit(prob);
  };
}

void VigilanteUnit::InitGradeEffect_05(const Row& row) {
  const auto custom = CustomEntry(row);
  if (!custom) return;
  multiAttackCount = custom->GetIntValue("Value");
  multiAtkProb = custom->GetFloatValue("Prob");
}

void VigilanteUnit::DoNormalAttack() {
  // One roll decides the whole series; the single attacks are not rolled for. With a
  // `multiAttackCount` of 3, a success makes three full normal attacks within this call and a
  // failure makes one.
  const int count = multiAtkProb > 0 && ZUtil::isHit(multiAtkProb) ? multiAttackCount : 1;
  for (int i = 0; i < count; ++i) HeroUnit::DoNormalAttack();
}
