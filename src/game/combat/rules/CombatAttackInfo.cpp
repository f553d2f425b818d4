/*
 * Works out one hit and carries it through. The constructor fixes the critical roll, the ratios
 * from both units' hooks and the base amount; the public fields can then be adjusted until
 * `ExecAction` runs `Calc` on them. The damage is logged, landed and shown before hooks and
 * triggers run, and death is settled after those, since they may change the target's HP.
 * Reflection, death triggers and life steal then use the final amount.
 */
#include "game/combat/rules/CombatAttackInfo.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatActions.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/rules/CombatTestSwitches.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data_set/WastelandDataSet.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

using Morvek::CheckTrigger;
using EffectType = CombatSkillEffectModel::EffectType;

namespace {

// A chance of 0.5 against a resistance of 0.2 leaves 0.3. The clamp turns a resistance above the
// chance into 0.
bool rollCritical(const CombatUnit& attacker, const CombatUnit& target) {
  const float chance = attacker.GetStat(StatType::CritProb).toFloat() - target.GetStat(StatType::CritRes).toFloat();
  return ZUtil::isHit(engine::clamp01(chance));
}

// The larger switch wins when both are on. Either replaces just the base, so ratios, critical hits
// and defence still alter the result.
BBNumber baseAmount(const CombatUnit& attacker) {
  const auto& switches = CombatTestSwitches::current();
  if (switches.use10000dmg) return 10000;
  return switches.use1Dmg ? 1 : attacker.GetStat(StatType::Atk);
}

// A bonus of 0.25 gives 1.25. Targets that aren't monsters, and modes other than stage and boss,
// keep the neutral 1.
BBNumber stageMultiplier(const CombatUnitInfo& target) {
  if (!target.isMonster() || !(CombatMain::IsStageMode() || CombatMain::IsBossMode())) return 1;
  const auto buff = target.isBossMonster() ? StatType::Atk_StageBoss : StatType::Atk_StageMonster;
  return BBNumber::One + WastelandDataSet::GetPartsBuffForStage(buff);
}

/// Takes a copy, since a hook may end the battle and so reset the list.
void runEach(std::vector<SpecialEffects::AdditionalAction> actions, CombatUnit& other) {
  for (const auto& action : actions) action(other);
}

}  // namespace

CombatAttackInfo::CombatAttackInfo(CombatUnit& from, CombatUnit& to, EffectType effType, const BBNumber& effNum,
                                   bool isSkill)
    : attacker(from),
      target(to),
      isSkill(isSkill),
      isAwakeningAttack(from.isAwakeningAttack),
      isIgnorePetrification(from.ignorePetrificationAttack) {
  // The order matters to the hooks: the two ratio hooks receive this object with the critical roll
  // and attribute ratio set, but before the base amount and effect ratio are.
  isExecution = from.checkExecutionAction && from.checkExecutionAction(to);
  // Reductions add up: ignoring 0.3 leaves 0.7, and a half-ignoring effect then leaves 0.2. The
  // share may drop below 0 here, as `AfterDefence` clamps it.
  if (from.ignoreDefenceAttack) targetDefenseRatio -= from.ignoreDefenceRatio;
  isCrit = rollCritical(from, to);
  attributeRatio = CombatManager::GetAttributeCompatibilityRatio(from, to);
  if (from.additionalAttackCalc) attackerAdditionalRatio = from.additionalAttackCalc(*this);
  if (to.additionalDefenceCalc) targetAdditionalRatio = to.additionalDefenceCalc(*this);
  actionAmount = baseAmount(from);
  // Without an effect type `effNum` is ignored and the ratio stays 1.
  if (effType != EffectType::None) effRatio = effNum;
  ApplyEffectType(effType);
}

// Runs last in the constructor, as the HP types replace the base amount and withdraw a critical
// hit already rolled.
void CombatAttackInfo::ApplyEffectType(EffectType effType) {
  switch (effType) {
    case EffectType::Atk_IgnoreDef:
      targetDefenseRatio = 0;
      break;
    case EffectType::Atk_IgnoreDefHalf:
      targetDefenseRatio -= 0.5f;
      break;
    case EffectType::Atk_IgnoreDefAndMaxHpRatio:
      targetDefenseRatio = 0;
      [[fallthrough]];
    case EffectType::Atk_MaxHpRatio:
      actionAmount = target.GetStat(StatType::MaxHp);
      isCrit = false;
      break;
    case EffectType::Atk_CurHpRatio:
      actionAmount = target.GetCurHp();
      isCrit = false;
      break;
    default:
      break;
  }
}

// Call it once for a hit, as it can roll an execution. For example, 1000 at a ratio of 1.5 is
// 1500, a critical multiplier of 2 makes 3000, and a defence excess of 100 halves that to 1500
// when the other ratios are 1.
BBNumber CombatAttackInfo::Calc() {
  BBNumber damage = actionAmount * effRatio;
  if (isCrit) {
    damage *= attacker.GetStat(StatType::CritMag);
    if (attacker.additionalCritMag) damage *= 1 + attacker.additionalCritRatio;
  }
  damage = AfterDefence(damage * attributeRatio) * stageMultiplier(*target.unit_info);
  damage = damage * attackerAdditionalRatio * targetAdditionalRatio * (1 - target.GetStat(StatType::HitDmgDec));
  // The floor of 1 comes before the flat extras, which are thus untouched by defence and by the
  // ratios above.
  damage = WithFlatExtras(BBNumber::Max(damage, 1));

  // Anything but a monster can be executed: knights, captains, and a magicite crystal too.
  if (!isExecution && executionProb > 0 && !target.unit_info->isMonster()) isExecution = ZUtil::isHit(executionProb);
  // Ahead of the protections, so neither invincibility nor petrification stops an execution. The
  // shield is included so that the blow covers it as well as the HP.
  if (isExecution) return target.GetCurHpAndShield();
  if (target.IsInvincible() || target.IsImmuneDamage()) return 0;
  return target.HasState(CombatUnit::BuffType::Petrification) && !isIgnorePetrification ? 0 : damage;
}

BBNumber CombatAttackInfo::AfterDefence(const BBNumber& damage) const {
  const float defenceShare = CombatTestSwitches::current().useIgnoreDef ? 0 : std::max(targetDefenseRatio, 0.f);
  // Penetration is taken off after the share. Defence 150 and penetration 50 leave 100, a factor
  // of 0.5; defence 50 and penetration 150 leave -100, whose root adds 10 percent, a factor of
  // 1.1. Both branches give 1 at an excess of 0.
  const BBNumber excess = target.GetStat(StatType::Def) * defenceShare - attacker.GetStat(StatType::Penetration);
  const BBNumber factor = excess >= 0 ? 1 / (1 + excess * 0.01) : 1 + BBNumber::Pow(-excess, 0.5) * 0.01;
  return BBNumber::Max(damage * factor, 1);
}

// Torch and wound take shares of the target's HP, the two conditional extras shares of the
// attacker's.
BBNumber CombatAttackInfo::WithFlatExtras(BBNumber damage) const {
  damage += CombatActions::TorchDamage(target);
  if (attacker.addDmg_CurHpRatio) damage += attacker.GetCurHp() * attacker.dmgCurHpRatio;
  damage += CombatActions::WoundDamage(target);
  if (attacker.addDmg_CurHpRatio_ToWounded && target.HasState(CombatUnit::BuffType::Wound)) {
    damage += attacker.GetCurHp() * attacker.dmgCurHpRatio_ToWounded;
  }
  return damage;
}

void CombatAttackInfo::ExecAction() {
  // A battle that is no longer playing leaves the hit without effect, and `targetDeadResult` stays
  // false.
  if (!CombatMain::isPlaying()) return;
  // From here on the field holds damage instead of the base, so a second run would start from the
  // wrong number.
  actionAmount = Calc();
  // Logged before it lands: some bosses end the battle as they take it, and the report reads the log.
  CombatLogManager::AddActionLog(*this);
  const BBNumber hpBefore = target.GetCurHp();
  targetDeadResult =
      target.TakeDmgAndCheckDie(&attacker, actionAmount, true) && CombatActions::ConfirmDeadlyDamage(target);
  ShowDamage();
  RunHooks();
  if (isAwakeningAttack) target.EndSleepByHit();
  attacker.CheckBuffTurn(Morvek::CheckTurnType::OnAttack);
  target.CheckBuffTurn(Morvek::CheckTurnType::OnDamage);
  FireHitTriggers();

  if (isExecution) {
    target.ReserveStatusFont(Locale::get("SKILL.STATUS_EXECUTION"), StatusTextType::CC, true);
    Log::i(target.unit_info->m_unitName + " Unit Executioned!!");
  }
  targetDeadResult = CombatActions::SettleDeath(target, targetDeadResult, isExecution, hpBefore);
  // Uses the calculated damage: 500 at a ratio of 0.2 sends back 100. It happens even when the
  // target dies, and before the death triggers.
  if (target.isDmgReflect) CombatActions::Reflect(target, attacker, actionAmount * target.dmgReflectRatio);
  if (targetDeadResult) {
    attacker.CheckTriggerAction(CheckTrigger::OnEnemyKill);
    target.CheckTriggerAction(CheckTrigger::OnDead);
  }
  target.AfterTakeDamage(targetDeadResult, actionAmount);
  // A share of the calculated damage, not of the HP that the target really lost.
  if (lifeStealRatio > 0) attacker.TakeHeal(actionAmount * lifeStealRatio);
}

// A hit stopped by a protection has an amount of 0 and prints no number.
void CombatAttackInfo::ShowDamage() {
  if (actionAmount <= 0) return;
  const auto plain = isSkill ? DamageTextType::Skill : DamageTextType::NormalAtk;
  const auto critical = isSkill ? DamageTextType::SkillCrit : DamageTextType::Crit;
  target.PrintDmgFont(isCrit ? critical : plain, actionAmount);
}

// The attacker's list depends on the kind of hit, and its actions receive the target; the target's
// own actions follow and receive the attacker.
void CombatAttackInfo::RunHooks() {
  runEach(isSkill ? attacker.additionalSkillAction : attacker.additionalAttackAction, target);
  runEach(target.additionalDefenceAction, attacker);
}

// These fire for a hit of 0 damage too. A critical hit is also announced to the attacker's group,
// before the trigger that tells skill from normal hits.
void CombatAttackInfo::FireHitTriggers() {
  attacker.CheckTriggerAction(CheckTrigger::AttackHit);
  target.CheckTriggerAction(CheckTrigger::TakeDamage);
  if (isCrit) {
    attacker.CheckTriggerAction(CheckTrigger::OnCriticalAttack);
    attacker.unit_group->BroadcastTrigger(attacker, CheckTrigger::OnCriticalAttack);
  }
  attacker.CheckTriggerAction(isSkill ? CheckTrigger::SkillAttackHit : CheckTrigger::NormalAttackHit);
}
