#include <set>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GachaLogic.h"
#include "game/logic/MissionLogic.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/ZUtil.h"

using testing::IsEmpty;
using MissionState = MissionModel::MissionState;
using MissionType = MissionModel::MissionType;
using UI::Type;

namespace {

constexpr int64_t Hour = 3600;
constexpr int Recruit = 103;        // daily: 10 pulls
constexpr int WeeklyRecruit = 303;  // repeat: every 50 pulls

struct MissionPage : testing::Test {
  MissionPage() { driver.start(); }
  ~MissionPage() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// Recruits eleven knights for ten tickets, `times` over, as a player does.
  void recruit(int times) {
    driver.server().run([=](sandbox::Call& call) { call.state("player_resource").set("gacha_ticket", 10 * times); });
    for (int i = 0; i < times; ++i) {
      GachaLogic::pickGacha(1, 11, GachaDataSet::GachaCostType::GachaTicket, {});
      driver.wait(0.5);
    }
  }

  void open() {
    driver.tap("BottomMenu/homeBtn");
    driver.tap("Home/missionBtn");
    driver.expect(Type::Mission);
  }

  drive::Driver driver{{.veteran = true}};
};

MissionState stateOf(int missionId) {
  const auto row = MissionDataSet::GetLimit(missionId);
  return row ? row->state : MissionState::Ready;
}

}  // namespace

TEST_F(MissionPage, APlayedMissionComesFirstAndIsClaimedOnce) {
  recruit(1);
  open();
  EXPECT_TRUE(widget("Mission/tabs/Daily").flag("redDot"));
  EXPECT_EQ(textOf("Mission/scroll/0/titleText"), MissionDataSet::GetMissionName(Recruit));
  EXPECT_EQ(textOf("Mission/scroll/0/countText"), "(10/10)") << "eleven recruits, of which ten count";
  EXPECT_EQ(widget("Mission/scroll/0").number("look"), 1);

  driver.tap("Mission/scroll/0/claimBtn");
  closeRewards(driver);
  EXPECT_EQ(stateOf(Recruit), MissionState::Clear);
  // Claimed missions go last; the list keeps its place.
  EXPECT_EQ(widget("Mission/scroll/0").number("look"), 2);
  EXPECT_EQ(driver.network().sentTo("mission/limit_clear").size(), 1u);
}

TEST_F(MissionPage, ClaimAllTakesEveryClaimableMissionOfTheTabAndOnlyThen) {
  open();
  driver.tap("Mission/allClearBtn");
  EXPECT_TRUE(driver.network().sentTo("mission/limit_all_clear").empty());
  driver.back();

  // A mission under way shows how far it is, as the count and as the bar.
  recruit(1);
  open();
  driver.tap("Mission/tabs/Repeat");
  const auto rows = widget("Mission/scroll").children();
  const auto row = std::ranges::find_if(rows, [](const ui::Node& slot) {
    return slot.isShown() && ui::Text(slot.child("titleText")).get() == MissionDataSet::GetMissionName(WeeklyRecruit);
  });
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(ui::Text(row->child("countText")).get(), "(11/50)");
  EXPECT_FLOAT_EQ(ui::Slider(row->child("progress")).value(), 0.22F);
  driver.back();

  recruit(4);
  open();
  driver.tap("Mission/tabs/Repeat");
  EXPECT_EQ(textOf("Mission/tabTitleText"), "Repeat");
  EXPECT_FALSE(widget("Mission/timeObj").isShown());
  driver.tap("Mission/allClearBtn");
  closeRewards(driver);
  EXPECT_EQ(MissionDataSet::GetRepeat(WeeklyRecruit)->clear_count, 1);
  EXPECT_FALSE(MissionDataSet::CanClearRepeat());

  driver.tap("Mission/tabs/Daily");
  driver.tap("Mission/allClearBtn");
  closeRewards(driver);
  EXPECT_EQ(stateOf(Recruit), MissionState::Clear);
  EXPECT_FALSE(MissionDataSet::CanClearDaily());

  driver.tap("Mission/tabs/Achievement");
  EXPECT_FALSE(widget("Mission/allClearBtn").isShown());
}

TEST_F(MissionPage, TheDailyResetRenewsAnOpenPage) {
  recruit(1);
  open();
  driver.tap("Mission/allClearBtn");
  driver.back();
  ASSERT_EQ(stateOf(Recruit), MissionState::Clear);
  const int64_t reset = MissionDataSet::playerMissionManager()->daily_refresh_at;

  driver.suspend(static_cast<double>(reset - driver.trueTime() - 3));
  driver.wait(6);
  EXPECT_EQ(MissionDataSet::playerMissionManager()->daily_refresh_at, reset + 24 * Hour);
  EXPECT_EQ(stateOf(Recruit), MissionState::Ready);
  EXPECT_FALSE(widget("Mission/allClearBtn").flag("available"));
  // The new day's countdown runs again.
  EXPECT_THAT(textOf("Mission/timeText"), testing::StartsWith("23:59"));
}

// Each tab's red dot is its own: it marks the tabs whose rows hold a mission to claim, and only those.
TEST_F(MissionPage, EachTabIsMarkedByItsOwnRowsToClaim) {
  recruit(1);
  open();
  std::set<bool> seen;
  for (const auto* tab : {"Daily", "Weekly", "Repeat", "Achievement"}) {
    driver.tap(fmt::format("Mission/tabs/{}", tab));
    const auto rows = filtered(widget("Mission/scroll").children(), &ui::Node::isShown);
    const bool hasClaim = std::ranges::any_of(rows, [](const ui::Node& row) { return row.number("look") == 1; });
    EXPECT_EQ(widget(fmt::format("Mission/tabs/{}", tab)).flag("redDot"), hasClaim) << tab;
    seen.insert(hasClaim);
  }
  EXPECT_EQ(seen.size(), 2u) << "a tab with a mission to claim and one without";
}

// Each timed tab counts down to its own renewal, the day's in hours and the week's in days, and the others show none.
TEST_F(MissionPage, EachTimedTabCountsDownToItsOwnRenewal) {
  constexpr int64_t Left = 3 * Hour + 4 * 60 + 5;
  int64_t day = 0;
  driver.server().run([&](sandbox::Call& call) {
    day = call.now() + Left;
    call.state("mission_manager").set("daily_refresh_at", day).set("weekly_refresh_at", day + 2 * 24 * Hour);
  });
  open();
  ASSERT_EQ(MissionDataSet::playerMissionManager()->daily_refresh_at, day);
  for (const auto& [tab, countdown] : {std::pair{"Daily", "03:04:0"}, std::pair{"Weekly", "2d 03:04:0"}}) {
    driver.tap(fmt::format("Mission/tabs/{}", tab));
    EXPECT_THAT(textOf("Mission/timeText"), testing::StartsWith(countdown)) << tab;
  }
  for (const auto* tab : {"Repeat", "Achievement"}) {
    driver.tap(fmt::format("Mission/tabs/{}", tab));
    EXPECT_FALSE(widget("Mission/timeObj").isShown()) << tab;
  }
}

namespace {

/// The shown row of the tab whose title is the mission's name.
ui::Node rowOf(const std::string& title) {
  for (const auto& slot : widget("Mission/scroll").children()) {
    if (slot.isShown() && ui::Text(slot.child("titleText")).get() == title) return slot;
  }
  return {};
}

}  // namespace

// A daily and a weekly mission on one deed each count their own period; an achievement counts towards its current
// step.
TEST_F(MissionPage, EachTabCountsItsOwnPeriodAndAnAchievementShowsItsCurrentStep) {
  MissionDataSet::SetPlayerMissionCount(Json::array(
      {Json::object({{"objective", "ReturnCount"}, {"daily_count", 1}, {"weekly_count", 4}, {"total_count", 9}})}));
  open();
  for (const auto& [tab, missionId, count] : {std::tuple{"Daily", 105, "(1/1)"}, std::tuple{"Weekly", 202, "(4/10)"}}) {
    driver.tap(fmt::format("Mission/tabs/{}", tab));
    const auto row = rowOf(MissionDataSet::GetMissionName(missionId));
    ASSERT_TRUE(row) << tab;
    EXPECT_EQ(ui::Text(row.child("countText")).get(), count) << tab;
  }

  driver.tap("Mission/tabs/Achievement");
  // An achievement with a step after its current one, so that the two cannot be told apart by falling back to the last.
  Ref<AchievementModel> step;
  for (const int missionId : {401, 402, 403}) {
    const auto record = MissionDataSet::GetPlayerAchievement(missionId);
    if (record && MissionDataSet::GetAchievementModel(missionId, record->current_idx + 1))
      step = MissionDataSet::GetAchievementModel(missionId, record->current_idx);
    if (step) break;
  }
  ASSERT_TRUE(step);
  const auto row = rowOf(MissionDataSet::GetAchievementName(step));
  ASSERT_TRUE(row);
  EXPECT_THAT(ui::Text(row.child("countText")).get(),
              testing::EndsWith(fmt::format("/{})", ZUtil::commaNotation(step->objective_value))))
      << "the goal of step " << step->idx;
}

// The bars of the rows under way line up, whatever the length of their counts, "(0/1)" or "(0/50)", so that the list
// reads as one.
TEST_F(MissionPage, TheBarsOfTheRowsUnderWayLineUpWhateverTheirCounts) {
  open();
  const auto rows = filtered(widget("Mission/scroll").children(),
                             [](const ui::Node& row) { return row.isShown() && row.number("look") == 2; });
  std::set<size_t> countLengths;
  std::set<int> barEnds;
  for (const auto& row : rows) {
    countLengths.insert(ui::Text(row.child("countText")).get().size());
    const auto bar = row.child("progress").bounds();
    barEnds.insert(static_cast<int>(std::lround(bar.x + bar.width)));
  }
  ASSERT_GT(countLengths.size(), 1U) << "counts of different lengths";
  EXPECT_EQ(barEnds.size(), 1U);
}

// A feat's step that grants a title besides its reward says so on its row; the rows of other tabs, made from the same
// slots, show none.
TEST_F(MissionPage, AFeatShowsTheTitleThatItsStepGrants) {
  open();
  driver.tap("Mission/tabs/Achievement");
  const auto feat = rowOf("Far Horizons");
  ASSERT_TRUE(feat);
  EXPECT_EQ(ui::Text(feat.child("tagText")).get(), "Title: Cloud Hopper");
  driver.tap("Mission/tabs/Daily");
  for (const auto& slot : widget("Mission/scroll").children()) {
    if (slot.isShown()) EXPECT_FALSE(slot.child("tagText").isShown()) << ui::Text(slot.child("titleText")).get();
  }
}
