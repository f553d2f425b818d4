/*
 * Sends the server operations of the game's modes through the logic classes and checks what their
 * replies leave in the data sets. Most tests give `check` a list of cases, a request path with the
 * call that sends it and sometimes a scripted reply. The cases depend on their order: a page or a
 * start fills the data set from which a later call takes its opponent or battle id. Expectations
 * follow once the whole list has run, so they see the state after its last reply. Where a case has
 * no reply of its own, the sandbox answers, and its rules set the expected numbers.
 */
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/FlyIslandLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/GuildBossLogic.h"
#include "game/logic/MagiciteMineLogic.h"
#include "game/logic/Operation.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/SoulDungeonLogic.h"
#include "game/logic/StarryCoastLogic.h"
#include "game/logic/TowerLogic.h"
#include "game/logic/WastelandLogic.h"
#include "game/reward/ResultItem.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/TimeControl.h"

namespace {

/// `checkOperations` fails each request three times before it lets it through.
constexpr int FailuresPerCheck = 3;

// GoogleTest builds this fixture anew for each test, so the session and the failure count don't
// carry over from one test to the next.
class ModeOperations : public testing::Test {
 protected:
  // The world map page is asked for before the body of a test runs. Mine sends no page request of
  // its own, and the test of the guild boss season reads that season as its first step. The
  // members declared below are initialised before this body runs, so `session` is ready for
  // `check`.
  ModeOperations() {
    check({{"contents/worldmap_page", [] { ContentsLogic::worldmapPage({}); }}});
  }

  void check(const std::vector<OperationCase>& operations) { checkOperations(session, operations); }

  Session session{Account::Veteran};
  // Counts over the whole test and is not reset between two calls of `check`. The expected value
  // is therefore the number of operations that were handed `countFailure`, times FailuresPerCheck.
  int failures = 0;
  // Captures the fixture and can be handed to several operations of a test, which then add to the
  // same count.
  const Callback<> countFailure = [this] { ++failures; };
};

// A full round of the arena: look at the targets, buy tickets, start against a listed opponent and
// report a win. The second half works on the enemy line-up and the history that this round left
// behind.
TEST_F(ModeOperations, Arena) {
  using enum ArenaLogic::Outcome;
  // Collects what End hands to its callback, in order, so that failures and the final result show
  // up in one list.
  std::vector<ArenaLogic::Outcome> outcomes;
  // The page has to come before the start, which looks its opponent up in TargetInfoDic. The
  // lookup stands inside the lambda, so it happens when the request is sent and not while this
  // list is being built.
  check({
      {"arena/info", [] { ArenaLogic::Info({}); }},
      {"arena/page", [] { ArenaLogic::ArenaPage({}); }},
      {"arena/refresh_target", [] { ArenaLogic::RefreshTarget({}); }},
      {"arena/buy_ticket", [] { ArenaLogic::BuyTicket(5, {}); }},
      {"arena/arena_start", [&] { ArenaLogic::Start(ArenaDataSet::TargetInfoDic().at(2).playerId, {}, countFailure); }},
      {"arena/arena_end", [&] { ArenaLogic::End(true, [&](auto outcome) { outcomes.push_back(outcome); }); }},
  });
  // Start alone was given `countFailure`, which makes one operation times three failures.
  EXPECT_EQ(failures, FailuresPerCheck);
  // End has one callback for success and failure alike, so its three failed tries appear here as
  // Failed before the Win.
  EXPECT_THAT(outcomes, testing::ElementsAre(Failed, Failed, Failed, Win));
  // A win is worth 30 points here. The score before the battle stays readable after the result has
  // been applied.
  EXPECT_EQ(ArenaDataSet::getPlayerArena()->score, ArenaDataSet::prevArenaScore() + 30);
  EXPECT_EQ(ArenaDataSet::GetRecentBattleHistory()->opponent_name, ArenaDataSet::battleEnemyTargetInfo().name);
  EXPECT_TRUE(ArenaDataSet::battleReward());

  // An empty place leaves its cell out, and only that one.
  const auto cells = [] { return mapped(ArenaDataSet::MakeEnemyInfoList(), &CombatUnitInfo::cellIdx); };
  // Taken before the party is changed, as the list to compare with. The check that it holds cell 2
  // keeps the comparison below from passing when that cell was missing from the start.
  const auto full = cells();
  // Places count from 0 and cells from 1, so emptying `battle[1]` takes away cell 2. The change is
  // made in the stored enemy info, and the next MakeEnemyInfoList reads it from there.
  ArenaDataSet::battleEnemyInfo().party->members.battle[1] = 0;
  EXPECT_THAT(full, testing::Contains(2));
  EXPECT_EQ(cells(), filtered(full, [](int cell) { return cell != 2; }));

  // One genuine entry from the sandbox serves as the pattern, so the rows have the fields that the
  // history expects.
  const Json entry = session.ask("arena/page").json["arena_battle_history_attack"].at(0);
  ArenaDataSet::SetBattleHistoryAttackList(Json::array(Json::Array(12, entry)));
  ArenaDataSet::UpdateBattleHistoryAttack(entry);
  // Twelve rows were set and one more was added, yet ten remain: the list is cut to that length.
  EXPECT_EQ(ArenaDataSet::battleHistoryAttackList().size(), 10u);
}

// The first batch plays one raid from summon to settlement, the second runs the operations that
// need no battle of their own. Both also check what is saved through CSave.
TEST_F(ModeOperations, Raid) {
  // Looked up anew at each use, because the raid it names is summoned by an earlier case of the
  // same list. `at(0)` needs that list to have an entry.
  const auto battleId = [] { return RaidDataSet::GetMyRaidBattleInfoList().at(0)->battle_id; };
  check({
      {"raid/page", [] { RaidLogic::Page({}); }},
      {"raid/battle_member",
       [] { RaidLogic::BattleMember(RaidDataSet::GetOtherRaidBattleInfoList().at(0)->battle_id, {}); }},
      {"raid/summon", [] { RaidLogic::Summon(false, 1, 1, {}); }},
      {"raid/battle_start", [&] { RaidLogic::BattleStart(battleId(), {}, countFailure); }},
      {"raid/battle_finish", [&] { RaidLogic::BattleFinish(battleId(), 1e6, 0, true, {}); }},
      {"raid/calculate", [&] { RaidLogic::Calculate(battleId(), {}); }},
  });
  EXPECT_EQ(RaidDataSet::BattleHeartState(), 2);
  EXPECT_EQ(RaidDataSet::MakeRaidBossInfo(*RaidDataSet::BattleRaidInfo()).size(), 1u);
  EXPECT_EQ(CSave::GetInt("raid_level"), 2) << "the next summon starts at the level that has just opened";

  // Filled by the callback of CalculateAll with the wins and losses that it read from the reply.
  std::pair<int, int> tally;
  // The scripted counts are strings on purpose: "x" is no number and has to be read as 0, while
  // "2" is read as 2. The empty reply for the sweep shows that the handler copes with one that has
  // no blocks.
  check({
      {"raid/calculate_all",
       [&] { RaidLogic::CalculateAll([&](int wins, int losses, auto) { tally = {wins, losses}; }); },
       R"({"win_count": "x", "lose_count": "2", "player_raid": {"tier": 2, "level": 1}})"},
      {"raid/sweep", [] { RaidLogic::Sweep(1, {}); }, "{}"},
      {"raid/search", [] { RaidLogic::Search(1, {}); }},
      {"raid/search_dia", [] { RaidLogic::SearchDia(1, {}); }},
      {"raid/search_adv", [] { RaidLogic::SearchAdv({}); }},
  });
  EXPECT_EQ(tally, std::pair(0, 2));
  // The tier comes from the `player_raid` block of the scripted reply, which has to reach the
  // saved settings as well.
  EXPECT_EQ(CSave::GetInt("raid_tier"), 2);
}

// Fights the same floor twice, first a loss that leaves the boss damaged and then a win that
// finishes it. This shows that progress lasts between battles and that the reward is booked once
// the win is reported.
TEST_F(ModeOperations, Tower) {
  // Half of the boss's hit points. The lost battle passes it for both amounts, so half of the
  // progress is expected to remain. The winning battle passes 0 and the other half.
  const BBNumber half = TowerDataSet::GetBossModel(1)->maxHp / 2;
  // Kept as a case of its own, since each of the two battles needs a start before its end.
  const OperationCase start{"tower/tower_start", [] { TowerLogic::Start(false, {}); }};
  check({{"tower/page", [] { TowerLogic::towerPage({}); }},
         start,
         {"tower/tower_end", [&] { TowerLogic::End(false, half, half, {}, countFailure); }}});
  // Stands between the two rounds and counts the lost battle's report. The winning one passes no
  // failure callback.
  EXPECT_EQ(failures, FailuresPerCheck);
  EXPECT_FLOAT_EQ(TowerDataSet::getPlayerTower()->remain_progress, 0.5f);

  // The floor has to be fetched before the win, because the win moves the player on to the next
  // one. Fetched later, it would name another reward.
  const auto floor = TowerDataSet::getTowerModel(TowerDataSet::getPlayerTower()->floor);
  const auto held = [&] { return PlayerDataSet::playerResource()->GetResource(floor->rewardType); };
  // Read after the loss and before the win, so the difference checked below is the reward of the
  // win alone.
  const BBNumber before = held();
  check({start, {"tower/tower_end", [&] { TowerLogic::End(true, 0, half, {}); }}});
  EXPECT_EQ(held(), before + floor->rewardValue) << "the floor's reward is held as soon as its result shows it";
  // battleFloor still names the floor that was fought, while the player's own floor has moved up
  // by one.
  EXPECT_EQ(TowerDataSet::getPlayerTower()->floor, TowerDataSet::battleFloor() + 1);
  EXPECT_EQ(TowerDataSet::getPlayerTower()->ticket_count, 8);
  // A battle id of 0 means that no battle is open after the result.
  EXPECT_EQ(TowerDataSet::battleId(), 0);
}

// Wins floor 1, then loses floor 2, then refreshes and sweeps floor 1. The expectations at the end
// depend on that order.
TEST_F(ModeOperations, SoulDungeon) {
  // Each start gives a battle its id, so Win and Lose read it at the time they are sent. A value
  // stored beforehand would belong to an earlier battle or to none.
  const auto battleId = [] { return SoulDungeonDataSet::playerSoulDungeon()->battle_id; };
  check({
      {"soul_dungeon/page", [] { SoulDungeonLogic::Page({}); }},
      {"soul_dungeon/start", [] { SoulDungeonLogic::Start(1, {}); }},
      {"soul_dungeon/win", [&] { SoulDungeonLogic::Win(battleId(), {}, countFailure); }},
  });
  EXPECT_EQ(failures, FailuresPerCheck);
  EXPECT_TRUE(SoulDungeonDataSet::IsNewFloorUnlock());
  EXPECT_EQ(SoulDungeonDataSet::rewardItemList().size(), 2u);
  EXPECT_EQ(SoulDungeonDataSet::playerSoulDungeon()->MakeSoulDungeonUnitInfo(1).size(), 1u);

  check({
      {"soul_dungeon/start", [] { SoulDungeonLogic::Start(2, {}); }},
      {"soul_dungeon/lose", [&] { SoulDungeonLogic::Lose(battleId(), {}); }},
      {"soul_dungeon/refresh", [] { SoulDungeonLogic::Refresh({}); }},
      {"soul_dungeon/refresh_cube", [] { SoulDungeonLogic::RefreshCube({}); }},
      {"soul_dungeon/sweep", [] { SoulDungeonLogic::Sweep(1, {}); }},
  });
  // The loss on floor 2 doesn't raise the highest floor, which stays at the one that was won.
  EXPECT_EQ(SoulDungeonDataSet::playerSoulDungeon()->max_floor_id, 1);
  EXPECT_TRUE(SoulDungeonDataSet::playerSoulDungeon()->isAlreadyPlay(1)) << "a refresh opened it again for the sweep";
  // The refresh comes after the loss and nothing plays floor 2 afterwards, so it counts as open.
  // Floor 1 differs because the sweep follows the refresh.
  EXPECT_FALSE(SoulDungeonDataSet::playerSoulDungeon()->isAlreadyPlay(2));
}

// Clears a stage, buys tickets in both ways and then sweeps the stage that has just been cleared.
TEST_F(ModeOperations, Mine) {
  // Holds the function and not its result, so each `mine()` reads the current player data,
  // including the battle id that the start has just set.
  const auto mine = MagiciteMineDataSet::GetPlayerMagiciteMine;
  check({
      {"magicite_mine/battle_start", [] { MagiciteMineLogic::BattleStart(1, {}); }},
      {"magicite_mine/battle_end", [&] { MagiciteMineLogic::BattleEnd(mine()->battle_id, 11, {}, countFailure); }},
      {"magicite_mine/buy_ticket", [] { MagiciteMineLogic::BuyTicket({}); }},
      {"magicite_mine/buy_ticket_adv", [] { MagiciteMineLogic::BuyTicketAdv({}); }},
      {"magicite_mine/sweep", [] { MagiciteMineLogic::Sweep(1, 2, {}); }},
  });
  EXPECT_EQ(failures, FailuresPerCheck);
  EXPECT_TRUE(mine()->IsAlreadyClearStage(1));
  EXPECT_EQ(MagiciteMineDataSet::GetStageModel(1)->MakeMineUnitInfoList().size(), 7u);
}

// Loses and then wins floor 4 of island 2, checks the bonus of a party, and works out what a sweep
// of that floor has to pay.
TEST_F(ModeOperations, FlyIsland) {
  RefList<ResultItem> bought;
  // Used twice in the list below, because the loss closes the first battle and the win needs a new
  // one.
  const OperationCase start{"fly_island/start", [] { FlyIslandLogic::start(2, 4, {}); }};
  check({
      {"fly_island/page", [] { FlyIslandLogic::page({}); }},
      start,
      {"fly_island/lose", [&] { FlyIslandLogic::lose(FlyIslandDataSet::battleId(), {}, countFailure); }},
      start,
      {"fly_island/win", [&] { FlyIslandLogic::win(FlyIslandDataSet::battleId(), {}, countFailure); }},
  });
  // Both the loss and the win were given `countFailure`, so 2 * 3 = 6 failures are expected.
  EXPECT_EQ(failures, 2 * FailuresPerCheck);
  EXPECT_EQ(FlyIslandDataSet::playerFlyIsland()->getStage(2), 4);
  EXPECT_EQ(FlyIslandDataSet::rewardItem()->target, ResultItem::Target::WaterMaterial);
  EXPECT_EQ(FlyIslandDataSet::GetFloorMonsterInfoList(2, 4).size(), 1u);
  // The 0 is an empty place in the party and must not disturb the sum for the knights around it.
  EXPECT_EQ(FlyIslandDataSet::GetBonusValue({1003, 0, 1007, 1001}, *FlyIslandDataSet::GetModel(2)), 10);

  check({
      {"fly_island/sweep", [] { FlyIslandLogic::sweep(2, 4, 2, {}); }},
      {"fly_island/buy_ticket", [&] { FlyIslandLogic::buyTicket(3, [&](auto items) { bought = items; }); }},
  });
  // Raised by the bonus of the party that won there last, as the page shows it beside the sweep.
  const auto& island = *FlyIslandDataSet::GetModel(2);
  // The sweep has no party among its arguments, so the bonus has to come from the party that is
  // saved for this island's type.
  const auto saved = FlyIslandDataSet::GetPlayerFlyIslandParty(island.partyType());
  const int bonus = FlyIslandDataSet::GetBonusValue(valuesOf(saved->heroMap), island);
  // Two sweeps of the floor's reward, doubled on a day on which the island is open. With a reward
  // of 100 on such a day this gives 2 * 100 * 2 = 400.
  const int64_t plain = 2 * FlyIslandDataSet::GetFloorModel(2, 4)->reward_value *
                        (contains(island.enter_day, TimeControl::GetNowDayOfWeekByGame()) ? 2 : 1);
  // The bonus is a percentage on top: 400 with a bonus of 10 becomes 400 * 110 / 100 = 440.
  // Multiplying before dividing keeps the integer division from dropping the bonus. The ticket
  // purchase came after the sweep and has left this reward in place.
  EXPECT_EQ(FlyIslandDataSet::rewardItem()->amount, plain * (100 + bonus) / 100);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]->amount, 3);
  EXPECT_EQ(FlyIslandDataSet::playerFlyIsland()->buy_ticket_count, 3);
}

// An island's party is read in all its places, and its bonus counts the island's element in each, the last one too.
TEST_F(ModeOperations, AnIslandsPartyBonusCountsItsLastPlace) {
  const auto& island = *FlyIslandDataSet::GetModel(2);
  const auto heroes = HeroDataSet::getHeroModelList();
  // Any knight of the island's element will do, so the first one in the table is taken and no id
  // is fixed here.
  const auto matching =
      std::ranges::find_if(heroes, [&](const auto& hero) { return hero->attribute == island.bonusType; });
  ASSERT_NE(matching, heroes.end());
  // The bonus of that knight alone is the measure for each place. It has to be above 0, or the
  // comparisons below would hold even if a place were never read.
  const int one = FlyIslandDataSet::GetBonusValue({(*matching)->id}, island);
  ASSERT_GT(one, 0);
  constexpr int Places = 6;
  // Puts the knight in one place at a time and leaves the other five at 0. For place 6 only
  // `hero_6` carries an id, so a reader that stops at five places would return no bonus.
  for (int place = 1; place <= Places; ++place) {
    Json party = Json::object({{"party_type", "FlyIslandWater"}, {"floor", 1}});
    for (int slot = 1; slot <= Places; ++slot)
      party.set(fmt::format("hero_{}", slot), slot == place ? (*matching)->id : 0);
    // Goes through the same JSON form that a reply has, so the parsing of the places is tested
    // along with the sum.
    FlyIslandDataSet::SetPlayerFlyIslandParty(Json::array({party}));
    const auto saved = FlyIslandDataSet::GetPlayerFlyIslandParty(island.partyType());
    ASSERT_TRUE(saved);
    EXPECT_EQ(FlyIslandDataSet::GetBonusValue(valuesOf(saved->heroMap), island), one)
        << "the knight in place " << place;
  }
}

// Works with scripted replies throughout, to check the reading of a map and of opened tiles
// without the chance in the sandbox's digs.
TEST_F(ModeOperations, StarryCoast) {
  // Carries the map, a player tile and an opened tile in one reply, so that it can serve several
  // operations. `unlock_map` is a string here although it holds a number.
  const auto map = R"({"player_starry_coast_map": {"map_id": 11}, "unlock_map": "12",
                       "player_starry_coast_tile": [{"pos_x": 3, "pos_y": 5}], "relic_tile_get_view": [{"pos_x": 3, "pos_y": 5}]})";
  std::vector<engine::Vec2> opened;
  // Keeps the points of the opened tiles and ignores the other two values of the callback.
  const StarryCoastLogic::DigCallback keep = [&](auto points, auto, auto) { opened = points; };
  check({
      {"starry_coast/page", [] { StarryCoastLogic::Page({}); }, map},
      {"starry_coast/create_map", [] { StarryCoastLogic::CreateMap(11, {}); }, map},
      {"starry_coast/buy_coast_shovel", [] { StarryCoastLogic::BuyCoastShovel({}); }, "{}"},
      {"starry_coast/research_level_up", [] { StarryCoastLogic::ResearchLevelUp(1, {}); }, "{}"},
      {"starry_coast/sweep", [] { StarryCoastLogic::Sweep({}); }, map},
      {"starry_coast/finish", [] { StarryCoastLogic::Finish({}); }, map},
      {"starry_coast/coast_gun", [&] { StarryCoastLogic::CoastGun({3, 5}, {}, countFailure); }, map},
      {"starry_coast/select_tile", [&] { StarryCoastLogic::SelectTile({3, 5}, keep, countFailure); }, map},
  });
  // Counts the gun and the tile selection, the two operations that were given `countFailure`.
  EXPECT_EQ(failures, 2 * FailuresPerCheck);
  EXPECT_EQ(session.lastFields("starry_coast/select_tile"), "pos_x=3 pos_y=5");
  EXPECT_THAT(opened, testing::ElementsAre(engine::Vec2{3, 5}));
}

// Plays the same operations against the sandbox, where the results of digging vary. The checks
// compare both sides or set a lower bound instead of naming exact finds.
TEST_F(ModeOperations, TheSandboxDigsAMapAndSweepsTheNextOne) {
  // Reads the tile list at each call. The gun therefore aims at whichever tile is first after the
  // dig, not at a remembered position.
  const auto firstSand = [] { return StarryCoastDataSet::GetPlayerTiles().at(0)->point(); };
  const auto shovels = [] { return StarryCoastDataSet::player()->coast_shovel; };
  // Sent by itself, because the tiles and the shovel count are read before the next list is run.
  check({{"starry_coast/page", [] { StarryCoastLogic::Page({}); }}});
  ASSERT_FALSE(StarryCoastDataSet::GetPlayerTiles().empty()) << "a first map is laid for whoever comes";
  const int before = shovels();
  check({
      {"starry_coast/select_tile", [&] { StarryCoastLogic::SelectTile(firstSand(), {}, countFailure); }},
      {"starry_coast/coast_gun", [&] { StarryCoastLogic::CoastGun(firstSand(), {}, countFailure); }},
      {"starry_coast/research_level_up", [] { StarryCoastLogic::ResearchLevelUp(1, {}); }},
      {"starry_coast/buy_coast_shovel", [] { StarryCoastLogic::BuyCoastShovel({}); }},
      {"starry_coast/finish", [] { StarryCoastLogic::Finish({}); }},
      {"starry_coast/create_map", [] { StarryCoastLogic::CreateMap(12, {}); }},
      {"starry_coast/sweep", [] { StarryCoastLogic::Sweep({}); }},
  });
  EXPECT_EQ(failures, 2 * FailuresPerCheck);
  // What the digs turned up is the server's to decide; the count on both sides must agree.
  EXPECT_EQ(shovels(), session.ask("starry_coast/page").json["player_starry_coast"]["coast_shovel"].asInt());
  // Allows for two shovels spent and adds those bought. With 10 before and 5 bought, at least 10 -
  // 2 + 5 = 13 must be left; finds can make it more.
  EXPECT_GE(shovels(), before - 2 + StarryCoastDataSet::GetConst()->buy_coast_shovel_amount);
  EXPECT_EQ(StarryCoastDataSet::GetPlayerResearch(1)->level, 1);
  // Map 12 is created after the first one was finished, and the sweep then finishes it without a
  // dig.
  EXPECT_EQ(StarryCoastDataSet::PlayerMap()->map_id, 12);
  EXPECT_TRUE(StarryCoastDataSet::PlayerMap()->is_finish) << "swept";
}

// Reports a run in which one place did no damage, then upgrades parts with scripted levels and
// once with the sandbox's own answer.
TEST_F(ModeOperations, Wasteland) {
  // The total expected below is the sum of all places and the captain: 1000 + 0 + 2000 + 1500 =
  // 4500.
  const WastelandLogic::Run run{.level = 4, .slotDamage = {1000, 0, 2000}, .captainDamage = 1500};
  std::vector<bool> rises;
  // Builds an upgrade of part 1 whose reply names the level it has afterwards. The doubled braces
  // are literal ones for fmt, which leaves the level as the single value filled in.
  const auto upgradeTo = [&](int level) {
    return OperationCase{"wasteland/upgrade_velkor_parts",
                         [&] { WastelandLogic::UpgradeVelkorParts(1, [&](bool rose) { rises.push_back(rose); }); },
                         fmt::format(R"({{"velkor_parts": {{"velkor_parts_id": 1, "level": {}}}}})", level)};
  };
  check({
      {"wasteland/page", [] { WastelandLogic::Page({}); }},
      {"wasteland/battle_start", [&] { WastelandLogic::BattleStart({}, countFailure); }},
      {"wasteland/battle_end", [&] { WastelandLogic::BattleEnd(WastelandDataSet::BattleId(), run, {}, countFailure); }},
      upgradeTo(1),
      upgradeTo(1),
      upgradeTo(2),
      {"wasteland/upgrade_velkor_parts", [&] { WastelandLogic::UpgradeVelkorParts(3, [&](bool) {}); }},
  });
  EXPECT_EQ(WastelandDataSet::GetVelkorParts(3)->level, 1) << "the first rise of a part is nearly sure";
  EXPECT_EQ(failures, 2 * FailuresPerCheck);
  EXPECT_EQ(WastelandDataSet::playerWastelandParty()->TotalDamage, 4500);
  EXPECT_EQ(WastelandDataSet::RewardList().size(), 3u) << "cores, essence and magicite";
  // The reply carries no word of success, so a rise is seen from the level: the first 1 is new,
  // the second 1 changes nothing, and 2 is higher again. The upgrade of part 3 has its own
  // callback and adds nothing here.
  EXPECT_THAT(rises, testing::ElementsAre(true, false, true));
}

// Fights in the sandbox first, then switches to a scripted season 2 by the refresh and reads the
// members' rows against that season.
TEST_F(ModeOperations, GuildBoss) {
  // Makes season 2 the running one, which decides below whose battles count.
  const auto fight = R"({"guild_boss_season": {"id": 2, "guild_boss_id": 1, "state": "running"}, "ranking": 12,
                         "guild_boss_monster": {"grade": 6}, "player_guild_boss": {"battle_hero": "1001"}})";
  RefList<PlayerGuildBoss> members;
  // Three rows that differ in season and refresh time. `{0}` is filled with the start of the next
  // game day, a time that still lies ahead; the third row has no refresh time at all.
  const auto memberRows = fmt::format(R"({{"player_guild_boss": [
      {{"player_id": 1, "season_id": 1, "battle_count": 9, "daily_refresh_at": {0}}},
      {{"player_id": 2, "season_id": 2, "battle_count": 5, "daily_refresh_at": {0}}},
      {{"player_id": 3, "season_id": 2, "battle_count": 5}}]}})",
                                      TimeControl::getServerNextDayStartByGame());
  // The grade is read when a request is made, after the page has delivered the guild boss.
  const auto grade = [] { return GuildBossDataSet::GetGuildBoss()->current_grade; };
  check({
      // The sandbox fights the veteran's guild for real, up to the scripted refresh.
      {"guild_boss/page", [] { GuildBossLogic::Page({}); }},
      {"guild_boss/torch", [] { GuildBossLogic::Torch({}); }},
      {"guild_boss/battle_join", [&] { GuildBossLogic::BattleJoin(grade(), {}, {}); }},
      {"guild_boss/battle_update", [] { GuildBossLogic::BattleUpdate(1, {}, {}); }},
      {"guild_boss/battle_end", [] { GuildBossLogic::BattleEnd(2, {}, {}); }},
      {"guild_boss/get_battle_member", [&] { GuildBossLogic::GetBattleMember(grade(), {}); }},
      {"guild_boss/refresh", [] { GuildBossLogic::Refresh({}); }, fight},
      {"guild_boss/member_info", [] { GuildBossLogic::MemberInfo({}); }, "{}"},
      {"guild_boss/change_party", [] { GuildBossLogic::ChangeParty({1001, 0}, 1, 0, {}); }, "{}"},
      {"guild_boss/get_member_guild_boss",
       [&] { GuildBossLogic::GetMemberGuildBoss([&](auto rows) { members = rows; }); }, memberRows},
  });
  EXPECT_EQ(GuildBossDataSet::MyGuildRanking(), 12);
  EXPECT_EQ(GuildBossDataSet::MakeGuildBossInfo().size(), 1u);
  // The order is not that of the reply: the row from season 1 comes after the two of the current
  // season.
  EXPECT_THAT(mapped(members, &PlayerGuildBoss::player_id), testing::ElementsAre(2, 3, 1));
  // Player 2 has fought in season 2 and isn't due for a refresh, so no ticket is left. Player 3
  // has no refresh time that would hold the old count, and the nine battles of player 1 belong to
  // season 1, so both have 3.
  EXPECT_THAT(mapped(members, &PlayerGuildBoss::ticket), testing::ElementsAre(0, 3, 3));
}

// Sends the end and then an update before either reply is in. The state from the end must stand,
// and the update's callback must not run.
TEST_F(ModeOperations, AGuildBossUpdateAfterTheEndIsDropped) {
  session.script("guild_boss/battle_end", R"({"guild_boss_monster": {"purify_count": 9}})");
  session.script("guild_boss/battle_update", R"({"guild_boss_monster": {"purify_count": 8}})");
  GuildBossLogic::BattleEnd(9, {}, {});
  // The callback fails the test if it is called. The count of 8 in its reply differs from the 9 of
  // the end, which shows whose state was kept.
  GuildBossLogic::BattleUpdate(8, [](bool) { ADD_FAILURE(); }, {});
  session.settle();
  EXPECT_EQ(GuildBossDataSet::GetGuildBossMonster()->purify_count, 9);
}

// Goes through the battle, sweep, shop and pass operations in that order. The battle and the sweep
// bring the tokens that the pass level checked below rests on.
TEST_F(ModeOperations, FloorBattles) {
  const auto battleId = [] { return GVGDataSet::playerGVG()->battle_id; };
  check({
      {"gvg/page", [] { GVGLogic::Page({}); }},
      {"gvg/battle_start", [&] { GVGLogic::BattleStart(1, {}, countFailure); }},
      {"gvg/battle_end", [&] { GVGLogic::BattleEnd(battleId(), 1, 10, 1500, {}, countFailure); }},
      {"gvg/sweep", [] { GVGLogic::Sweep(1, 1, {}); }},
      {"gvg/buy_ticket", [] { GVGLogic::BuyTicket(1, {}); }},
      {"gvg/buy_shop", [] { GVGLogic::BuyShop(2, 0, 1, {}); }},
      {"gvg/base_clear", [] { GVGLogic::ClearBase(1, {}); }},
      {"gvg/all_clear", [] { GVGLogic::ClearAll({}); }},
  });
  EXPECT_EQ(failures, 2 * FailuresPerCheck);
  EXPECT_EQ(GVGDataSet::playerGVG()->floor, 1) << "the top level clears the floor";
  EXPECT_TRUE(GVGDataSet::GetPlayerFloor(1)->is_first_clear);
  EXPECT_EQ(GVGDataSet::GetPlayerShop(2)->buy_count, 1);
  EXPECT_EQ(GVGDataSet::playerGVGPass()->base_level, 2) << "the tokens of a fight and a sweep reach level 2";
  // The gold track wants the pass bought, which the in-app shop sells.
  check({{"gvg/gold_clear", [] { GVGLogic::ClearGold(1, {}); }, R"({"player_gvg_pass": {"gold_level": 1}})"}});
}

// A report during the battle must fail silently, while a refusal of the final report has to reach
// the player.
TEST_F(ModeOperations, AFailedGuildBossReportKeepsToItself) {
  // Stands for a request that is still running elsewhere. If the failed update closed the overlay,
  // that other request would lose it.
  Operation::startOverlay();
  session.network().fail("guild_boss/battle_update", 500);
  GuildBossLogic::BattleUpdate(1, {}, {});
  session.settle();
  EXPECT_TRUE(LoadingManager::GetNowLoading()) << "the overlay is another request's";

  // The message key has no entry among the texts, so the popup is expected to show the key itself
  // with its prefix.
  session.network().script("guild_boss/battle_end", {406, R"({"message": "unheard_of"})"});
  GuildBossLogic::BattleEnd(1, {}, {});
  session.settle();
  EXPECT_EQ(textOf("CommonPopup/messageText"), "SERVER_unheard_of") << "a refusal without a text names its key";
}

TEST_F(ModeOperations, TheGuildBossHasASeasonOnTheMapAndAPartyOfItsOwn) {
  EXPECT_TRUE(GuildBossDataSet::GetGuildBossSeason() && GuildBossDataSet::GetPlayerGuildBoss());
  // Two places are given and the first is empty. The saved party has six, so the rest are filled
  // with 0 and the knight stays in the second place instead of moving up.
  check({{"guild_boss/change_party", [] { GuildBossLogic::ChangeParty({0, 1002}, 1, 0, {}); }}});
  EXPECT_THAT(PartyDataSet::GetParty(Party::PartyType::GuildBoss)->members.battle,
              testing::ElementsAre(0, 1002, 0, 0, 0, 0));
}

}  // namespace

// With 70 points before the battle, a win brings 70 + 30 = 100 and with it league 2. The earlier
// league and score have to be kept from before the new values are applied.
TEST_F(ModeOperations, AnArenaWinAcrossALeaguesEdgeRemembersTheLeagueAndScoreBeforeIt) {
  // Changes the sandbox's state before the page is asked for, so that the client learns of the 70
  // points and the ticket from the reply. Each later step is settled first because the next one
  // reads its result.
  session.arrange([](sandbox::Call& call) { call.state("player_arena").set("score", 70).set("ticket_count", 1); });
  ArenaLogic::ArenaPage({});
  session.settle();
  ArenaLogic::Start(ArenaDataSet::TargetInfoDic().at(1).playerId, {}, {});
  session.settle();
  ArenaLogic::End(true, {});
  session.settle();
  EXPECT_EQ(ArenaDataSet::prevArenaLeagueId(), 1);
  EXPECT_EQ(ArenaDataSet::prevArenaScore(), 70);
  EXPECT_EQ(ArenaDataSet::getPlayerArena()->league_id, 2) << "a hundred points";
}
