#include <gtest/gtest.h>

#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/EventCalendar.h"
#include "support/SandboxPlayer.h"

using namespace sandbox;

namespace {

/// A veteran in the week when the seasonal event spins the wheel and the short event digs the quarry.
struct MiniGamesFeature : testing::Test {
  static Json& shortEvent(Call& call) { return *eventProgress(call, "ShortEvent"); }

  SandboxPlayer player{{.now = SandboxPlayer::Monday + 8 * SandboxPlayer::Day}};
};

}  // namespace

TEST_F(MiniGamesFeature, PlaysAreRefusedForAnotherGameAContentOrTooFewTickets) {
  EXPECT_EQ(player.refused("event/bluemarble", "is_seasonal=True&id=1"), "event_closed") << "the wheel's week";
  EXPECT_EQ(player.refused("event/roulette", "is_seasonal=True&id=2&use_multi=False"), "bad_request")
      << "another content";
  player.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 9); });
  EXPECT_EQ(player.refused("event/roulette", "is_seasonal=True&id=1&use_multi=True"), "lack_minigame_ticket");
  EXPECT_EQ(player.refused("event/roulette", "is_seasonal=True&id=1&use_multi=False"), "");
  player.run([](Call& call) {
    const Json& progress = *eventProgress(call, "SeasonalEvent");
    EXPECT_EQ(progress["mini_game_ticket"].asInt(), 8);
    EXPECT_EQ(progress["mini_game_mission_count"].asInt(), 1);
  });
  // The dungeon's oven takes no ticket once full, and bakes only then.
  EXPECT_EQ(player.refused("event/oven_complete", "is_seasonal=False&id=1"), "invalid_access");
  EXPECT_EQ(player.refused("event/oven_stack", "is_seasonal=False&id=1&is_max=True"), "");
  EXPECT_EQ(player.refused("event/oven_stack", "is_seasonal=False&id=1&is_max=False"), "invalid_access");
  EXPECT_EQ(player.refused("event/oven_complete", "is_seasonal=False&id=1"), "");
  player.run([](Call& call) {
    const Json& dungeon = call.state("player_event_dungeon");
    EXPECT_EQ(dungeon["mini_game_value"].asInt(), 0);
    EXPECT_EQ(dungeon["mini_game_ticket"].asInt(), 20);
  });
}

TEST_F(MiniGamesFeature, AMissionGoalIsPaidOnceReachedAndTheLastOneComesBack) {
  // The wheel's goals: 5, 15, 30, 50, then 30 more each time.
  player.run([](Call& call) {
    eventProgress(call, "SeasonalEvent")->set("mini_game_mission_count", 79).set("mini_game_reward_count", 4);
  });
  EXPECT_EQ(player.refused("event/seasonal_miniGame_mission_clear"), "mission_not_complete") << "79 of 80";
  player.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_mission_count", 80); });
  EXPECT_EQ(player.refused("event/seasonal_miniGame_mission_clear"), "");
  EXPECT_EQ(player.refused("event/seasonal_miniGame_mission_clear"), "mission_not_complete") << "next at 110";
}

TEST_F(MiniGamesFeature, ACellIsDugOnceAndTheLastCellOfAFloorHoldsTheWayUp) {
  player.run([](Call& call) {
    std::string opened;
    for (int cell = 1; cell <= 24; ++cell) opened += fmt::format("{} ", cell);
    shortEvent(call).set("obj_opened", text::trim(opened)).set("floor", 1).set("mini_game_ticket", 2);
  });
  EXPECT_EQ(player.refused("event/short_mini_game", "obj_id=24"), "invalid_access");
  EXPECT_EQ(player.refused("event/short_mini_game_next_floor", "floor=1"), "invalid_access") << "nothing found yet";
  EXPECT_EQ(player.refused("event/short_mini_game", "obj_id=25"), "");
  player.run([](Call& call) { EXPECT_TRUE(shortEvent(call)["got_reward_4"].asBool(false)); });
  EXPECT_EQ(player.refused("event/short_mini_game_next_floor", "floor=2"), "invalid_access")
      << "not the player's floor";
  EXPECT_EQ(player.refused("event/short_mini_game_next_floor", "floor=1"), "");
  player.run([](Call& call) {
    const Json& progress = shortEvent(call);
    EXPECT_EQ(progress["floor"].asInt(), 2);
    EXPECT_EQ(progress["obj_opened"].text(""), "");
    EXPECT_FALSE(progress["got_reward_4"].asBool(true));
  });
}

// The dice board has sixteen spaces: a throw from the last space always passes the start and pays the lap, even one
// that lands on the start itself; a throw from the tenth never does.
TEST_F(MiniGamesFeature, EveryThrowPastTheLastSpacePaysTheLapAndNoOtherDoes) {
  player.now += 7 * SandboxPlayer::Day;  // the dice board's week
  bool landedOnStart = false;
  for (int thrown = 0; thrown < 200 && !(landedOnStart && thrown >= 12); ++thrown) {
    const int from = thrown % 2 == 0 ? 15 : 9;
    player.run([=](Call& call) {
      eventProgress(call, "SeasonalEvent")->set("mini_game_value", from).set("mini_game_ticket", 1);
    });
    const Json thrownReply = player.ask("event/bluemarble", "is_seasonal=True&id=1");
    ASSERT_EQ(player.refusal, "");
    const int eyes = thrownReply["dice_result_eyes"].asInt();
    landedOnStart |= from + eyes == 16;
    EXPECT_EQ(SandboxPlayer::change(thrownReply, "GachaTicket"), from + eyes >= 16 ? 1 : 0) << from << " + " << eyes;
    player.run([&](Call& call) {
      EXPECT_EQ(eventProgress(call, "SeasonalEvent")->at("mini_game_value").asInt(), (from + eyes) % 16);
    });
  }
  EXPECT_TRUE(landedOnStart) << "no throw of one from the last space in a hundred";
}

// Each play scores ten for the festival, ten at once scoring a hundred; the oven's "as many as it takes" adds only the
// tickets held when they are fewer than its room.
TEST_F(MiniGamesFeature, EachPlayScoresAndTheOvenTakesNoMoreTicketsThanHeld) {
  player.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 10).set("score", 0); });
  ASSERT_EQ(player.refused("event/roulette", "is_seasonal=True&id=1&use_multi=True"), "");
  EXPECT_EQ(player.document("player_event_seasonal")["score"].asInt(), 100);

  player.run(
      [](Call& call) { call.state("player_event_dungeon").set("mini_game_ticket", 3).set("mini_game_value", 0); });
  ASSERT_EQ(player.refused("event/oven_stack", "is_seasonal=False&id=1&is_max=True"), "");
  const Json dungeon = player.document("player_event_dungeon");
  EXPECT_EQ(dungeon["mini_game_value"].asInt(), 3);
  EXPECT_EQ(dungeon["mini_game_ticket"].asInt(), 0);
}

// A cell is dug with the last ticket; going up from the top floor leaves the player on it, with its cells closed and
// its reward paid again.
TEST_F(MiniGamesFeature, TheLastTicketDigsAndTheTopFloorIsDugAgain) {
  player.run([](Call& call) {
    shortEvent(call).set("obj_opened", "").set("floor", 5).set("mini_game_ticket", 1).set("got_reward_4", true);
  });
  EXPECT_EQ(player.refused("event/short_mini_game", "obj_id=1"), "");
  EXPECT_EQ(player.refused("event/short_mini_game", "obj_id=2"), "lack_resource");
  const Json up = player.ask("event/short_mini_game_next_floor", "floor=5");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(up, "Cash"), 500);
  player.run([](Call& call) {
    EXPECT_EQ(shortEvent(call)["floor"].asInt(), 5);
    EXPECT_EQ(shortEvent(call)["obj_opened"].text(""), "");
  });
}
