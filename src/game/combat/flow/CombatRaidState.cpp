/*
 * Runs the raid boss fight on top of CombatFightState, around the raid that
 * RaidDataSet::BattleRaidInfo() holds: the plan builds the boss from it, the boss screen is given
 * it, and the report sends its battle id. The fight ends in the result screen, or straight back in
 * the raid lobby when the report fails.
 */
#include "game/combat/flow/CombatRaidState.h"

#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/RaidLogic.h"
#include "game/screens/BattleResult.h"
#include "game/screens/Hud.h"
#include "game/screens/Raid.h"

CombatRaidState::CombatRaidState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::Raid, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatRaidState::MakePlan(const Param&) {
  // Members of Plan that are not named here keep their defaults.
  return {.stageType = StageType::Raid,
          .hud = BattleInfoType::RaidBoss,
          .party = PartyType::Raid,
          .enemies = RaidDataSet::MakeRaidBossInfo(*RaidDataSet::BattleRaidInfo()),
          .background = "bg/bg_abyss.prefab",
          .music = "bgm_raid_battle",
          .page = UI::Type::Raid};
}

void CombatRaidState::Present() {
  const auto info = boss()->unit_info;
  ShowScreen(UI::Type::BossMain_Raid,
             BossMainRaidScreen::MakeParam(boss().get(), info->m_level, info->m_unitName, RaidDataSet::BattleRaidInfo(),
                                           BossBarTime, BarDelay));
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "raid_seaserpent_summon");
}

void CombatRaidState::Report(bool isWin) {
  // Can run after Report has returned, so isWin is captured by value. An error skips the result
  // and leaves at once.
  const auto afterFinish = [this, isWin](bool isSweepUpdate, bool isNotError) {
    isNotError ? ShowResult(UI::Type::BattleResultRaid, PopupBattleResultRaidScreen::MakeParam(isSweepUpdate, isWin))
               : Leave();
  };
  // A win sends 0 as the boss's remaining health; a loss with 300 left sends 300.
  RaidLogic::BattleFinish(RaidDataSet::BattleRaidInfo()->battle_id, playerLog()->totalDealAmount,
                          isWin ? 0 : boss()->GetCurHp(), isWin, {this, afterFinish});
}

void CombatRaidState::Leave() {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::RaidReady, PartyType::Raid, UI::Type::Raid,
                                                             PageRaidScreen::MakeParam(true)));
}
