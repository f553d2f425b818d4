/*
 * Checks that a pass pays for its own kind of progress, pays once, and that a season pass changes
 * over with its event. Tests talk to a SandboxPlayer: ask returns the reply, refused returns the
 * refusal text, and run changes stored state directly. An accepted request leaves an empty
 * refusal, so the refusal is read right after the call it belongs to. Time moves when a test sets
 * player.now.
 */
#include <functional>

#include <gtest/gtest.h>

#include "sandbox/core/Call.h"
#include "sandbox/features/EventCalendar.h"
#include "support/SandboxPlayer.h"

using namespace sandbox;

namespace {

constexpr int64_t Day = SandboxPlayer::Day;
// RaidPass and FestivalPass are both 3 but are different passes: the first is claimed through
// pass/contents_all_clear, the second through pass/season_all_clear. A pass id therefore means
// nothing without its claim path.
constexpr int RaidPass = 3;
constexpr int RaidSeasonPass = 2;
constexpr int FestivalPass = 3;
constexpr int DungeonPass = 4;

/// A veteran on the second day of a week whose festival spins the wheel, with the event dungeon open.
struct PassFeature : testing::Test {
  /// The player's row of a season pass, as the pass page gets it.
  Json seasonRow(int passId) {
    // The row found points into this local list, so it is copied out before the list goes away. A
    // missing row comes back as an empty Json.
    const Json rows = player.ask("pass/season_page")["player_season_pass_list"];
    const Json* row = findRow(rows, "pass_id", passId);
    return row ? *row : Json();
  }
  /// The event of that type in the event list.
  Json listedEvent(std::string_view type) {
    const Json events = player.ask("event/event_list")["event"];
    const Json* event = findRow(events, "type", std::string(type));
    return event ? *event : Json();
  }

  // Eight days are one full week and one day, hence the second day of the following week.
  SandboxPlayer player{{.now = SandboxPlayer::Monday + 8 * Day}};
};

}  // namespace

TEST_F(PassFeature, EachPassPaysOnceWhatItsOwnProgressHasReached) {
  struct Case {
    const char* name;
    const char* claim;
    int passId;
    std::function<void()> earn;
  };
  // The lambdas capture the fixture by reference and run later, in the loop below. A failed ASSERT
  // inside one ends that lambda alone, and the loop then goes on to its own checks.
  const Case cases[] = {
      {"the raid pass, by the raid points earned", "pass/contents_all_clear", RaidPass,
       [&] { player.run([](Call& call) { increase(call.state("player_raid"), "accumulate_raid_point", 200); }); }},
      {"the festival's, by the wheel's spins", "pass/season_all_clear", FestivalPass,
       [&] {
         player.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 5); });
         for (int spin = 0; spin < 5; ++spin) {
           ASSERT_EQ(player.refused("event/roulette", "is_seasonal=True&id=1&use_multi=False"), "");
         }
       }},
      {"the dungeon's, by the keys used on its floors", "pass/season_all_clear", DungeonPass,
       [&] { ASSERT_EQ(player.refused("event/dungeon_sweep", "floor=1&count=3"), ""); }},
      {"the raid season's, by the raid points of a raid won and settled", "pass/season_all_clear", RaidSeasonPass,
       [&] {
         player.run([](Call& call) { call.state("player_raid").set("summon_stone", 1); });
         const int64_t battle =
             player.ask("raid/summon", "tier=1&level=1&use_adv=False")["raid_battle_info_my"]["battle_id"].asLong();
         const std::string form = fmt::format("battle_id={}", battle);
         player.ask("raid/battle_start", form);
         player.ask("raid/battle_finish", form + "&damage=0&remain_hp=0&is_win=True");
         ASSERT_EQ(player.refused("raid/calculate", form), "");
       }},
  };
  // One player goes through all the cases, so progress made for one pass must not count for a
  // later one. The 200 points written for the raid pass, for example, still leave the raid
  // season's pass at no_reward when its turn comes.
  for (const Case& pass : cases) {
    SCOPED_TRACE(pass.name);
    const std::string form = fmt::format("pass_id={}", pass.passId);
    EXPECT_EQ(player.refused(pass.claim, form), "no_reward") << "nothing reached yet";
    pass.earn();
    const Json paid = player.ask(pass.claim, form);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(paid["result"].size(), 1) << "the free reward of the first level";
    EXPECT_EQ(player.refused(pass.claim, form), "no_reward") << "paid once";
  }
}

TEST_F(PassFeature, AnEventsPassBelongsToItsEventAndTheNextOneStartsItAfresh) {
  const Json festival = listedEvent("SeasonalEvent");
  const Json dungeon = listedEvent("DungeonEvent");
  const Json raids = listedEvent("RaidPass");
  // The listed events must be there before their ids are compared, since a missing one would be an
  // empty Json with no id to compare.
  ASSERT_TRUE(festival && dungeon && raids);
  EXPECT_EQ(seasonRow(FestivalPass)["event_id"], festival["id"]);
  EXPECT_EQ(seasonRow(FestivalPass)["content_id"], festival["content_id"]);
  EXPECT_EQ(seasonRow(DungeonPass)["event_id"], dungeon["id"]);
  EXPECT_EQ(seasonRow(RaidSeasonPass)["event_id"], raids["id"]);
  const Json raidSeason = player.ask("raid/page")["raid_season"];
  EXPECT_EQ(raids["view_end_at"], raidSeason["close_at"]) << "the raid pass is shown while the season's battles run";

  player.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 1); });
  ASSERT_EQ(player.refused("event/roulette", "is_seasonal=True&id=1&use_multi=False"), "");
  EXPECT_EQ(seasonRow(FestivalPass)["score"].asInt(), 10);

  // Seven days lead to the same weekday of the next week. The score of 10 from the single spin
  // must not carry over, so the new row reads 0.
  player.now += 7 * Day;
  const Json next = seasonRow(FestivalPass);
  EXPECT_EQ(next["event_id"], listedEvent("SeasonalEvent")["id"]);
  EXPECT_NE(next["event_id"], festival["id"]);
  EXPECT_EQ(next["score"].asInt(), 0);
  EXPECT_NE(seasonRow(RaidSeasonPass)["event_id"], raids["id"]) << "a new raid season, a new raid pass";
}
