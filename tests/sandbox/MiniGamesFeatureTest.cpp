#include <gtest/gtest.h>

#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/EventCalendar.h"

using namespace sandbox;

namespace {

constexpr int64_t Epoch = 1767571200;  // when the first events begin
constexpr int64_t Day = 86400;

/// A veteran in the week when the seasonal event spins the wheel and the short event digs the quarry.
struct MiniGamesFeature : testing::Test {
  MiniGamesFeature() { token = "login_token=" + answer("auth/login", "device_uid=games")["login_token"].text(); }

  Json answer(std::string_view path, const std::string& form) {
    const auto reply = server.handle(path, form);
    last = reply.status;
    return Json::parse(reply.body)["response"];
  }
  int ask(std::string_view path, const std::string& form = "") {
    answer(path, token + (form.empty() ? "" : "&" + form));
    return last;
  }
  Json& shortEvent(Call& call) { return *eventProgress(call, "ShortEvent"); }

  int64_t now = Epoch + 52 * 7 * Day + Day;
  Server server{{.veteran = true, .seed = 1, .now = [this] { return now; }}};
  std::string token;
  int last = 0;
};

}  // namespace

TEST_F(MiniGamesFeature, PlaysAreRefusedForAnotherGameAContentOrTooFewTickets) {
  EXPECT_EQ(ask("event/bluemarble", "is_seasonal=True&id=1"), 406) << "the wheel's week";
  EXPECT_EQ(ask("event/roulette", "is_seasonal=True&id=2&use_multi=False"), 406) << "another content";
  server.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 9); });
  EXPECT_EQ(ask("event/roulette", "is_seasonal=True&id=1&use_multi=True"), 406);
  EXPECT_EQ(ask("event/roulette", "is_seasonal=True&id=1&use_multi=False"), 200);
  server.run([](Call& call) {
    const Json& progress = *eventProgress(call, "SeasonalEvent");
    EXPECT_EQ(progress["mini_game_ticket"].asInt(), 8);
    EXPECT_EQ(progress["mini_game_mission_count"].asInt(), 1);
  });
  // The dungeon's oven takes no ticket once full, and bakes only then.
  EXPECT_EQ(ask("event/oven_complete", "is_seasonal=False&id=1"), 406);
  EXPECT_EQ(ask("event/oven_stack", "is_seasonal=False&id=1&is_max=True"), 200);
  EXPECT_EQ(ask("event/oven_stack", "is_seasonal=False&id=1&is_max=False"), 406);
  EXPECT_EQ(ask("event/oven_complete", "is_seasonal=False&id=1"), 200);
  server.run([](Call& call) {
    const Json& dungeon = call.state("player_event_dungeon");
    EXPECT_EQ(dungeon["mini_game_value"].asInt(), 0);
    EXPECT_EQ(dungeon["mini_game_ticket"].asInt(), 20);
  });
}

TEST_F(MiniGamesFeature, AMissionGoalIsPaidOnceReachedAndTheLastOneComesBack) {
  // The wheel's goals: 5, 15, 30, 50, then 30 more each time.
  server.run([](Call& call) {
    eventProgress(call, "SeasonalEvent")->set("mini_game_mission_count", 79).set("mini_game_reward_count", 4);
  });
  EXPECT_EQ(ask("event/seasonal_miniGame_mission_clear"), 406) << "79 of 80";
  server.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_mission_count", 80); });
  EXPECT_EQ(ask("event/seasonal_miniGame_mission_clear"), 200);
  EXPECT_EQ(ask("event/seasonal_miniGame_mission_clear"), 406) << "next at 110";
}

TEST_F(MiniGamesFeature, ACellIsDugOnceAndTheLastCellOfAFloorHoldsTheWayUp) {
  server.run([this](Call& call) {
    std::string opened;
    for (int cell = 1; cell <= 24; ++cell) opened += fmt::format("{} ", cell);
    shortEvent(call).set("obj_opened", text::trim(opened)).set("floor", 1).set("mini_game_ticket", 2);
  });
  EXPECT_EQ(ask("event/short_mini_game", "obj_id=24"), 406);
  EXPECT_EQ(ask("event/short_mini_game_next_floor", "floor=1"), 406) << "nothing found yet";
  EXPECT_EQ(ask("event/short_mini_game", "obj_id=25"), 200);
  server.run([this](Call& call) { EXPECT_TRUE(shortEvent(call)["got_reward_4"].asBool(false)); });
  EXPECT_EQ(ask("event/short_mini_game_next_floor", "floor=2"), 406) << "not the player's floor";
  EXPECT_EQ(ask("event/short_mini_game_next_floor", "floor=1"), 200);
  server.run([this](Call& call) {
    const Json& progress = shortEvent(call);
    EXPECT_EQ(progress["floor"].asInt(), 2);
    EXPECT_EQ(progress["obj_opened"].text(""), "");
    EXPECT_FALSE(progress["got_reward_4"].asBool(true));
  });
}
