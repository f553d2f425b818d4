#include <functional>

#include <gtest/gtest.h>

#include "base/Json.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/EventCalendar.h"

using namespace sandbox;

namespace {

constexpr int64_t Epoch = 1767571200;  // when the first events begin
constexpr int64_t Day = 86400;
constexpr int RaidPass = 3;
constexpr int FestivalPass = 3;
constexpr int DungeonPass = 4;

/// A veteran on the second day of a week whose festival spins the wheel, with the event dungeon open.
struct PassFeature : testing::Test {
  PassFeature() { token = "login_token=" + answer("auth/login", "device_uid=passes")["login_token"].text(); }

  Json answer(std::string_view path, const std::string& form) {
    const auto reply = server.handle(path, form);
    status = reply.status;
    const Json body = Json::parse(reply.body);
    message = body["message"].text("");
    return body["response"];
  }
  Json ask(std::string_view path, const std::string& form = "") {
    return answer(path, form.empty() ? token : token + "&" + form);
  }
  /// The player's row of a season pass, as the pass page gets it.
  Json seasonRow(int passId) {
    const Json rows = ask("pass/season_page")["player_season_pass_list"];
    for (const Json& row : rows.elements()) {
      if (row["pass_id"].asInt() == passId) return row;
    }
    return Json();
  }
  /// The event of that type in the event list.
  Json listedEvent(std::string_view type) {
    const Json events = ask("event/event_list")["event"];
    for (const Json& event : events.elements()) {
      if (event["type"].text("") == type) return event;
    }
    return Json();
  }

  int64_t now = Epoch + 52 * 7 * Day + Day;
  Server server{{.veteran = true, .seed = 1, .now = [this] { return now; }}};
  std::string token;
  int status = 0;
  std::string message;
};

}  // namespace

TEST_F(PassFeature, EachPassPaysOnceWhatItsOwnProgressHasReached) {
  struct Case {
    const char* name;
    const char* claim;
    int passId;
    std::function<void()> earn;
  };
  const Case cases[] = {
      {"the raid pass, by the raid points earned", "pass/contents_all_clear", RaidPass,
       [&] { server.run([](Call& call) { increase(call.state("player_raid"), "accumulate_raid_point", 200); }); }},
      {"the festival's, by the wheel's spins", "pass/season_all_clear", FestivalPass,
       [&] {
         server.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 5); });
         for (int spin = 0; spin < 5; ++spin) {
           ask("event/roulette", "is_seasonal=True&id=1&use_multi=False");
           ASSERT_EQ(status, 200) << message;
         }
       }},
      {"the dungeon's, by the keys used on its floors", "pass/season_all_clear", DungeonPass,
       [&] {
         ask("event/dungeon_sweep", "floor=1&count=3");
         ASSERT_EQ(status, 200) << message;
       }},
  };
  for (const Case& pass : cases) {
    SCOPED_TRACE(pass.name);
    const std::string form = fmt::format("pass_id={}", pass.passId);
    ask(pass.claim, form);
    EXPECT_EQ(message, "no_reward") << "nothing reached yet";
    pass.earn();
    const Json paid = ask(pass.claim, form);
    ASSERT_EQ(status, 200) << message;
    EXPECT_EQ(paid["result"].size(), 1) << "the free reward of the first level";
    ask(pass.claim, form);
    EXPECT_EQ(message, "no_reward") << "paid once";
  }
}

TEST_F(PassFeature, AnEventsPassBelongsToItsEventAndTheNextOneStartsItAfresh) {
  const Json festival = listedEvent("SeasonalEvent");
  const Json dungeon = listedEvent("DungeonEvent");
  ASSERT_TRUE(festival && dungeon);
  EXPECT_EQ(seasonRow(FestivalPass)["event_id"], festival["id"]);
  EXPECT_EQ(seasonRow(FestivalPass)["content_id"], festival["content_id"]);
  EXPECT_EQ(seasonRow(DungeonPass)["event_id"], dungeon["id"]);

  server.run([](Call& call) { eventProgress(call, "SeasonalEvent")->set("mini_game_ticket", 1); });
  ask("event/roulette", "is_seasonal=True&id=1&use_multi=False");
  ASSERT_EQ(status, 200) << message;
  EXPECT_EQ(seasonRow(FestivalPass)["score"].asInt(), 10);

  now += 7 * Day;
  const Json next = seasonRow(FestivalPass);
  EXPECT_EQ(next["event_id"], listedEvent("SeasonalEvent")["id"]);
  EXPECT_NE(next["event_id"], festival["id"]);
  EXPECT_EQ(next["score"].asInt(), 0);
}
