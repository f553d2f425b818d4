/*
 * Supplies the parts of a fight that are particular to one island floor. The island id and floor
 * number from the parameters pick the enemies, the party type and the background, the first enemy
 * gives the boss bar its name, and the outcome is reported under the current battle id. The way
 * out goes back to the lounge of the same island.
 */
#include "game/combat/flow/CombatFlyIslandState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/FlyIslandLogic.h"

CombatFlyIslandState::CombatFlyIslandState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::Island, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatFlyIslandState::MakePlan(const Param& param) {
  // Kept in a member because Leave gets no parameters and still has to name the island.
  _flyIslandId = param.get<int>("fly_island_id");
  const auto island = FlyIslandDataSet::GetModel(_flyIslandId);
  return {.stageType = StageType::Island,
          .hud = BattleInfoType::FlyIsland,
          .party = island->partyType(),
          .enemies = FlyIslandDataSet::GetFloorMonsterInfoList(_flyIslandId, param.get<int>("floor")),
          .background = island->bg_res_key,
          .music = "bgm_flyisland_battle",
          .event = "log_game_mode_flyisland_combat",
          .page = UI::Type::FlyIsland};
}

void CombatFlyIslandState::Present() {
  ShowBossHud(StageDataSet::getMonsterModel(boss()->unit_info->m_unitModelId)->getName());
}

void CombatFlyIslandState::Report(bool isWin) {
  const auto report = isWin ? FlyIslandLogic::win : FlyIslandLogic::lose;
  report(FlyIslandDataSet::playerFlyIsland()->battle_id, resultPopup(UI::Type::BattleResultFlyIsland, isWin),
         leaveAfterError());
}

void CombatFlyIslandState::Leave() {
  // The true marks the return as coming after a battle.
  CombatLobbyMain::EnterLobby(
      CombatLobbyMain::MakeIslandParam(GameMode::IslandReady, _flyIslandId, true, {{"fly_island_id", _flyIslandId}}));
}
