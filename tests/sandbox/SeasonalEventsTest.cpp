#include <gtest/gtest.h>

#include "sandbox/core/Call.h"
#include "support/SandboxPlayer.h"

using namespace sandbox;

namespace {

constexpr int64_t Day = SandboxPlayer::Day;

/// A new player on the second day of a seasonal and a short event.
struct SeasonalEvents : testing::Test {
  std::string missionState(int missionId) {
    const Json page = player.ask("mission/event_page");
    const Json* mission = findRow(page["mission_event_seasonal_list"], "mission_id", missionId);
    return mission ? (*mission)["state"].text() : "none";
  }

  SandboxPlayer player{{.veteran = false, .now = SandboxPlayer::Monday + Day + 13 * SandboxPlayer::Hour}};
};

TEST_F(SeasonalEvents, MissionsCountOnlyDuringTheirEventAndStartOverWithTheNextOne) {
  player.run([](Call& call) { call.count("GachaCount", 4); });
  EXPECT_EQ(missionState(2), "Ready");
  player.run([](Call& call) { call.count("GachaCount"); });
  EXPECT_EQ(missionState(2), "CanClear");

  const Json claim = player.ask("mission/seasonal_event_mission_clear", "mission_id=2");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(claim["player_mission_event_seasonal"]["state"].text(), "Clear");
  EXPECT_EQ(claim["player_event_seasonal"]["token"].asInt(), 100);
  EXPECT_EQ(claim["player_event_seasonal"]["mission_achieve_count"].asInt(), 1);
  EXPECT_EQ(claim["player_event_seasonal"]["score"].asInt(), 150) << "50 for the daily mission, 1 a token";
  EXPECT_EQ(player.refused("mission/seasonal_event_mission_clear", "mission_id=2"), "mission_not_complete")
      << "a daily mission pays once a day";

  // The repeat mission counts the same recruits towards twenty.
  player.run([](Call& call) { call.count("GachaCount", 15); });
  EXPECT_EQ(missionState(5), "CanClear");
  EXPECT_EQ(player.refused("event/seasonal_mission_all_clear"), "");
  EXPECT_EQ(missionState(5), "Ready") << "the next claim wants forty";

  player.now += Day;
  EXPECT_EQ(missionState(2), "Ready") << "a new day starts the daily missions over";
  player.now += 6 * Day;
  EXPECT_EQ(missionState(5), "Ready");
  const Json page = player.ask("mission/event_page");
  const Json* counter = findRow(page["mission_count_list"], "objective", "SSEventGachaCount");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)["total_count"].asInt(), 0) << "the next event counts from nothing";
  EXPECT_EQ(player.document("player_event_seasonal")["mission_achieve_count"].asInt(0), 0);
}

TEST_F(SeasonalEvents, TheTrackPaysEverySlotReachedUpToTheOneClaimed) {
  player.run([](Call& call) { call.state("player_event_seasonal").set("mission_achieve_count", 9); });
  EXPECT_EQ(player.refused("event/get_seasonal_achieve_reward", "slot_id=4"), "mission_not_complete")
      << "twelve points are wanted";
  const Json paid = player.ask("event/get_seasonal_achieve_reward", "slot_id=3");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(paid["start_reward_slot_id"].asInt(), 1);
  EXPECT_EQ(paid["player_event_seasonal"]["achieve_reward_count"].asInt(), 3);
  EXPECT_EQ(player.refused("event/get_seasonal_achieve_reward", "slot_id=2"), "mission_not_complete") << "already paid";
}

TEST_F(SeasonalEvents, TheShortEventsPointsClaimStepsIntoTheMailboxAndItsShopsSellOnce) {
  const Json page = player.ask("event/short_event_page");
  ASSERT_TRUE(page["player_event_short"]);
  EXPECT_EQ(page["player_mission_event_short"].size(), 20);
  EXPECT_EQ(player.refused("event/short_score_reward"), "mission_not_complete") << "no points yet";
  player.run([](Call& call) { call.state("player_event_short").set("score", 150).set("token", 200); });
  const int mails = player.document("mailbox")["mails"].size();
  const Json step = player.ask("event/short_score_reward");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(step["player_event_short"]["score_reward"].asInt(), 1);
  EXPECT_EQ(player.document("mailbox")["mails"].size(), mails + 3);
  EXPECT_EQ(player.refused("event/short_score_reward"), "mission_not_complete") << "the second step wants 200";

  const int live = player.document("player_event_short")["contents_id"].asInt();
  EXPECT_EQ(player.refused("event/short_buy", fmt::format("short_event_id={}&shop_id=1&pick_id=0&count=1", live)), "");
  EXPECT_EQ(player.document("player_event_short")["token"].asInt(), 100);
  EXPECT_EQ(player.refused("event/short_trade", fmt::format("short_event_id={}&floor=2&idx=1&pick_id=0", live)),
            "invalid_state")
      << "the second floor is not reached yet";
  EXPECT_EQ(player.refused("event/short_trade", fmt::format("short_event_id={}&floor=1&idx=1&pick_id=0", live)), "")
      << "the game starts on the first floor";
}

TEST_F(SeasonalEvents, TheDailyBoardPaysYesterdaysPlaceOnceAndIsTheSameOnEveryStart) {
  player.run([](Call& call) { call.state("player_event_seasonal").set("score", 300).set("daily_score", 300); });
  const Json today = player.ask("event/ranking_event_seasonal");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(today["reward_rank"].asInt(), 0);
  EXPECT_EQ(today["rank_event_seasonal_daily"].size(), 13);
  const int place = today["rank_event_seasonal_daily_player"]["rank"].asInt();

  SandboxPlayer again({.veteran = false, .now = player.now});
  const Json other = again.ask("event/ranking_event_seasonal");
  EXPECT_EQ(other["rank_event_seasonal_daily"].at(size_t{0})["score"],
            today["rank_event_seasonal_daily"].at(size_t{0})["score"]);

  const int mails = player.document("mailbox")["mails"].size();
  player.now += Day;
  const Json next = player.ask("event/ranking_event_seasonal");
  EXPECT_EQ(next["reward_rank"].asInt(), place);
  EXPECT_EQ(player.document("mailbox")["mails"].size(), mails + 3);
  EXPECT_EQ(next["player_event_seasonal"]["daily_score"].asInt(), 0);
  EXPECT_EQ(player.ask("event/ranking_event_seasonal")["reward_rank"].asInt(), 0) << "once";
}

}  // namespace
