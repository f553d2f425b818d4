/*
 * Runs the guild boss fight and the short ready step before it. Once play starts, a routine keeps
 * reporting the boss's level, and each answer refreshes the torch state and the members shown on
 * the field. The end of the fight sends a last report, whose answer picks the closing animation
 * and the result popup. Answers can arrive after the mode has changed, so the callbacks check
 * isCurrent before they act.
 */
#include "game/combat/flow/CombatGuildBossState.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/GuildRaidFieldObject.h"
#include "game/combat/scene/BossControllers.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/units/GuildBossUnit.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/logic/GuildBossLogic.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Hud.h"
#include "util/Locale.h"

CombatGuildBossReadyState::CombatGuildBossReadyState(CombatMain& combatMain)
    : CombatReadyState(combatMain, GameMode::GuildBossReady, GameMode::GuildBoss, CombatType::VelkorBattle,
                       Overlays::Type::GuildBoss, "log_game_mode_guildboss_ready") {}

engine::Routine CombatGuildBossReadyState::Depart() {
  // The mute outlasts this ready step; the fight's OnEnd sets it again from the stage's
  // visibility.
  SoundManager::SetStageMuteState(true);
  SoundManager::playFxSound(SoundManager::SoundType::Effect, "sound/fx/entry/bossappear_1.wav");
  co_return;
}

CombatGuildBossState::CombatGuildBossState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::GuildBoss, CombatType::VelkorBattle),
      guildRaidFieldObject(combatMain.object().getInChildren<GuildRaidFieldObject>()) {}

CombatFightState::Plan CombatGuildBossState::MakePlan(const Param&) {
  // Cleared for each fight, so that a torch already lit at the first update counts as newly lit
  // and is announced.
  isTorchActive = false;
  return {.stageType = StageType::GuildBoss,
          .hud = BattleInfoType::GuildBoss,
          .party = PartyType::GuildBoss,
          .enemies = GuildBossDataSet::MakeGuildBossInfo(),
          .background = "bg/bg_fogforest.prefab",
          .music = "bgm_battle_boss",
          .event = "log_game_mode_guildboss_combat",
          .overlay = Overlays::Type::GuildBoss,
          .camera = CamMode::Boss_GuildRaid,
          .cameraBlend = 0,
          .flowSpeed = 0};
}

Ref<GuildBossUnit> CombatGuildBossState::curBossUnit() const { return boss().as<GuildBossUnit>(); }

void CombatGuildBossState::Present() {
  const auto model = GuildBossDataSet::GetCurrentBossModel();
  const auto unit = curBossUnit();
  // The guild's current boss model decides the health and attack, which replace those the unit was
  // built with.
  unit->SetBossBaseStat(model->maxHp, model->atk);
  unit->ChangeState(CombatUnit::UnitState::idle);
  unit->onNormalAttack = {guildRaidFieldObject.get(), &GuildRaidFieldObject::PlayHitAnimation};
  // The cast is to a reference, so a boss prefab with another kind of controller throws
  // std::bad_cast here instead of yielding null.
  dynamic_cast<GuildBossController&>(*unit->unitView->m_knightAnimController).PlayInit();
  GuildBossDataSet::SetBattleLevel(0);
  guildRaidFieldObject->StartDummy();
  // The guild's page hides the stage, and the way here has muted it.
  combatMain.SetStageEnable(true);
  // The guild's own HUD: the boss's bar with the live ranking, and the members in the fight.
  ShowScreen(UI::Type::GuildBossHud, BossMainWastelandScreen::MakeParam(unit.get(), model->GetName(), 2, 1, true));
  ShowScreen(UI::Type::GuildBossBattleInfo, {});
}

void CombatGuildBossState::StartPlay(StageType stageType) {
  // The base starts play first; the loop started below does nothing until isPlaying holds.
  CombatFightState::StartPlay(stageType);
  guildRaidFieldObject->PlayAttack();
  run(BattleUpdate());
}

engine::Routine CombatGuildBossState::BattleUpdate() {
  co_await engine::seconds(1);
  for (;;) {
    // Holds the reports back while the fight is not playing. The loop has no exit of its own.
    co_await engine::until(CombatMain::isPlaying);
    // The count sent is of levels already driven through: a boss now on level 4 sends 3.
    GuildBossLogic::BattleUpdate(curBossUnit()->curLevel - 1, {this, &CombatGuildBossState::AfterBattleUpdate},
                                 serverErrorCallback());
    // Counted from the sending, not from the answer, so a slow answer does not delay the next
    // report.
    co_await engine::seconds(2);
  }
}

void CombatGuildBossState::AfterBattleUpdate(bool isCompletePurify) {
  // Then the boss's death settles the fight.
  if (isCompletePurify || !isCurrent()) return;
  // Reads the torch from the data set, so it runs on the answer and not when the report is sent.
  CheckTorchState();
  guildRaidFieldObject->FollowJoinedMembers();
}

void CombatGuildBossState::CheckTorchState() {
  // Stores the new reading and returns the old one, so only a change from unlit to lit goes on.
  // Readings of off, on, on, off, on announce the torch twice.
  const bool wasActive = std::exchange(isTorchActive, GuildBossDataSet::IsTorchActive());
  if (wasActive || !isTorchActive) return;
  UIManager::PlayGuildBossToast(Locale::get("GUILDBOSS.BOARD_MSG_TORCH_EFFECT"));
  SoundManager::playFxSound(SoundManager::SoundType::Battle, "sound/fx/sfx_guild_boss_torch_active.ogg");
}

void CombatGuildBossState::Report(bool isWin) {
  if (isWin) {
    // Only a win moves the camera and starts the boss's death, which AfterEnd then waits out
    // before the result is shown.
    CombatMain::cameraManager()->SetCamMode(CamMode::Boss_GuildRaid_Clear_01, 3);
    curBossUnit()->PlayDieAnim();
  }
  guildRaidFieldObject->PlayIdleAnimation();
  const auto afterEnd = [this](bool isCompletePurify) {
    if (isCurrent()) run(AfterEnd(isCompletePurify));
  };
  GuildBossLogic::BattleEnd(curBossUnit()->curLevel - 1, {this, afterEnd}, serverErrorCallback());
}

engine::Routine CombatGuildBossState::AfterEnd(bool isCompletePurify) {
  // Keeps the result popup from covering the boss's death.
  co_await engine::whilst([this] { return curBossUnit()->isDieProc; });
  // The answer to the last report decides this, not the isWin that the fight ended with.
  if (isCompletePurify) {
    guildRaidFieldObject->PlayWinningAnimation();
    co_await engine::seconds(3);
  }
  // The result's confirm button leads back to the stage.
  ShowResult(UI::Type::GuildBossBattleResult, BattleResultScreen::makeParam(isCompletePurify));
}

// Shared by the running updates and the last report: a failure in either abandons the fight,
// unless the mode has already ended.
Callback<> CombatGuildBossState::serverErrorCallback() {
  return {this, [this] {
            if (isCurrent()) Abandon();
          }};
}

// The guild boss's page took the stage's screens away, so the way out of a fight cut short is the page again.
void CombatGuildBossState::Leave() {
  // Three steps in a row, each started by the one before: the stage is back, the page's data is
  // requested, the page is shown.
  ReturnToStage([] { GuildBossLogic::Page([] { UIManager::show(UI::Type::GuildBoss); }); });
}

void CombatGuildBossState::OnEnd() {
  CombatFightState::OnEnd();
  guildRaidFieldObject->EndDummy(true);
  // The stage stays muted if its view is off at this point, and sounds again if it is on.
  SoundManager::SetStageMuteState(!CombatMain::stageViewEnable);
  // The boss's death raises it, and may have been cut short.
  Overlays::lift(Overlays::Type::CommonWhite);
}
