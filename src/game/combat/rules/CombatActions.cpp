/*
 * Deals the damage that skips the attack formula. Burns, true damage and reflections share one
 * routine that blanks the amount for a protected target, takes the HP, fires triggers and settles
 * death, while a familiar's strike has a shorter path without protection or rescue. Both paths end
 * in `AfterTakeDamage`, once it is known whether the target died.
 */
#include "game/combat/rules/CombatActions.h"

#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Locale.h"

using Morvek::CheckTrigger;

namespace CombatActions {
namespace {

enum class Kind { Burn, TrueDamage, Reflection };

// Petrification protects here without exception, whereas an attack through the formula can be set
// to ignore it.
bool isProtected(CombatUnit& target) {
  return target.IsInvincible() || target.IsImmuneDamage() || target.HasState(CombatUnit::BuffType::Petrification);
}

void dealDirectDamage(Kind kind, CombatUnit& source, CombatUnit& target, BBNumber amount) {
  // The steps below still run with 0: no number is shown, yet a burn wakes a sleeper and fires
  // `TakeDamage`.
  if (isProtected(target)) amount = 0;
  const BBNumber hpBefore = target.GetCurHp();
  // The deadly damage trigger fires only when the blow reports a death, and a heal from it can
  // turn the result back to false.
  bool isDead = target.TakeDmgAndCheckDie(&source, amount, false) && ConfirmDeadlyDamage(target);
  if (amount > 0) target.PrintDmgFont(DamageTextType::NormalAtk, amount);

  // A reflection neither wakes the target nor fires its `TakeDamage` trigger; it puts a status
  // text on the reflecting unit instead.
  if (kind != Kind::Reflection) {
    target.EndSleepByHit();
    target.CheckTriggerAction(CheckTrigger::TakeDamage);
  } else if (amount > 0) {
    source.ReserveStatusFont(Locale::get("SKILL.STATUS_REFLECT"), StatusTextType::Buff);
  }

  isDead = SettleDeath(target, isDead, false, hpBefore);
  if (isDead) target.CheckTriggerAction(CheckTrigger::OnDead);
  if (kind == Kind::Burn) {
    CombatEffectManager::PlayFx("fx_prefab/state/fx_state_burn.prefab", target.GetFxPos(Morvek::EffectPos::center), 1);
  }
  target.AfterTakeDamage(isDead, amount);
}

}  // namespace

void Burn(CombatUnit& target, const BBNumber& amount) { dealDirectDamage(Kind::Burn, target, target, amount); }

// `effNum` is a ratio: 0.1 against 5000 maximum HP deals 500. Any type but `Atk_CurHpRatio` reads
// the maximum.
void TrueDamage(CombatUnit& target, CombatSkillEffectModel::EffectType type, const BBNumber& effNum) {
  const bool isOfCurrentHp = type == CombatSkillEffectModel::EffectType::Atk_CurHpRatio;
  const BBNumber base = isOfCurrentHp ? target.GetCurHp() : target.GetStat(StatType::MaxHp);
  dealDirectDamage(Kind::TrueDamage, target, target, base * effNum);
}

void Reflect(CombatUnit& reflector, CombatUnit& target, const BBNumber& amount) {
  dealDirectDamage(Kind::Reflection, reflector, target, amount);
}

BBNumber FamiliarStrikeDamage(const CombatUnit& target, const BBNumber& familiarAtk) {
  return familiarAtk + TorchDamage(target) + WoundDamage(target);
}

// Passes no attacker, and takes the blow's own result as final, without asking for undying or
// salvation.
void FamiliarStrike(CombatUnit& familiar, CombatUnit& target, const BBNumber& damage) {
  const BBNumber hpBefore = target.GetCurHp();
  const bool isDead = target.TakeDmgAndCheckDie(nullptr, damage, false);
  target.PrintDmgFont(DamageTextType::Bomb, damage);
  // Measured before the triggers, which may change the HP themselves, so `OnHpLoss` answers to
  // this strike alone.
  const bool hasLostHp = target.GetCurHp() < hpBefore;

  familiar.CheckTriggerAction(CheckTrigger::AttackHit);
  familiar.CheckTriggerAction(CheckTrigger::NormalAttackHit);
  target.CheckBuffTurn(Morvek::CheckTurnType::OnDamage);
  target.CheckTriggerAction(CheckTrigger::TakeDamage);
  if (hasLostHp) target.CheckTriggerAction(CheckTrigger::OnHpLoss);
  target.AfterTakeDamage(isDead, damage);
}

bool ConfirmDeadlyDamage(CombatUnit& target) {
  target.CheckTriggerAction(CheckTrigger::OnDeadlyDamage);
  return target.GetCurHp() <= 0;
}

bool SettleDeath(CombatUnit& target, bool isDead, bool isExecution, const BBNumber& hpBefore) {
  // A follow-up blow from a trigger may have finished the target already, and that blow has seen to its death.
  if (!target.IsAlive()) return false;
  // Undying does not hold against an execution, though salvation below still can.
  if (isDead && !isExecution && target.IsUndying()) {
    target.stat->ApplyUndying();
    isDead = false;
  }
  if (target.GetCurHp() < hpBefore) target.CheckTriggerAction(CheckTrigger::OnHpLoss);
  // Life is checked again because the HP loss trigger may have led to another blow. Salvation
  // comes last, so it is not asked for a target that isn't dying or is already dead.
  return (isDead || isExecution) && target.IsAlive() && !target.CheckUnitSalvation();
}

BBNumber TorchDamage(const CombatUnit& target) {
  if (target.unit_info->m_unitType != UnitType::guildraid_boss || !GuildBossDataSet::IsTorchActive()) return 0;
  return target.GetStat(StatType::MaxHp) * GuildBossDataSet::GetTorchDamageRatio();
}

// A share of current HP, so it shrinks as the target weakens; the torch's share is of maximum HP
// and does not.
BBNumber WoundDamage(const CombatUnit& target) {
  return target.HasState(CombatUnit::BuffType::Wound) ? target.GetCurHp() * SkillDataSet::WOUND_DAMAGE_RATIO : 0;
}

}  // namespace CombatActions
