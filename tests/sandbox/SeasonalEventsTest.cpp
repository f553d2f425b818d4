#include <gtest/gtest.h>

#include "base/Json.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Server.h"

using namespace sandbox;

namespace {

constexpr int64_t Day = 86400;
constexpr int64_t Epoch = 1767571200;  // 2026-01-05, 00:00 UTC, when the first events begin

/// A new player on the second day of a seasonal and a short event.
struct SeasonalEvents : testing::Test {
  SeasonalEvents() { token = "login_token=" + answer("auth/login", "device_uid=events")["login_token"].text(); }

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
  Json state(std::string_view name) {
    Json copy;
    server.run([&](Call& call) { copy = call.state(name); });
    return copy;
  }
  static const Json* row(const Json& rows, std::string_view column, const Json& value) {
    for (const Json& row : rows.elements()) {
      if (row[column] == value) return &row;
    }
    return nullptr;
  }
  std::string missionState(int missionId) {
    const Json page = ask("mission/event_page");
    const Json* mission = row(page["mission_event_seasonal_list"], "mission_id", missionId);
    return mission ? (*mission)["state"].text() : "none";
  }

  int64_t now = Epoch + 51 * 7 * Day + Day + 13 * 3600;
  Server server{{.seed = 1, .now = [this] { return now; }}};
  std::string token;
  int status = 0;
  std::string message;
};

TEST_F(SeasonalEvents, MissionsCountOnlyDuringTheirEventAndStartOverWithTheNextOne) {
  server.run([](Call& call) { call.count("GachaCount", 4); });
  EXPECT_EQ(missionState(2), "Ready");
  server.run([](Call& call) { call.count("GachaCount"); });
  EXPECT_EQ(missionState(2), "CanClear");

  const Json claim = ask("mission/seasonal_event_mission_clear", "mission_id=2");
  ASSERT_EQ(status, 200) << claim.dump();
  EXPECT_EQ(claim["player_mission_event_seasonal"]["state"].text(), "Clear");
  EXPECT_EQ(claim["player_event_seasonal"]["token"].asInt(), 100);
  EXPECT_EQ(claim["player_event_seasonal"]["mission_achieve_count"].asInt(), 1);
  EXPECT_EQ(claim["player_event_seasonal"]["score"].asInt(), 150) << "50 for the daily mission, 1 a token";
  ask("mission/seasonal_event_mission_clear", "mission_id=2");
  EXPECT_EQ(status, 406) << "a daily mission pays once a day";

  // The repeat mission counts the same recruits towards twenty.
  server.run([](Call& call) { call.count("GachaCount", 15); });
  EXPECT_EQ(missionState(5), "CanClear");
  ask("event/seasonal_mission_all_clear");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(missionState(5), "Ready") << "the next claim wants forty";

  now += Day;
  EXPECT_EQ(missionState(2), "Ready") << "a new day starts the daily missions over";
  now += 6 * Day;
  EXPECT_EQ(missionState(5), "Ready");
  const Json page = ask("mission/event_page");
  const Json* counter = row(page["mission_count_list"], "objective", "SSEventGachaCount");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)["total_count"].asInt(), 0) << "the next event counts from nothing";
  EXPECT_EQ(state("player_event_seasonal")["mission_achieve_count"].asInt(0), 0);
}

TEST_F(SeasonalEvents, TheTrackPaysEverySlotReachedUpToTheOneClaimed) {
  server.run([](Call& call) { call.state("player_event_seasonal").set("mission_achieve_count", 9); });
  ask("event/get_seasonal_achieve_reward", "slot_id=4");
  EXPECT_EQ(status, 406) << "twelve points are wanted";
  const Json paid = ask("event/get_seasonal_achieve_reward", "slot_id=3");
  ASSERT_EQ(status, 200);
  EXPECT_EQ(paid["start_reward_slot_id"].asInt(), 1);
  EXPECT_EQ(paid["player_event_seasonal"]["achieve_reward_count"].asInt(), 3);
  ask("event/get_seasonal_achieve_reward", "slot_id=2");
  EXPECT_EQ(status, 406) << "already paid";
}

TEST_F(SeasonalEvents, TheShortEventsPointsClaimStepsIntoTheMailboxAndItsShopsSellOnce) {
  const Json page = ask("event/short_event_page");
  ASSERT_TRUE(page["player_event_short"]);
  EXPECT_EQ(page["player_mission_event_short"].size(), 20);
  ask("event/short_score_reward");
  EXPECT_EQ(status, 406) << "no points yet";
  server.run([](Call& call) { call.state("player_event_short").set("score", 150).set("token", 200); });
  const int mails = state("mailbox")["mails"].size();
  const Json step = ask("event/short_score_reward");
  ASSERT_EQ(status, 200);
  EXPECT_EQ(step["player_event_short"]["score_reward"].asInt(), 1);
  EXPECT_EQ(state("mailbox")["mails"].size(), mails + 3);
  ask("event/short_score_reward");
  EXPECT_EQ(status, 406) << "the second step wants 200";

  const int live = state("player_event_short")["contents_id"].asInt();
  ask("event/short_buy", fmt::format("short_event_id={}&shop_id=1&pick_id=0&count=1", live));
  EXPECT_EQ(status, 200) << message;
  EXPECT_EQ(state("player_event_short")["token"].asInt(), 100);
  ask("event/short_trade", fmt::format("short_event_id={}&floor=2&idx=1&pick_id=0", live));
  EXPECT_EQ(status, 406) << "the second floor is not reached yet";
  ask("event/short_trade", fmt::format("short_event_id={}&floor=1&idx=1&pick_id=0", live));
  EXPECT_EQ(status, 200) << "the game starts on the first floor";
}

TEST_F(SeasonalEvents, TheDailyBoardPaysYesterdaysPlaceOnceAndIsTheSameOnEveryStart) {
  server.run([](Call& call) { call.state("player_event_seasonal").set("score", 300).set("daily_score", 300); });
  const Json today = ask("event/ranking_event_seasonal");
  ASSERT_EQ(status, 200);
  EXPECT_EQ(today["reward_rank"].asInt(), 0);
  EXPECT_EQ(today["rank_event_seasonal_daily"].size(), 13);
  const int place = today["rank_event_seasonal_daily_player"]["rank"].asInt();

  Server again{{.seed = 1, .now = [this] { return now; }}};
  const auto otherToken =
      "login_token=" +
      Json::parse(again.handle("auth/login", "device_uid=other").body)["response"]["login_token"].text();
  const Json other = Json::parse(again.handle("event/ranking_event_seasonal", otherToken).body)["response"];
  EXPECT_EQ(other["rank_event_seasonal_daily"].at(size_t{0})["score"],
            today["rank_event_seasonal_daily"].at(size_t{0})["score"]);

  const int mails = state("mailbox")["mails"].size();
  now += Day;
  const Json next = ask("event/ranking_event_seasonal");
  EXPECT_EQ(next["reward_rank"].asInt(), place);
  EXPECT_EQ(state("mailbox")["mails"].size(), mails + 3);
  EXPECT_EQ(next["player_event_seasonal"]["daily_score"].asInt(), 0);
  EXPECT_EQ(ask("event/ranking_event_seasonal")["reward_rank"].asInt(), 0) << "once";
}

}  // namespace
