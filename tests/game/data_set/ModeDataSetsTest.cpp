/*
 * Checks the rules of the game modes at their edges: seasons and sales, tickets, raids, guild
 * bosses, the arena and others. A test builds a bean from JSON, or hands JSON to a data set's
 * setter, and then asks the same questions that a screen would. The fixture supplies a session and
 * the server time at its start, around which most windows are laid. Data sets and their rule
 * tables are shared through static calls, so a test sets what it depends on and may have to put a
 * changed rule back.
 */
#include "base/Error.h"
#include "control/ui/UIManager.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data/shop/ShopModel.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/InAppLogic.h"
#include "support/Session.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

class Modes : public testing::Test {
 protected:
  Session session;
  // Members are initialised in the order of their declaration, so the time is read with the
  // session already up.
  const int64_t now = TimeControl::getCurrentServerTime();
};

TEST_F(Modes, SeasonsCloseByTheirOwnRules) {
  const auto season = [&](const char* state, int secondsLeft) {
    // The close is a second past in each season built here, so what differs between the cases is
    // the state and the time left until the end.
    return Json::object(
        {{"state", state}, {"start_at", now - 9}, {"close_at", now - 1}, {"end_at", now + secondsLeft}});
  };
  // An arena season goes by end_at and not by close_at: with the close past and 2 seconds left it
  // is still open, and at the end itself it is closed.
  EXPECT_FALSE(Bean::makeBean<ArenaSeason>(season("running", 2))->isSeasonClosed());
  EXPECT_TRUE(Bean::makeBean<ArenaSeason>(season("running", 0))->isSeasonClosed());
  EXPECT_TRUE(Bean::makeBean<ArenaSeason>(season("waiting", 2))->isSeasonClosed());
  // State names are matched by case, and an unknown one is an error instead of a silent default.
  EXPECT_THROW(Bean::makeBean<ArenaSeason>(season("Running", 2)), Error);

  // A raid season counts as closed during its last hour: 3600 seconds left is open and 3599 is
  // not. With the close past it is no longer running either, so "not closed" does not mean
  // "running".
  EXPECT_FALSE(Bean::makeBean<RaidSeason>(season("running", 3600))->IsClosed());
  EXPECT_TRUE(Bean::makeBean<RaidSeason>(season("running", 3599))->IsClosed());
  EXPECT_FALSE(Bean::makeBean<RaidSeason>(season("running", 3600))->IsRunning());
}

// The server sells and fights by its own clock, so a device whose clock is set ahead or behind must show neither a sale
// or a season open that the server refuses nor one closed that it allows: each window is at its edges on the server's
// clock, while the device's reads a week away from them.
TEST_F(Modes, SalesAndSeasonsOpenAndCloseByTheServersClockWhateverTheDevicesReads) {
  constexpr int64_t Week = 7 * 86400;
  for (const int64_t deviceAhead : {Week, -Week}) {
    SCOPED_TRACE(fmt::format("the device's clock {} s ahead", deviceAhead));
    TimeControl::setServerTime(TimeControl::getCurrentServerTime() - deviceAhead);
    // Read after the clock has been set, because the windows below are built around this very
    // second.
    const int64_t at = TimeControl::getCurrentServerTime();
    const auto window = [&](int64_t start, int64_t end) {
      return Json::object({{"is_active", true}, {"refresh_type", "Limited"}, {"start_at", start}, {"end_at", end}});
    };
    // A sale's window includes its start and excludes its end, so two sales that meet at one
    // second never overlap.
    EXPECT_TRUE(Bean::makeBean<ShopSkinModel>(window(at, at + 2))->isAvailable()) << "from its first second";
    EXPECT_FALSE(Bean::makeBean<ShopSkinModel>(window(at + 2, at + 9))->isAvailable()) << "before it";
    EXPECT_FALSE(Bean::makeBean<ShopSkinModel>(window(at - 9, at))->isAvailable()) << "at its end";
    // A null refusal means that the sale may go on; otherwise the result is the key of the text
    // that explains it.
    EXPECT_EQ(InAppLogic::SaleRefusal(*Bean::makeBean<ShopInAppModel>(window(at - 9, at + 2))), nullptr);
    EXPECT_STREQ(InAppLogic::SaleRefusal(*Bean::makeBean<ShopInAppModel>(window(at + 2, at + 9))),
                 "SERVER_inapp_no_valid_time");

    const auto season = [&](int64_t start, int64_t close, int64_t end) {
      return Json::object({{"state", "running"}, {"start_at", start}, {"close_at", close}, {"end_at", end}});
    };
    EXPECT_FALSE(Bean::makeBean<ArenaSeason>(season(at - 9, at + 2, at + 2))->isSeasonClosed());
    EXPECT_TRUE(Bean::makeBean<ArenaSeason>(season(at - 9, at, at))->isSeasonClosed());
    // A tower season is calculating from close_at on, while its end is still ahead; the arena
    // season above is closed at its end.
    EXPECT_FALSE(Bean::makeBean<TowerSeason>(season(at - 9, at + 2, at + 9))->IsCalculating());
    EXPECT_TRUE(Bean::makeBean<TowerSeason>(season(at - 9, at, at + 9))->IsCalculating());
    // The end lies more than an hour ahead, which keeps the last-hour rule out of the way: only
    // the start decides here.
    EXPECT_FALSE(Bean::makeBean<RaidSeason>(season(at, at + 9, at + 3600 + 9))->IsClosed());
    EXPECT_TRUE(Bean::makeBean<RaidSeason>(season(at + 2, at + 9, at + 3600 + 9))->IsClosed());
    EXPECT_FALSE(Bean::makeBean<GuildBossSeason>(season(at, at + 9, at + 9))->IsClosed());
    EXPECT_TRUE(Bean::makeBean<GuildBossSeason>(season(at + 2, at + 9, at + 9))->IsClosed());
  }
}

TEST_F(Modes, GhostsPairWithStagesUntilTheListEnds) {
  // Ghosts are listed by stage, with 0 for a stage that has none. Two spaces in a row leave an
  // empty entry, which ends the pairing: "101  103" gives 101 to the first stage, and 103 is not
  // moved up to the second or kept for the third.
  const struct {
    const char* list;
    std::array<int, 3> ghosts;
  } cases[] = {{"101 102 103", {101, 102, 103}}, {"101 102", {101, 102, 0}}, {"101  103", {101, 0, 0}}, {"", {}}};
  for (const auto& [list, ghosts] : cases) {
    SoulDungeonDataSet::setPlayerSoulDungeon(Json::object({{"current_hero", list}, {"play_floor", ""}}));
    // Floors count from 1 and the array from 0.
    for (int floor = 1; floor <= 3; ++floor)
      EXPECT_EQ(SoulDungeonDataSet::playerSoulDungeon()->currentHeroId(floor), ghosts[floor - 1]) << list;
  }
  EXPECT_EQ(SoulDungeonDataSet::GetName(6), "Hard 2");
}

TEST_F(Modes, ANewDayInTheMineGrantsTwoTicketsBelowTheCap) {
  // With the refresh 5 seconds overdue, 3 tickets become 5 but 4 stay 4, so the grant is given
  // whole or not at all. A refresh still 5 seconds away changes nothing.
  const struct {
    int tickets, dueIn, ticketsAfter;
    bool canBuy;
  } cases[] = {{3, -5, 5, true}, {4, -5, 4, true}, {3, 5, 3, false}};
  for (const auto& [tickets, dueIn, ticketsAfter, canBuy] : cases) {
    const auto mine = Bean::makeBean<PlayerMagiciteMine>(Json::object({{"ticket", tickets},
                                                                       {"ticket_update_at", now + dueIn},
                                                                       {"buy_ticket_count", 3},
                                                                       {"battle_id", "none"},
                                                                       {"battle_stage", ""}}));
    // Asked before the update on purpose: three tickets are already bought, yet an overdue refresh
    // alone is enough to allow buying again.
    EXPECT_EQ(mine->CanBuyTicket(), canBuy);
    mine->UpdateTicket();
    EXPECT_EQ(mine->ticket, ticketsAfter);
  }
}

TEST_F(Modes, ARaidCountsTheBattlesOfItsSummonerOrOfAHelper) {
  // The id is 2 to the power of 40, too large for 32 bits, so the match by id at the end of the
  // test also needs its upper half.
  const auto raid = Bean::makeBean<RaidBattleInfo>(Json::object({{"battle_id", int64_t{1} << 40},
                                                                 {"end_at", now + 60},
                                                                 {"tier", 2},
                                                                 {"level", 11},
                                                                 {"max_hp", "10"},
                                                                 {"remain_hp", "10"}}));
  // With no battles granted to helpers, the player is refused until the raid carries his own id as
  // its summoner.
  RaidDataSet::GetConst()->other_battle_count = 0;
  EXPECT_FALSE(RaidDataSet::CanBattle(raid, false));
  raid->summon_player_id = PlayerDataSet::player()->id;
  EXPECT_TRUE(RaidDataSet::CanBattle(raid, false));

  // The raid is tier 2, level 11. Tiers are compared first and levels only within the same tier,
  // so a sweep record of tier 3, level 1 covers it, as does an equal one, while tier 2, level 10
  // does not.
  for (const auto& [tier, level, canSweep] : {std::tuple(3, 1, true), {2, 11, true}, {2, 10, false}}) {
    RaidDataSet::SetPlayerRaid(Json::object({{"sweep_tier", tier}, {"sweep_level", level}}));
    EXPECT_EQ(RaidDataSet::CanSweep(raid, false), canSweep) << tier << ' ' << level;
  }
  // The player's own row for this battle has no battles left, which stops even the summoner.
  RaidDataSet::SetMyJoinPlayerRaidBattle(
      Json::array({Json::object({{"battle_id", raid->battle_id}, {"remain_battle_count", 0}, {"damage", "0"}})}));
  EXPECT_FALSE(RaidDataSet::CanBattle(raid, false));
}

TEST_F(Modes, ARefreshPauseEndsInTimeEvenAcrossATableLoad) {
  RaidDataSet::Refresh();
  GuildBossDataSet::Refresh();
  // Both pauses start together. After 3 seconds the guild boss still waits, after 7 it is free
  // while the raid waits, and after 11 the raid is free too. The table load in between must
  // neither end the raid's pause nor start it again.
  stepSeconds(3);
  EXPECT_FALSE(GuildBossDataSet::CanRefresh());
  stepSeconds(4);
  EXPECT_TRUE(GuildBossDataSet::CanRefresh());
  EXPECT_FALSE(RaidDataSet::CanRefresh());
  session.loadTables();
  EXPECT_FALSE(RaidDataSet::CanRefresh()) << "loading the tables is no refresh";
  stepSeconds(4);
  EXPECT_TRUE(RaidDataSet::CanRefresh());
}

// The player's raids come again with the replies after a load; the flag and the last fight's outcome do not.
TEST_F(Modes, ARaidTableLoadForgetsThePlayersRaidsButNotTheLastFight) {
  RaidDataSet::SetIsMyRaidFinished(true);
  // Battle 7 is recorded as the last fight, and the "2" is what BattleHeartState gives back as a
  // number.
  RaidDataSet::AfterBattle(Json::object({{"battle_id", 7}, {"max_hp", "10"}, {"remain_hp", "0"}}), {}, "2");
  // Without this, finding no raids after the load would prove nothing.
  ASSERT_TRUE(RaidDataSet::playerRaid());
  session.loadTables();
  EXPECT_FALSE(RaidDataSet::playerRaid());
  EXPECT_TRUE(RaidDataSet::IsMyRaidFinished());
  EXPECT_EQ(RaidDataSet::BattleHeartState(), 2);
  ASSERT_TRUE(RaidDataSet::BattleRaidInfo());
  EXPECT_EQ(RaidDataSet::BattleRaidInfo()->battle_id, 7);
}

TEST_F(Modes, ARaidFloorListedTwiceIsATableError) {
  Json table = sandbox::Content::sample().download("raid");
  // A reference into the table, so rows pushed here are seen by the next InitModel without being
  // set back.
  auto& floors = table.edit("raid_model_set").edit("floor").editElements();
  // A copy, not a reference: push_back may move the elements, and the same row is needed again
  // afterwards.
  const Json first = floors.at(0);
  const int maxLevel = RaidDataSet::MaxLevel();
  floors.push_back(Json(first).set("level", maxLevel + 1));  // a new pair is fine
  RaidDataSet::InitModel(table);
  EXPECT_EQ(RaidDataSet::MaxLevel(), maxLevel + 1);
  floors.push_back(first);
  EXPECT_THROW(RaidDataSet::InitModel(table), Error);
  EXPECT_EQ(RaidDataSet::MaxLevel(), maxLevel + 1) << "the tables before stay whole";
}

TEST_F(Modes, GuildBossesRepeatAndGrow) {
  // Grades go on past the table by repeating: 10 finds the monster row of grade 2, and 12 the
  // reward row of grade 4. Grade 0 and monster 7 have no row and give null.
  EXPECT_EQ(GuildBossDataSet::GetMonsterGradeModel(1, 10)->grade, 2);
  EXPECT_EQ(GuildBossDataSet::GetRewardModel(12)->grade, 4);
  EXPECT_FALSE(GuildBossDataSet::GetRewardModel(0));
  EXPECT_FALSE(GuildBossDataSet::GetMonsterGradeModel(7, 2));
  EXPECT_EQ(GuildBossDataSet::GetGuildBossHp(1000, 3, 4), 1000);
  // The product is 2475. It is compared with a tolerance because the value passes through floating
  // point.
  EXPECT_NEAR(GuildBossDataSet::GetGuildBossHp(1000, 4, 10).toDouble(), 1000 * 1.1 * 1.5 * 1.5, 1e-3);
}

TEST_F(Modes, VesselPartsKnowTheirTopLevelAndChance) {
  EXPECT_FALSE(WastelandDataSet::IsPartsMaxLevel(1, 19));
  EXPECT_TRUE(WastelandDataSet::IsPartsMaxLevel(1, 20));
  // A part that is not in the table counts as being at its top level, even at 0, so no next level
  // is looked for.
  EXPECT_TRUE(WastelandDataSet::IsPartsMaxLevel(99, 0));
  EXPECT_FLOAT_EQ(WastelandDataSet::GetVelkorPartsLevelModel(1, 15)->UpWeight, 0.4f);
  EXPECT_EQ(Bean::makeBean<VelkorPartsLevelModel>(Json::object())->UpWeight, 0);
  // Health grows by a tenth for each level above the first: 1.1 to the power of 10 is about 2.5937
  // at level 11.
  EXPECT_NEAR(WastelandDataSet::GetWastelandBossHp(1, 11).toDouble(), 2.5937, 1e-4);
}

TEST_F(Modes, TheCoastBoardReplacesTilesByPlace) {
  // Places 3,5 and 5,3 have the same numbers in another order, so a key that mixes up the two
  // coordinates would lose one of the tiles.
  StarryCoastDataSet::SetPlayerTile(
      Json::parse(R"([{"pos_x": 3, "pos_y": 5, "hp": 2}, {"pos_x": 5, "pos_y": 3, "hp": 2}])"));
  // The setter also takes a single tile instead of a list, and coordinates written as strings. It
  // replaces the tile at that place and leaves the rest of the board.
  StarryCoastDataSet::SetPlayerTile(Json::parse(R"({"pos_x": "3", "pos_y": "5", "hp": 1})"));
  EXPECT_EQ(StarryCoastDataSet::GetPlayerTile(3, 5)->hp, 1);
  EXPECT_EQ(StarryCoastDataSet::GetPlayerTile(5, 3)->hp, 2);

  StarryCoastDataSet::SetPlayerMap(Json::object({{"map_id", 13}}));  // a hard one
  // Sweeping a hard map hangs on research 8, which has to be at level 3; level 2 is not enough.
  for (const auto& [level, canSweep] : {std::pair(2, false), {3, true}}) {
    StarryCoastDataSet::SetPlayerResearch(Json::object({{"research_id", 8}, {"level", level}}));
    EXPECT_EQ(StarryCoastDataSet::PlayerMap()->CanSweepDifficulty(), canSweep);
  }
  // Entries that are no number, and the empty one between two spaces, are skipped, and reading
  // goes on to 15. The ghost list above stops at such a gap instead.
  StarryCoastDataSet::SetUnlockMapList("12 x  15");
  EXPECT_THAT(StarryCoastDataSet::UnlockMapList(), testing::ElementsAre(12, 15));
}

TEST_F(Modes, TheFloorBattlePassOffersReachedLevelsOfOwnedTracks) {
  // With base_level at 2, 250 tokens offer nothing new and 300 do. Owning the gold track makes 250
  // enough, as nothing on that track has been claimed yet.
  for (const auto& [tokens, isGold, canClaim] :
       {std::tuple(250, false, false), {300, false, true}, {250, true, true}}) {
    GVGDataSet::SetPlayerGVG(Json::object({{"accumulate_token", tokens}}));
    GVGDataSet::SetPlayerGVGPass(Json::object({{"base_level", 2}, {"is_gold", isGold}}));
    EXPECT_EQ(GVGDataSet::playerGVGPass()->CanGetReward(), canClaim) << tokens;
  }
}

TEST_F(Modes, ARefusedSweepIsExplainedOnlyWhenAsked) {
  int toasts = 0;
  const auto listener = UIManager::onToast().add([&](const std::string&) { ++toasts; });
  for (const bool isAsked : {false, true}) {
    EXPECT_FALSE(RaidDataSet::CanSweep(nullptr, isAsked));
    // The bool compares as 0 or 1. The count is not reset between the passes, so the silent one
    // has to come first.
    EXPECT_EQ(toasts, isAsked);
  }
  UIManager::onToast().remove(listener);
}

TEST_F(Modes, TheMinesTicketLimitFollowsTheLatestTable) {
  // The sample table has to allow more than one purchase, or cutting it down to a single row would
  // change nothing.
  ASSERT_GT(MagiciteMineDataSet::MaxBuyTicketCount(), 1);
  Json table = sandbox::Content::sample().download("magicite_mine");
  table.edit("magicite_mine_model_set").edit("buy_ticket").editElements().resize(1);
  MagiciteMineDataSet::InitModel(table);
  EXPECT_EQ(MagiciteMineDataSet::MaxBuyTicketCount(), 1);
}

}  // namespace

namespace {

TEST_F(Modes, ASummonStoneRefillsOneStepBelowTheCapAndNeverPastIt) {
  const auto rules = RaidDataSet::GetConst();
  const int cap = rules->summon_stone_count;
  // With a cap above 1, going from 0 to 1 and from one below the cap to the cap are two different
  // cases.
  ASSERT_GT(cap, 1);
  // One call grants one stone and moves the stamp on by one tick, even though the stamp is at the
  // present second. At the cap or above it both stay as they are: a surplus is not cut back, and
  // no time is used up.
  const struct {
    int stones, stonesAfter;
    int64_t movedBy;
  } cases[] = {{0, 1, rules->summon_stone_tick},
               {cap - 1, cap, rules->summon_stone_tick},
               {cap, cap, 0},
               {cap + 2, cap + 2, 0}};  // rewards may bring more than the cap
  for (const auto& [stones, stonesAfter, movedBy] : cases) {
    const auto raid =
        Bean::makeBean<PlayerRaid>(Json::object({{"summon_stone", stones}, {"last_summon_stone_at", now}}));
    raid->UpdateSummonStone();
    EXPECT_EQ(raid->summon_stone, stonesAfter) << stones;
    EXPECT_EQ(raid->last_summon_stone_at, now + movedBy) << stones;
  }
}

}  // namespace

TEST_F(Modes, ASoulDungeonFloorIsNewOnlyWhenTheBestFloorRose) {
  SoulDungeonDataSet::setPlayerSoulDungeon(
      Json::object({{"max_floor_id", 4}, {"current_hero", ""}, {"play_floor", ""}}));
  // The argument is the best floor before the change. The record says 4, so 4 means no progress,
  // and 3 means that a floor was gained.
  SoulDungeonDataSet::CheckUnlock(4);
  EXPECT_FALSE(SoulDungeonDataSet::IsNewFloorUnlock());
  SoulDungeonDataSet::CheckUnlock(3);
  EXPECT_TRUE(SoulDungeonDataSet::IsNewFloorUnlock());
}

// From the first top league on, a player has no next league to reach, even below the last one; below it he has.
TEST_F(Modes, TheTopLeaguesSetNoNextGoalFromTheirFirstOn) {
  const auto rules = ArenaDataSet::GetArenaConstModel();
  // The rules are shared, so the old value is kept and put back by the last line. The checks in
  // between are EXPECTs, which do not end the test when they fail, so that line is still reached.
  const int topLeague = std::exchange(rules->start_top_league, 5);
  const auto goal = [](int league) {
    return Bean::makeBean<PlayerArena>(Json::object({{"league_id", league}}))->NextLeagueRequiredPoint();
  };
  EXPECT_EQ(goal(4), ArenaDataSet::GetArenaLeagueModel(5)->required_point);
  EXPECT_EQ(goal(5), -1);
  EXPECT_EQ(goal(6), -1);
  rules->start_top_league = topLeague;
}

// A place reads one way all down the board, so that climbing into the first three does not change how it is written.
TEST_F(Modes, EveryArenaPlaceIsWrittenAlike) {
  const auto place = [](int ranking) {
    return Bean::makeBean<PlayerArena>(Json::object({{"ranking", ranking}}))->getRankingStr();
  };
  // The first three places are the ones that might get a text of their own; 1234 also shows that
  // the thousands are separated.
  for (const int ranking : {1, 2, 3, 4, 12, 1234}) {
    EXPECT_EQ(place(ranking), Locale::getValue("ARENA.RANK_DEFAULT", ZUtil::commaNotation(ranking))) << ranking;
  }
}

TEST_F(Modes, AnArenaScoreBelowOneShowsAsADash) {
  const auto shown = [](int score) {
    const std::string text = ArenaDataSet::GetScoreStr(score);
    // Keeps what follows the last space, which is the score itself. Without a space rfind gives
    // npos, and adding 1 wraps it to 0, so the whole text is kept.
    return text.substr(text.rfind(' ') + 1);
  };
  EXPECT_EQ(shown(0), "-");
  EXPECT_EQ(shown(1), "1");
  EXPECT_EQ(shown(12345), "12,345");
}
