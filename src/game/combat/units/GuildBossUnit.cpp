/*
 * Turns the levels counted by the base class into purifications for the guild, and ends the battle
 * once the guild has enough. Each counted hit arrives in `OnHit`, which may call `DoDie`; that
 * only changes the state and clears the stage. `PlayDieAnim` later halts play and hangs the veil
 * and `StartPurify` on two animation events. Health and attack for a level come from the data set,
 * by grade and level.
 */
#include "game/combat/units/GuildBossUnit.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/BossControllers.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data_set/GuildBossDataSet.h"
#include "util/LoadingManager.h"
#include "util/Log.h"
#include "util/MM.h"

using LoadingManager::LoadingType;

engine::Vec3 GuildBossUnit::GetFxPos(Morvek::EffectPos posType) const {
  if (!unitView) return {};
  const bool isOnGround = posType == Morvek::EffectPos::ground || posType == Morvek::EffectPos::ground_rand;
  return isOnGround ? unitView->GetCenterPos() - engine::Vec3{0, 1} : unitView->GetHitPos();
}

bool GuildBossUnit::CheckSkillUse() { return nextSkillUseTime < CombatMain::gameTime(); }

void GuildBossUnit::DoNormalAttack() {
  // Returning here also keeps `onNormalAttack` from firing for an attack that does not happen.
  if (!CheckAttackAvailable(target_unit.get())) return;
  CombatUnit::DoNormalAttack();
  onNormalAttack();
}

void GuildBossUnit::DoSkill() {
  CombatUnit::DoSkill();
  // A skill used at 12 s is ready again just after 17 s, as `CheckSkillUse` compares strictly.
  nextSkillUseTime = CombatMain::gameTime() + SKILL_COOLTIME;
}

BBNumber GuildBossUnit::LevelCost() const { return GuildBossDataSet::GetGuildBossHp(bossBaseHp, bossGrade, curLevel); }

BBNumber GuildBossUnit::LevelAttack() const {
  return GuildBossDataSet::GetGuildBossAtk(bossBaseAtk, bossGrade, curLevel);
}

void GuildBossUnit::OnHit() {
  // The current level is unfinished, so level 6 means 5 purifications. With 2 already reported, 3
  // are added to the guild's count: 40 becomes 43, and a need of 43 is met.
  const int purified = curLevel - 1;
  // The guild's count holds what this battle has reported so far.
  const int unreported = purified - GuildBossDataSet::GetPlayerGuildBossBattleInfo()->current_purify_count;
  const int guildCount = GuildBossDataSet::GetGuildBossMonster()->purify_count;
  const int need = GuildBossDataSet::GetCurrentBossNeedPurifyCount();
  if (guildCount + unreported >= need) {
    Log::i(fmt::format("BOSS DIE : {} + {} / {}", guildCount, unreported, need));
    DoDie();
  }
  GuildBossDataSet::SetBattleLevel(purified);
  MM::pub(MM::Key::GuildBossPurifyUpdate);
}

void GuildBossUnit::DoDie() {
  ChangeState(UnitState::die);
  CombatMain::instance->StageClearProc(true);
}

void GuildBossUnit::PlayDieAnim() {
  isDieProc = true;
  CombatMain::instance->m_playState = false;
  auto& controller = *unitView->m_knightAnimController;
  controller.bossDeadBombEvent = {this, [] { LoadingManager::startLoading(LoadingType::CommonWhite); }};
  controller.bossDeadEndEvent = {this, &GuildBossUnit::StartPurify};
  unitView->PlayAnim("boss_dead");
}

void GuildBossUnit::StartPurify() {
  if (auto* controller = dynamic_cast<GuildBossController*>(unitView->m_knightAnimController.get()))
    controller->PlayPurify();
  // Lifts the veil that the bomb event put up, and does so even when the controller is of another
  // kind and plays no purification.
  LoadingManager::endLoading(LoadingType::CommonWhite);
  isDieProc = false;
}
