#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

/// Sets one objective's counts of the day, the week and all time.
void arrangeCount(SandboxPlayer& player, std::string_view objective, int daily, int weekly, int total) {
  player.ask("player/main");  // after the day's restart
  player.run([=](Call& call) {
    call.state("mission_count_list") = Json::array({Json::object(
        {{"objective", objective}, {"daily_count", daily}, {"weekly_count", weekly}, {"total_count", total}})});
  });
}

}  // namespace

TEST(MissionRules, ADailyMissionPaysOnceItsDaysCountReachesTheGoalAndAgainTheNextDay) {
  struct Case {
    int daily;
    std::string_view refusal;
  };
  // Mission 102 asks for ten knight level-ups a day, and pays 100 cash.
  for (const auto& [daily, refusal] : {Case{9, "mission_not_complete"}, Case{10, ""}}) {
    SandboxPlayer player(false);
    arrangeCount(player, "KnightLevelUpCount", daily, 100, 100);
    EXPECT_EQ(player.refused("mission/limit_clear", "mission_id=102"), refusal) << daily;
  }
  SandboxPlayer player(false);
  arrangeCount(player, "KnightLevelUpCount", 10, 10, 10);
  EXPECT_EQ(SandboxPlayer::change(player.ask("mission/limit_clear", "mission_id=102"), "Cash"), 100);
  EXPECT_EQ(player.refused("mission/limit_clear", "mission_id=102"), "mission_not_complete");
  EXPECT_EQ(player.refused("mission/limit_clear", "mission_id=301"), "bad_request") << "not a daily one";
  player.now += SandboxPlayer::Day;
  arrangeCount(player, "KnightLevelUpCount", 10, 20, 20);
  EXPECT_EQ(player.refused("mission/limit_clear", "mission_id=102"), "");
}

TEST(MissionRules, AWeeklyMissionCountsTheDaysOfItsWeekOnly) {
  // Mission 201 pays five gacha tickets for five game days attended in a week; the account opens on a Monday.
  SandboxPlayer player(false);
  for (int day = 1; day <= 4; ++day) {
    player.ask("player/main");
    EXPECT_EQ(player.refused("mission/limit_clear", "mission_id=201"), "mission_not_complete") << "day " << day;
    player.now += SandboxPlayer::Day;
  }
  EXPECT_EQ(SandboxPlayer::change(player.ask("mission/limit_clear", "mission_id=201"), "GachaTicket"), 5);

  SandboxPlayer late(false);
  late.now += 3 * SandboxPlayer::Day;  // Thursday: four days to the next week
  for (int day = 1; day <= 4; ++day) {
    late.ask("player/main");
    late.now += SandboxPlayer::Day;
  }
  late.ask("player/main");
  EXPECT_EQ(late.refused("mission/limit_clear", "mission_id=201"), "mission_not_complete")
      << "five days, but across two weeks";
}

TEST(MissionRules, TheWeeksCountsStartOverAtItsVeryFirstSecond) {
  // The account opens on a Monday afternoon; its next week starts on the Monday after, at noon.
  constexpr int64_t NextWeek = SandboxPlayer::Monday + 7 * SandboxPlayer::Day + 12 * SandboxPlayer::Hour;
  for (const auto [now, weekly] : {std::pair(NextWeek - 1, 5), std::pair(NextWeek, 0)}) {
    SandboxPlayer player(false);
    arrangeCount(player, "KnightLevelUpCount", 5, 5, 5);
    player.now = now;
    player.ask("player/main");
    const Json counts = player.document("mission_count_list");
    const Json* count = sandbox::findRow(counts, "objective", "KnightLevelUpCount");
    ASSERT_TRUE(count);
    EXPECT_EQ((*count)["daily_count"].asInt(), 0) << now - NextWeek << ": a new day either way";
    EXPECT_EQ((*count)["weekly_count"].asInt(), weekly) << now - NextWeek;
  }
}

TEST(MissionRules, ARepeatGoalGrowsWithEachClaimAndAnAchievementStepsThroughItsRows) {
  SandboxPlayer player(false);
  // Mission 301 pays 50 cash for every five elite stages.
  arrangeCount(player, "EliteStageClearCount", 0, 0, 14);
  EXPECT_EQ(SandboxPlayer::change(player.ask("mission/repeat_all_clear"), "Cash"), 100);
  EXPECT_EQ(player.refused("mission/repeat_all_clear"), "mission_not_complete");
  arrangeCount(player, "EliteStageClearCount", 0, 0, 15);
  EXPECT_EQ(SandboxPlayer::change(player.ask("mission/repeat_clear", "mission_id=301"), "Cash"), 50);

  // Mission 401 steps at 100, 500 and 1000 stages, paying 500 cash a step.
  arrangeCount(player, "StageClearBest", 0, 0, 500);
  const Json first = player.ask("mission/achievement_clear", "mission_id=401");
  EXPECT_EQ(SandboxPlayer::change(first, "Cash"), 500);
  EXPECT_EQ(SandboxPlayer::change(first, "Tag"), 1) << "the first step's title";
  EXPECT_EQ(SandboxPlayer::change(player.ask("mission/achievement_clear", "mission_id=401"), "Cash"), 1000);
  EXPECT_EQ(player.refused("mission/achievement_clear", "mission_id=401"), "mission_not_complete");
}

TEST(MissionRules, AGuideStepIsClaimedInItsTurnOnly) {
  SandboxPlayer player(false);
  arrangeCount(player, "StageClearCheck", 10, 10, 10);
  player.run([](Call& call) { call.state("mission_manager").set("guide_id", 1); });
  // Steps 1 and 3 both ask for cleared stages, five and ten.
  EXPECT_EQ(player.refused("mission/guide_clear", "guide_id=3"), "mission_not_complete") << "not yet its turn";
  const Json claimed = player.ask("mission/guide_clear", "guide_id=1");
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(claimed, "Cash"), 100);
  EXPECT_EQ(player.document("mission_manager")["guide_id"].asInt(), 2);
  EXPECT_EQ(player.refused("mission/guide_clear", "guide_id=1"), "mission_not_complete") << "claimed";
}
