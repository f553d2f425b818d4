/*
 * Supplies CombatFightState's steps for one floor of an event dungeon. The event and floor chosen
 * at the start decide the boss, its stats and the scenery, and the same values serve the report
 * and the result popup. The report waits for its answer before the popup shows.
 */
#include "game/combat/flow/CombatEventDungeonState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/screens/BattleResult.h"

CombatEventDungeonState::CombatEventDungeonState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::EventDungeon, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatEventDungeonState::MakePlan(const Param& param) {
  // Copied at the start, so the report names the battle that was begun even if the player's data
  // changes meanwhile.
  _battleId = EventDataSet::playerEventDungeon()->battle_id;
  _eventId = EventDataSet::playerEventDungeon()->contents_id;
  _floor = param.get<int>("floor");
  const auto dungeon = EventDataSet::getDungeonModel(_eventId);
  // No field is named, so LoadScene falls back on the current Velkor prefab.
  return {.stageType = StageType::Island,
          .hud = BattleInfoType::EventBoss,
          .party = PartyType::EventDungeon,
          .enemies = EventDataSet::MakeEventBossInfo(_eventId, _floor),
          .background = dungeon->dungeon_bg_key,
          .music = dungeon->dungeon_bgm_key,
          .page = UI::Type::EventDungeon,
          .leadTime = 1};
}

void CombatEventDungeonState::Present() {
  const auto floor = EventDataSet::GetDungeonFloorModel(_eventId, _floor);
  // The boss exists only once BuildSides is done, and gets its stats before its HUD opens.
  boss().as<EventDungeonBossUnit>()->SetEventBossStat(floor->bossAtk, floor->bossHp, floor->level);
  ShowLevelingBossHud(boss(), StageDataSet::getMonsterModel(floor->monster_id)->getName(), true);
}

void CombatEventDungeonState::Report(bool isWin) {
  const auto showResult = [this, isWin] {
    ShowResult(UI::Type::BattleResultEventDungeon, PopupBattleResultEventDungeonScreen::makeParam(isWin, _floor));
  };
  // What is sent is the level the boss reached; `isWin` goes only to the popup.
  EventLogic::DungeonBattleEnd(_battleId, boss().as<LevelingBossUnit>()->curLevel, {this, showResult},
                               leaveAfterError());
}

void CombatEventDungeonState::Leave() {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeEventDungeonParam(EventDataSet::getDungeonModel(_eventId)));
}
