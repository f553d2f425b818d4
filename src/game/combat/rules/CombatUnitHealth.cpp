/*
 * Carries damage and healing through shields, HP and death. `TakeDmgAndCheckDie` only reports a
 * death; the unit changes state when that answer reaches `AfterTakeDamage`, which calls `DoDie`.
 * In a Velkor battle the group takes the damage and healing of heroes and captains in their place.
 */
#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/StageMonsterInfo.h"
#include "util/Locale.h"

BBNumber CombatUnit::GetCurHp(bool ignoreAlive) const { return ignoreAlive || IsAlive() ? stat->m_curHp : 0; }

float CombatUnit::GetCurHpRatio() const { return (stat->m_curHp / GetStat(StatType::MaxHp)).toFloat(); }

// With a maximum of 100, 80 HP and 40 shield the bar is 120 long: the HP part is 80/120, about
// 0.67, and the shield part 120/120, since it is measured with the HP included. With 50 HP and 20
// shield the length stays 100, giving 0.5 and 0.7.
BBNumber CombatUnit::GetHpBarLength() const { return BBNumber::Max(GetCurHpAndShield(), GetStat(StatType::MaxHp)); }

float CombatUnit::GetCurHpBarRatio() const { return (stat->m_curHp / GetHpBarLength()).toFloat(); }

float CombatUnit::GetCurShieldRatio() const {
  return CheckInShield() ? (GetCurHpAndShield() / GetHpBarLength()).toFloat() : 0;
}

bool CombatUnit::SharesGroupHp() const { return CombatMain::IsVelkorBattle() && unit_info->isHeroOrCaptain(); }

bool CombatUnit::TakeDmgAndCheckDie(CombatUnit* attacker, const BBNumber& dmg, bool addHitCount) {
  if (!CombatMain::isPlaying() || !IsAlive()) return false;
  if (addHitCount) ++stat->hitCount;
  if (const float power = stat->GetCameraShakePower(dmg); power > 0)
    CombatMain::cameraManager()->ShakeCamera(0.25f, power);

  // The unit's own shields take the damage first, and the group gets what `TakeDmg` returns. This
  // path never reports a death of the unit itself.
  if (SharesGroupHp()) {
    unit_group->TakeGroupDmg(attacker, stat->m_shieldInfo.TakeDmg(dmg));
    return false;
  }
  const bool died = stat->TakeDmgAndCheckDie(dmg);
  if (unit_info->isMonster()) StageMonsterInfo::UpdateTargetHpRatio(*this);
  return died;
}

bool CombatUnit::SimulateDmgAndCheckDie(const BBNumber& dmg) const {
  return !SharesGroupHp() && stat->SimulateDmgAndCheckDie(dmg);
}

void CombatUnit::TakeHeal(const BBNumber& amount) {
  if (!IsAlive() || IsHealBan() || amount <= 0) return;
  if (SharesGroupHp()) {
    unit_group->TakeGroupHeal(amount);
  } else if (!CombatMain::IsVelkorBattle()) {
    stat->TakeHeal(amount);
  }
  PrintDmgFont(DamageTextType::Heal, amount);
}

void CombatUnit::AfterTakeDamage(bool isDead, const BBNumber& dmgAmount) {
  if (!IsAlive()) return;
  if (isDead) return DoDie();
  // Heroes, captains and bosses never flinch. Others need more than 5% of their maximum in one
  // blow: above 50 for 1000 HP.
  const bool flinches = !unit_info->isHeroOrCaptain() && !unit_info->isBossMonster();
  if (unitView) unitView->PlayHitAnimation(flinches && dmgAmount > GetStat(StatType::MaxHp) * 0.05);
}

void CombatUnit::DoDie() {
  ChangeState(UnitState::die);
  unit_group->BroadcastTrigger(*this, Morvek::CheckTrigger::OnDead);
}

void CombatUnit::DieWithAnimation() {
  // The qualified call lets an override of `DoDie` use this function without calling itself again.
  CombatUnit::DoDie();
  // What the death has set off may have ended the battle and released this unit.
  if (unit_state != UnitState::die) return;
  unitView->PlayDie(true);
  unit_group->ProcUnitDie(*this);
}

// Has to run before the unit changes to `die`, as `TakeHeal` ignores a unit that is not alive. A
// ratio of 0.3 with 1000 maximum HP asks for a heal of 300, which a heal ban still blocks.
bool CombatUnit::CheckUnitSalvation() {
  if (!unit_info->isHeroOrCaptain()) return false;
  const auto hpRatio = unit_group->CheckSalvationAvailable();
  if (!hpRatio) return false;
  stat->ApplyUndying();
  TakeHeal(GetStat(StatType::MaxHp) * *hpRatio);
  ReserveStatusFont(Locale::get("SKILL.STATUS_REVIVE"), StatusTextType::Buff, true);
  CombatEffectManager::PlayFx("fx_prefab/fx_captain_trait_50002.prefab", GetFxPos());
  SoundManager::playFxSound(SoundManager::SoundType::Effect, "sound/fx/sfx_revive.wav");
  return true;
}

void CombatUnit::EndSleepByHit() {
  if (!HasState(BuffType::Sleep)) return;
  stat->EndBuffs(BuffType::Sleep);
  if (unitView) unitView->SetSleepState(false);
  CheckTriggerAction(Morvek::CheckTrigger::EndCC);
}
