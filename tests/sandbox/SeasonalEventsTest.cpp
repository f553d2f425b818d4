/*
 * Checks the seasonal festival, the short event and the daily ranking board through the requests
 * that a game client would send. Each test gets a player of its own from the fixture, prepares
 * counters or scores directly with player.run, then sends requests and reads the replies or the
 * stored documents. Time is an input too: a test moves player.now, and the next request sees the
 * new day or the new event. A request's refusal is a word, and an empty one means that it was
 * accepted, so player.refusal has to be read before another request is sent.
 */
#include <gtest/gtest.h>

#include "sandbox/core/Call.h"
#include "support/SandboxPlayer.h"

using namespace sandbox;

namespace {

constexpr int64_t Day = SandboxPlayer::Day;

/// A new player on the second day of a seasonal and a short event.
struct SeasonalEvents : testing::Test {
  /// The running festival's mission at this place of its list, from 1: each festival numbers its own.
  Json missionAt(int place) {
    // Asks the page again at each call, so the answer follows the clock and the counters as they
    // stand now. A place past the end of the list gives an empty value instead of a failure.
    const Json list = player.ask("mission/event_page")["mission_event_seasonal_list"];
    return place <= list.size() ? list.at(static_cast<size_t>(place - 1)) : Json();
  }
  std::string missionState(int place) {
    // The empty value for a place past the end tests false here and becomes "none", which tells a
    // mission that is not listed from one that is merely not done.
    const Json mission = missionAt(place);
    return mission ? mission["state"].text() : "none";
  }
  // The id has to be looked up, since a place keeps its number from one festival to the next while
  // the id behind it belongs to the festival. As an argument this is evaluated first, so its page
  // request is over before the claim is sent, and the refusal read afterwards is the claim's.
  std::string claimOf(int place) { return "mission_id=" + std::to_string(missionAt(place)["mission_id"].asInt()); }

  // Tuesday at 13:00, one hour after the game day has turned at noon. Tests that add whole days
  // therefore land at 13:00 too, well inside the next game day.
  SandboxPlayer player{{.veteran = false, .now = SandboxPlayer::Monday + Day + 13 * SandboxPlayer::Hour}};
};

TEST_F(SeasonalEvents, MissionsCountOnlyDuringTheirEventAndStartOverWithTheNextOne) {
  // Four recruits fall one short of the daily mission's five; the single one counted next
  // completes it.
  player.run([](Call& call) { call.count("GachaCount", 4); });
  EXPECT_EQ(missionState(2), "Ready");
  player.run([](Call& call) { call.count("GachaCount"); });
  EXPECT_EQ(missionState(2), "CanClear");

  const Json claim = player.ask("mission/seasonal_event_mission_clear", claimOf(2));
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(claim["player_mission_event_seasonal"]["state"].text(), "Clear");
  EXPECT_EQ(claim["player_event_seasonal"]["token"].asInt(), 100);
  EXPECT_EQ(claim["player_event_seasonal"]["mission_achieve_count"].asInt(), 1);
  // The claim's 100 tokens add 100 points to the mission's own 50, hence 150.
  EXPECT_EQ(claim["player_event_seasonal"]["score"].asInt(), 150) << "50 for the daily mission, 1 a token";
  EXPECT_EQ(player.refused("mission/seasonal_event_mission_clear", claimOf(2)), "mission_not_complete")
      << "a daily mission pays once a day";

  // The repeat mission counts the same recruits towards twenty.
  player.run([](Call& call) { call.count("GachaCount", 15); });
  // 4 + 1 + 15 = 20: claiming the daily mission took nothing from the count that the repeat
  // mission reads.
  EXPECT_EQ(missionState(5), "CanClear");
  // This path takes no mission id: it claims the completed repeat mission by itself, whose next
  // goal then lies 20 recruits further on.
  EXPECT_EQ(player.refused("event/seasonal_mission_all_clear"), "");
  EXPECT_EQ(missionState(5), "Ready") << "the next claim wants forty";

  player.now += Day;
  EXPECT_EQ(missionState(2), "Ready") << "a new day starts the daily missions over";
  // Seven days after the start in all, which is Tuesday of the following week and so inside the
  // next festival.
  player.now += 6 * Day;
  // Ready alone would not prove a fresh start, because 20 recruits carried over would also fall
  // short of forty. The counter is therefore read as well.
  EXPECT_EQ(missionState(5), "Ready");
  const Json page = player.ask("mission/event_page");
  const Json* counter = findRow(page["mission_count_list"], "objective", "SSEventGachaCount");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)["total_count"].asInt(), 0) << "the next event counts from nothing";
  EXPECT_EQ(player.document("player_event_seasonal")["mission_achieve_count"].asInt(0), 0);
}

// Nine points reach slot 3 but not slot 4. One claim for slot 3 pays slots 1 to 3 together, so the
// reply starts at slot 1 and the paid count becomes 3. A slot already paid is refused with the
// same word as one not yet reached.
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
  // 150 points lie between the first step and the second, which wants 200, so exactly one claim
  // can succeed.
  player.run([](Call& call) { call.state("player_event_short").set("score", 150).set("token", 200); });
  const int mails = player.document("mailbox")["mails"].size();
  const Json step = player.ask("event/short_score_reward");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(step["player_event_short"]["score_reward"].asInt(), 1);
  // The one step arrives as three separate letters.
  EXPECT_EQ(player.document("mailbox")["mails"].size(), mails + 3);
  EXPECT_EQ(player.refused("event/short_score_reward"), "mission_not_complete") << "the second step wants 200";

  // The shop requests name the event they are for, so the id of the running one is read from the
  // player's state.
  const int live = player.document("player_event_short")["contents_id"].asInt();
  EXPECT_EQ(player.refused("event/short_buy", fmt::format("short_event_id={}&shop_id=1&pick_id=0&count=1", live)), "");
  // One purchase took 100 of the 200 tokens.
  EXPECT_EQ(player.document("player_event_short")["token"].asInt(), 100);
  EXPECT_EQ(player.refused("event/short_trade", fmt::format("short_event_id={}&floor=2&idx=1&pick_id=0", live)),
            "invalid_state")
      << "the second floor is not reached yet";
  EXPECT_EQ(player.refused("event/short_trade", fmt::format("short_event_id={}&floor=1&idx=1&pick_id=0", live)), "")
      << "the game starts on the first floor";
}

// The player's place is noted on the first day and must come back as reward_rank on the next.
// Asking for the board is itself what pays: the first request of the new day sends the letters and
// clears the daily score, and the second finds nothing left to pay.
TEST_F(SeasonalEvents, TheDailyBoardPaysYesterdaysPlaceOnceAndIsTheSameOnEveryStart) {
  player.run([](Call& call) { call.state("player_event_seasonal").set("score", 300).set("daily_score", 300); });
  const Json today = player.ask("event/ranking_event_seasonal");
  ASSERT_EQ(player.refusal, "");
  // Zero stands for no reward: the 300 points belong to the day still running.
  EXPECT_EQ(today["reward_rank"].asInt(), 0);
  EXPECT_EQ(today["rank_event_seasonal_daily"].size(), 13);
  const int place = today["rank_event_seasonal_daily_player"]["rank"].asInt();

  // A second player without any score, at the same moment. It must be made before the clock moves
  // on, since the leading scores are compared for one and the same day.
  SandboxPlayer again({.veteran = false, .now = player.now});
  const Json other = again.ask("event/ranking_event_seasonal");
  EXPECT_EQ(other["rank_event_seasonal_daily"].at(size_t{0})["score"],
            today["rank_event_seasonal_daily"].at(size_t{0})["score"]);

  // Counted before the day changes, so that the difference is the ranking's reward alone.
  const int mails = player.document("mailbox")["mails"].size();
  player.now += Day;
  const Json next = player.ask("event/ranking_event_seasonal");
  EXPECT_EQ(next["reward_rank"].asInt(), place);
  EXPECT_EQ(player.document("mailbox")["mails"].size(), mails + 3);
  EXPECT_EQ(next["player_event_seasonal"]["daily_score"].asInt(), 0);
  EXPECT_EQ(player.ask("event/ranking_event_seasonal")["reward_rank"].asInt(), 0) << "once";
}

// The returns' missions: the daily one (3) wants one return, the repeat one (6) five more for each claim. A daily claim
// scores fifty, a repeat one twenty.
TEST_F(SeasonalEvents, ARepeatMissionPaysAtEachWholeGoalAndAClaimScoresByItsKind) {
  const auto score = [&] { return player.document("player_event_seasonal")["score"].asLong(0); };
  const auto returns = [&](int count) { player.run([=](Call& call) { call.count("ReturnCount", count); }); };
  returns(4);
  EXPECT_EQ(missionState(6), "Ready");
  // Taken just before each claim, so that the difference holds that claim's score and nothing
  // earlier.
  int64_t before = score();
  ASSERT_EQ(player.refused("mission/seasonal_event_mission_clear", claimOf(3)), "");
  EXPECT_EQ(score() - before, 50) << "a daily mission";
  returns(1);
  EXPECT_EQ(missionState(6), "CanClear");
  before = score();
  ASSERT_EQ(player.refused("mission/seasonal_event_mission_clear", claimOf(6)), "");
  EXPECT_EQ(score() - before, 20) << "a repeat mission";
  returns(4);
  EXPECT_EQ(missionState(6), "Ready") << "nine of ten";
  returns(1);
  EXPECT_EQ(missionState(6), "CanClear");
}

// After slots claimed, the next claim pays from the first slot not yet paid: slot 4 alone, at its twelve points. It
// pays into the mailbox, since the client applies no rewards from the claim's reply.
TEST_F(SeasonalEvents, TheTrackPaysEachSlotOnceIntoTheMailbox) {
  player.run([](Call& call) { call.state("player_event_seasonal").set("mission_achieve_count", 12); });
  ASSERT_EQ(player.refused("event/get_seasonal_achieve_reward", "slot_id=3"), "");
  // Counted after slots 1 to 3 were paid, which leaves only slot 4's letter in the difference. The
  // old size is also the index of the first letter added.
  const size_t mails = player.document("mailbox")["mails"].size();
  const Json paid = player.ask("event/get_seasonal_achieve_reward", "slot_id=4");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(paid["start_reward_slot_id"].asInt(), 4);
  EXPECT_EQ(SandboxPlayer::change(paid, "GachaTicket"), 0) << "nothing paid into the balance";
  EXPECT_TRUE(paid["mail_is_exist"].asBool());
  const Json letters = player.document("mailbox")["mails"];
  ASSERT_EQ(static_cast<size_t>(letters.size()), mails + 1);
  EXPECT_EQ(letters.at(mails)["reward_target"].text(), "GachaTicket");
  EXPECT_EQ(letters.at(mails)["reward_amount"].text(), "4") << "the fourth slot's tickets only";
}

// The short event's missions of a day open on that day of the event, from its first second: the third day's on the
// third, which starts two whole days after the event.
TEST_F(SeasonalEvents, TheShortEventsMissionsOpenOnTheirOwnDayFromItsFirstSecond) {
  // Wednesday at 00:00. The short event's days turn at midnight, unlike the ranking board's, which
  // turn at noon.
  constexpr int64_t ThirdDay = SandboxPlayer::Monday + 2 * Day;
  player.ask("event/short_event_page");
  // Set once, before the first claim. Between the refusals for day 3 and its acceptance only the
  // clock changes, so it is the day that held the mission back.
  player.run([](Call& call) { call.state("player_event_short").edit("counts").set("Attendance", 3); });
  const std::string live = fmt::format("id={}", player.document("player_event_short")["contents_id"].asInt());
  EXPECT_EQ(player.refused("mission/short_event_mission_clear", live + "&day=2&idx=1"), "") << "today's";
  EXPECT_EQ(player.refused("mission/short_event_mission_clear", live + "&day=3&idx=1"), "mission_not_complete");
  player.now = ThirdDay - 1;
  EXPECT_EQ(player.refused("mission/short_event_mission_clear", live + "&day=3&idx=1"), "mission_not_complete");
  player.now = ThirdDay;
  EXPECT_EQ(player.refused("mission/short_event_mission_clear", live + "&day=3&idx=1"), "");
}

// The market's sixth floor is its last: taking its three trades leaves the player there.
TEST_F(SeasonalEvents, TheMarketsLastFloorOpensNoOther) {
  player.ask("event/short_event_page");
  // Starts on the last floor with tokens to spare, so that no price can stop one of the three
  // trades.
  player.run([](Call& call) { call.state("player_event_short").set("floor", 6).set("token", 10'000); });
  const int live = player.document("player_event_short")["contents_id"].asInt();
  for (int idx = 1; idx <= 3; ++idx) {
    ASSERT_EQ(player.refused("event/short_trade", fmt::format("short_event_id={}&floor=6&idx={}&pick_id=0", live, idx)),
              "")
        << idx;
  }
  EXPECT_EQ(player.document("player_event_short")["floor"].asInt(), 6);
}

// The day's best score, even one tied with the best rival's, takes the first place and its share; a day without a
// score pays nothing.
TEST_F(SeasonalEvents, ATieWithTheBestRivalTakesTheFirstPlaceAndNoScoreTakesNone) {
  // Adds up the Cash in the letters from index "from" onwards. Amounts are stored as text and need
  // converting, and letters with other rewards are passed over.
  const auto cashMailed = [&](size_t from) {
    const Json mails = player.document("mailbox")["mails"];
    int64_t cash = 0;
    for (size_t i = from; i < static_cast<size_t>(mails.size()); ++i) {
      if (mails.at(i)["reward_target"].text() == "Cash") cash += std::stoll(mails.at(i)["reward_amount"].text());
    }
    return cash;
  };
  const Json board = player.ask("event/ranking_event_seasonal");
  int64_t best = 0;
  // The best score is read from the board rather than written down, so the tie holds whatever the
  // rivals score that day.
  for (const Json& row : board["rank_event_seasonal_daily"].elements()) best = std::max(best, row["score"].asLong());
  player.run([=](Call& call) { call.state("player_event_seasonal").set("daily_score", best); });
  size_t mails = player.document("mailbox")["mails"].size();
  player.now += Day;
  EXPECT_EQ(player.ask("event/ranking_event_seasonal")["reward_rank"].asInt(), 1);
  EXPECT_EQ(cashMailed(mails), 250) << "the first place's five shares";

  mails = player.document("mailbox")["mails"].size();
  player.now += Day;
  // No score was set on this second day, so there is neither a place nor a letter.
  EXPECT_EQ(player.ask("event/ranking_event_seasonal")["reward_rank"].asInt(), 0);
  EXPECT_EQ(player.document("mailbox")["mails"].size(), mails);
}

// The boards follow the game day, which turns at noon, and the whole board stops with the event's last day.
TEST_F(SeasonalEvents, TheBoardsTurnWithTheGameDayAndStopWithTheEvent) {
  // Moves the clock to the given moment and returns the daily board first and the whole event's
  // board second.
  const auto boards = [&](int64_t at) {
    player.now = at;
    const Json reply = player.ask("event/ranking_event_seasonal");
    EXPECT_EQ(player.refusal, "");
    return std::pair(reply["rank_event_seasonal_daily"], reply["rank_event_seasonal_all"]);
  };
  constexpr int64_t Hour = SandboxPlayer::Hour;
  constexpr int64_t Wednesday = SandboxPlayer::Monday + 2 * Day;
  // Tuesday at 13:00, an hour into the game day that lasts until Wednesday noon.
  const auto tuesday = boards(Wednesday - 11 * Hour);
  EXPECT_EQ(boards(Wednesday + 12 * Hour - 1).first, tuesday.first) << "the last second of Tuesday's game day";
  EXPECT_NE(boards(Wednesday + 12 * Hour).first, tuesday.first);
  // The event runs to Sunday's first second; its last game day is Saturday's.
  constexpr int64_t Sunday = SandboxPlayer::Monday + 6 * Day;
  const auto last = boards(Sunday - Hour);
  // Sunday at 13:00 is past both the event's end and another noon, at which a board still running
  // would have moved on.
  EXPECT_EQ(boards(Sunday + 13 * Hour).second, last.second);
}

}  // namespace
