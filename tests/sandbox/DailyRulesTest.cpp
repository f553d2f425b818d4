/*
 * Checks the pass, attendance and mail rules by sending requests through a SandboxPlayer and
 * reading what the replies paid. Each case gets its own player, so nothing carries over between
 * cases, and time moves only when a test sets player.now. A request expected to fail goes through
 * refused, which gives the refusal's name, or an empty string when the request was taken. Such a
 * request really runs, so the order of calls within a test matters: a claim that was taken is
 * spent for the checks after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

// The same name serves for the stored document and for the member of a claim's reply that holds
// the track levels.
constexpr auto Seasons = "player_pass_season";

// Changes only the first season in the list and leaves its paid levels alone, so a second call
// raises the score without undoing earlier claims.
void arrangeSeason(SandboxPlayer& player, int score, bool isGold = false) {
  player.run(
      [=](Call& call) { call.state(Seasons).editElements().front().set("score", score).set("is_gold", isGold); });
}

/// What one day's attendance paid, of every kind.
int64_t attended(const Json& reply) {
  // Tickets stay out of the sum; the attendance test checks them on their own.
  int64_t sum = 0;
  for (const auto target : {"Essence", "Cash"}) sum += SandboxPlayer::change(reply, target);
  return sum;
}

// Keeps the order of the mail page, which the ElementsAre checks rely on.
std::vector<int> mailIds(SandboxPlayer& player) {
  std::vector<int> ids;
  const Json box = player.ask("mail/page")["mail_view_list"];
  for (const Json& mail : box.elements()) ids.push_back(mail["id"].asInt());
  return ids;
}

}  // namespace

// A track keeps only its highest level paid, so a claim on a reached level pays it and the unpaid levels before it on
// its track; a level not yet reached, or paid already, pays nothing.
TEST(PassRules, ASeasonLevelsClaimPaysItAndTheUnpaidLevelsBeforeIt) {
  // At most one of essence and cash is above zero, since a claim pays a single track; both at zero
  // mean that the claim must be refused.
  struct Case {
    int score;
    int level;
    bool isGold;
    int paidBefore;  // the track's level claimed first
    int64_t essence;
    int64_t cash;
  };
  // A level takes 100 points; the base track pays 100 essence a level, the gold track 300 cash.
  for (const auto [score, level, isGold, paidBefore, essence, cash] :
       {Case{300, 3, false, 0, 300, 0}, Case{300, 3, false, 2, 100, 0}, Case{299, 3, false, 0, 0, 0},
        Case{299, 2, false, 0, 200, 0}, Case{250, 1, false, 0, 100, 0}, Case{300, 3, true, 1, 0, 600},
        Case{300, 2, false, 3, 0, 0}}) {
    SCOPED_TRACE(fmt::format("score {}, level {}, {} paid before", score, level, paidBefore));
    SandboxPlayer player(false);
    arrangeSeason(player, score, isGold);
    // The paid level is written straight into the state, so the reply holds the tested claim
    // alone. With level 3 claimed and 2 paid before, one level is left: 100 essence. On the gold
    // track with 1 paid before, two are left: 600 cash.
    player.run([&](Call& call) {
      call.state(Seasons).editElements().front().set(isGold ? "gold_level" : "base_level", paidBefore);
    });
    const auto claim = fmt::format("pass_id=1&level={}&is_gold={}", level, isGold ? "True" : "False");
    if (essence + cash == 0) {
      EXPECT_EQ(player.refused("pass/season_clear", claim), "no_reward");
      continue;
    }
    const Json claimed = player.ask("pass/season_clear", claim);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(SandboxPlayer::change(claimed, "Essence"), essence);
    EXPECT_EQ(SandboxPlayer::change(claimed, "Cash"), cash);
    // The track moves to the level claimed, not the level reached: a score of 250 with level 1
    // claimed leaves it at 1.
    EXPECT_EQ(claimed[Seasons][isGold ? "gold_level" : "base_level"].asInt(), level);
    EXPECT_EQ(claimed[Seasons][isGold ? "base_level" : "gold_level"].asInt(), 0) << "the other track is untouched";
    EXPECT_EQ(player.refused("pass/season_clear", claim), "no_reward") << "a level pays once";
  }
}

TEST(PassRules, NothingIsPaidBelowTheFirstLevelOrOnAGoldTrackNotBought) {
  SandboxPlayer player(false);
  arrangeSeason(player, 99);
  EXPECT_EQ(player.refused("pass/season_all_clear", "pass_id=1"), "no_reward");
  // One point more than before reaches level 1, so the gold refusal that follows comes from the
  // track not being bought, not from the score.
  arrangeSeason(player, 100);
  EXPECT_EQ(player.refused("pass/season_clear", "pass_id=1&level=1&is_gold=True"), "no_reward");
  const Json all = player.ask("pass/season_all_clear", "pass_id=1");
  EXPECT_EQ(SandboxPlayer::change(all, "Essence"), 100);
  EXPECT_EQ(SandboxPlayer::change(all, "Cash"), 0);
}

TEST(PassRules, EachWeekStartsAFreshSeason) {
  SandboxPlayer player(false);
  arrangeSeason(player, 250);
  // The season ends, in the event list as in its scores, at the week's turn.
  constexpr int64_t Turn = SandboxPlayer::Monday + 7 * SandboxPlayer::Day + 12 * SandboxPlayer::Hour;
  // Stays 0 if no season pass is listed, which fails the check below.
  int64_t ends = 0;
  for (const Json& event : player.ask("event/event_list")["event"].elements()) {
    if (event["type"].text("") == "SeasonPass") ends = event["end_at"].asLong();
  }
  EXPECT_EQ(ends, Turn);
  player.now = Turn - 1;
  EXPECT_EQ(player.ask("pass/season_page")["player_season_pass_list"].at(0)["score"].asInt(), 250);
  player.now = Turn;
  EXPECT_EQ(player.ask("pass/season_page")["player_season_pass_list"].at(0)["score"].asInt(), 0);
}

TEST(AttendanceRules, TheFirstWeekPaysADayADayAndThenTheWeeklyBoardStartsOverEachWeek) {
  SandboxPlayer player(false);
  // Day n of a board pays 50 * n, and its last day a bonus of five tickets.
  for (int day = 1; day <= 16; ++day) {
    const Json page = player.ask("attendance/page");
    const int board = day <= 7 ? 1 : 2;
    // Day 8 gives 1, day 14 gives 7 and day 15 gives 1 again, so sixteen days cover the weekly
    // board's restart.
    const int index = day <= 7 ? day : (day - 8) % 7 + 1;
    EXPECT_TRUE(page["is_processed"].asBool()) << "day " << day;
    EXPECT_EQ(attended(page), 50 * index) << "day " << day;
    EXPECT_EQ(SandboxPlayer::change(page, "GachaTicket"), index == 7 ? 5 : 0) << "day " << day;
    const Json* row = sandbox::findRow(page["player_attendance"], "attendance_id", board);
    ASSERT_TRUE(row) << "day " << day;
    EXPECT_EQ((*row)["cur_idx"].asInt(), index) << "day " << day;
    EXPECT_TRUE((*row)["is_processed"].asBool()) << "day " << day;

    // 22 hours later it is still the same game day; the 2 hours added at the end of the loop cross
    // its turn and complete 24, so each pass starts at the same hour.
    player.now += 22 * SandboxPlayer::Hour;
    const Json again = player.ask("attendance/page");
    EXPECT_FALSE(again["is_processed"].asBool()) << "once a game day, day " << day;
    EXPECT_EQ(attended(again), 0) << "day " << day;
    player.now += 2 * SandboxPlayer::Hour;
  }
}

TEST(MailRules, ALetterGoesAtItsHourAndAGiftIsReceivedOnce) {
  SandboxPlayer player(false);
  // The fifth letter of a new captain's welcome keeps its 200 essence for ninety minutes.
  player.now += 90 * 60 - 1;
  EXPECT_THAT(mailIds(player), testing::Contains(5));
  player.now += 1;
  EXPECT_THAT(mailIds(player), testing::Not(testing::Contains(5)));
  // An expired letter is refused in the same way as one already received.
  EXPECT_EQ(player.refused("mail/receive", "mail_id=5"), "no_receive_mail");

  const Json received = player.ask("mail/receive", "mail_id=1");
  EXPECT_EQ(SandboxPlayer::change(received, "Cash"), 500);
  EXPECT_EQ(player.refused("mail/receive", "mail_id=1"), "no_receive_mail");
  EXPECT_EQ(player.refused("mail/receive", "mail_id=2"), "no_receive_mail") << "a notice has no gift";
  EXPECT_EQ(player.refused("mail/receive_pick", "mail_id=4"), "bad_request") << "a choice needs its pick";
}

TEST(MailRules, ReceivingAllLeavesTheChoiceAndTheNoticesAndOnlyANoticeIsDeleted) {
  SandboxPlayer player(false);
  EXPECT_EQ(player.refused("mail/delete", "mail_id=1"), "mail_has_reward");
  player.now += SandboxPlayer::Day;  // past the two letters that expire within a day, one of them a random crate
  ASSERT_THAT(mailIds(player), testing::ElementsAre(1, 2, 3, 4));
  // Letters 1 and 3 are taken; the notice and the choice stay, and a second call is refused
  // although they are still in the box.
  const Json all = player.ask("mail/receive_all");
  EXPECT_EQ(SandboxPlayer::change(all, "Cash"), 500);
  EXPECT_EQ(SandboxPlayer::change(all, "GachaTicket"), 5);
  EXPECT_THAT(mailIds(player), testing::ElementsAre(2, 4));
  EXPECT_EQ(player.refused("mail/receive_all"), "no_receive_mail");
  EXPECT_EQ(player.refused("mail/delete", "mail_id=2"), "");
  EXPECT_THAT(mailIds(player), testing::ElementsAre(4));
}

TEST(MailRules, AnAdLetterComesOnceAnHour) {
  SandboxPlayer player(false);
  EXPECT_EQ(SandboxPlayer::change(player.ask("adv_contents/adv_mail"), "Cash"), 50);
  player.now += 3599;
  EXPECT_EQ(player.refused("adv_contents/adv_mail"), "ad_cooldown");
  player.now += 1;
  // Taken 3600 seconds after the first letter, so the refused try a second earlier did not restart
  // the wait.
  EXPECT_EQ(player.refused("adv_contents/adv_mail"), "");
}
