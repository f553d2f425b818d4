/*
 * Keeps a table from game mode to a function that asks for that mode's battle, and gives the
 * request a callback that switches the combat state machine into the fight. `Start` looks the mode
 * up, throws when the table lacks it, and otherwise passes the function to the world map request
 * as its callback. Arena, raid and guild boss chain one more request, for their own page, because
 * they pick what to fight from a data set.
 */
#include "game/combat/harness/TestBattles.h"

#include "base/Error.h"
#include "game/combat/flow/CombatCaptainAwakeBattleState.h"
#include "game/combat/flow/CombatCaptainPromoteState.h"
#include "game/combat/flow/CombatEventDungeonState.h"
#include "game/combat/flow/CombatFlyIslandState.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatStageBossState.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/FlyIslandLogic.h"
#include "game/logic/GuildBossLogic.h"
#include "game/logic/MagiciteMineLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/SoulDungeonLogic.h"
#include "game/logic/StageLogic.h"
#include "game/logic/TowerLogic.h"
#include "game/logic/WastelandLogic.h"
#include "game/scene/GameMain.h"

namespace TestBattles {
namespace {

using enum GameMode;

// Makes the switch without doing it, so a request can run it later. Both values are captured by
// copy, as the caller's frame may be gone by then, and `CombatMain::instance` is looked up when
// the callback runs.
Callback<> enter(GameMode mode, Param param = {}) {
  return [mode, param] { CombatMain::instance->changeFSMState(mode, param); };
}

// Waits for the overlay before it switches, so the change of state happens behind the cover. The
// last pair of parentheses runs the callback that `enter` made.
engine::Routine enterStageBoss(int bossId) {
  co_await Overlays::cover(Overlays::Type::Common);
  enter(StageBoss, CombatStageBossState::MakeParam(bossId))();
}

// With a `last_boss_id` of 4 this asks for boss 5. The number is captured, so the fight entered is
// the one that was asked for.
void stageBoss() {
  const int bossId = PlayerDataSet::player()->last_boss_id + 1;
  StageLogic::BossStart(bossId, [bossId] { GameMain::startRoutine(enterStageBoss(bossId)); });
}

void arena() {
  ArenaLogic::ArenaPage([] { ArenaLogic::Start(ArenaDataSet::TargetInfoDic().at(1).playerId, enter(ArenaReady)); });
}

void raid() {
  // Reads the battle info again when it runs, since after a summon the value tested below was
  // null.
  const auto fight = [] { RaidLogic::BattleStart(RaidDataSet::GetMyLastBattleInfo()->battle_id, enter(RaidReady)); };
  RaidLogic::Page([fight] { RaidDataSet::GetMyLastBattleInfo() ? fight() : RaidLogic::Summon(false, 1, 1, fight); });
}

// The same grade, one above `clear_promote_battle`, goes into the request and into the state's
// parameter; the two must agree.
void promotion() {
  const int grade = PlayerDataSet::GetPlayerCaptain()->clear_promote_battle + 1;
  CaptainLogic::PromoteBattleStart(grade, enter(CaptainPromoteReady, CombatCaptainPromoteState::MakeParam(grade)));
}

void guildBoss() {
  GuildBossLogic::Page(
      [] { GuildBossLogic::BattleJoin(GuildBossDataSet::GetGuildBoss()->current_grade, enter(GuildBossReady), {}); });
}

// Keys are the modes that callers name; the callbacks mostly enter the matching ready mode, while
// `StageBoss` enters itself. The lambdas capture nothing, as the table holds plain function
// pointers.
const OrderedMap<GameMode, void (*)()> starts{
    {StageBoss, stageBoss},
    {Arena, arena},
    {Island, [] { FlyIslandLogic::start(1, 1, enter(IslandReady, CombatFlyIslandState::makeParam(1, 1))); }},
    {SoulDungeon, [] { SoulDungeonLogic::Start(1, enter(SoulDungeonReady)); }},
    {Tower, [] { TowerLogic::Start(false, enter(TowerReady)); }},
    {Raid, raid},
    {CaptainPromote, promotion},
    {CaptainAwakeBattle,
     [] { CaptainLogic::AwakenBattleStart(1, enter(CaptainAwakeReady, CombatCaptainAwakeBattleState::MakeParam(1))); }},
    {Wasteland, [] { WastelandLogic::BattleStart(enter(WastelandReady)); }},
    {EventDungeon,
     [] { EventLogic::DungeonBattleStart(1, enter(EventDungeonReady, CombatEventDungeonState::makeParam(1))); }},
    {MagiciteCombat, [] { MagiciteMineLogic::BattleStart(1, enter(MagiciteReady)); }},
    {GuildBoss, guildBoss},
};

}  // namespace

std::vector<GameMode> modes() { return keysOf(starts); }

void Start(GameMode mode) {
  // A mode without an entry gives a null pointer, and the throw comes before any request is sent.
  const auto start = valueOr(starts, mode);
  if (!start) throw Error("{} is no battle to start; those are {}", mode, fmt::join(modes(), ", "));
  // The world map's refresh brings the records of most contents.
  ContentsLogic::worldmapPage(start);
}

}  // namespace TestBattles
