#include "base/Containers.h"
#include "drive/Driver.h"
#include "game/data/idle_reward/IdleReward.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct VoyageLog : testing::Test {
  VoyageLog() {
    UIManager::onToast().add([this](const std::string& text) { lastToast = text; });
    driver.start();
    driver.wait(2);
  }
  ~VoyageLog() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// Dates the last claim so many seconds back, at the start of a second, so that a tap lands in the same second.
  static void claimedAgo(int64_t seconds) {
    const int64_t second = TimeControl::getCurrentServerTime();
    while (TimeControl::getCurrentServerTime() == second) stepFrames();
    IdleRewardDataSet::playerIdleRewardBase()->reward_at = TimeControl::getCurrentServerTime() - seconds;
    MM::pub(MM::Key::IdleRewardGetBase);
  }
  static std::string preview(std::string_view slot) {
    return textOf(fmt::format("PopupIdleRewardBase/preview/{}/amountText", slot));
  }

  drive::Driver driver{{.veteran = true}};
  std::string lastToast;
};

// The log fills up to its maximum and no further: the clock says so from the very second it is full, and what it
// shows to claim is the maximum's worth.
TEST_F(VoyageLog, TheClockStopsAtTheMaximumToTheSecond) {
  const int64_t maximum = IdleRewardDataSet::MaxRewardTime();
  const std::string max = " " + Locale::get("COMMON.MAX");
  driver.tap("EnumInfo/voyageLogBtn");
  driver.expect(Type::PopupIdleRewardBase);

  const struct {
    int64_t elapsed;
    std::string text;
  } cases[] = {{maximum - 1, TimeControl::getSecondsToStr(maximum - 1)},
               {maximum, TimeControl::getSecondsToStr(maximum) + max},
               {maximum + 1, TimeControl::getSecondsToStr(maximum) + max},
               {10 * maximum, TimeControl::getSecondsToStr(maximum) + max}};
  std::vector<std::string> previews;
  for (const auto& [elapsed, text] : cases) {
    claimedAgo(elapsed);
    EXPECT_EQ(textOf("PopupIdleRewardBase/timeText"), text) << elapsed;
    previews.push_back(preview("magiciteSlot") + " " + preview("essenceSlot") + " " + preview("manaSlot"));
  }
  EXPECT_NE(previews[0], previews[1]);
  EXPECT_EQ(previews[1], previews[2]);
  EXPECT_EQ(previews[1], previews[3]);
}

// The least that may be claimed is claimed at exactly its seconds; a second short, the player is told and nothing
// goes out.
TEST_F(VoyageLog, TheLeastClaimIsTakenAtItsSecondAndRefusedOneShort) {
  const int64_t least = IdleRewardDataSet::GetConstModel()->base_min_limit_time;
  driver.tap("EnumInfo/voyageLogBtn");
  const auto claims = [&] { return countOf(driver.network().sentTo("idle_reward/base_reward")); };

  claimedAgo(least - 1);
  driver.tap("PopupIdleRewardBase/getBtn");
  EXPECT_EQ(lastToast, Locale::get("SERVER_idle_reward_min_limit_time"));
  EXPECT_EQ(claims(), 0);

  lastToast.clear();
  claimedAgo(least);
  driver.tap("PopupIdleRewardBase/getBtn");
  driver.expect(Type::RewardList);
  EXPECT_NE(lastToast, Locale::get("SERVER_idle_reward_min_limit_time"));
  EXPECT_EQ(claims(), 1);
}

// An absence as long as the longest that is paid says so; one second shorter does not.
TEST_F(VoyageLog, AnAbsenceSaysMaxOnlyAtTheLongestPaid) {
  const int64_t longest = IdleRewardDataSet::GetConstModel()->offline_max_time;
  for (const int64_t seconds : {longest - 1, longest}) {
    const auto absence = makeRef<OfflineRewardData>();
    absence->offline_time = seconds;
    absence->mana_reward = 100;
    UIManager::show(Type::PopupIdleRewardOffline, {{"sample", absence}});
    stepFrames();
    EXPECT_EQ(textOf("PopupIdleRewardOffline/timeText/valueText"),
              TimeControl::getSecondsToStr(seconds) + (seconds == longest ? " " + Locale::get("COMMON.MAX") : ""));
    UIManager::hide(Type::PopupIdleRewardOffline);
    stepFrames();
  }
}

// The quick haul's counter reads every count from a full day's ads to none; an ad is refused only when none is left,
// and the two-hour items only when there are none.
TEST_F(VoyageLog, TheQuickHaulRefusesOnlyWhenNothingIsLeft) {
  const int perDay = IdleRewardDataSet::GetConstModel()->base_adv_count;
  // A reply replaces the record, so it is looked up each time.
  const auto base = [] { return IdleRewardDataSet::playerIdleRewardBase(); };
  const auto reopen = [] {
    UIManager::hide(Type::PopupIdleRewardBaseGetNow);
    stepFrames(2);
    UIManager::show(Type::PopupIdleRewardBaseGetNow);
    stepFrames();
  };
  base()->adv_refresh_tick_at = 0;
  for (const int used : {0, 1, perDay - 1, perDay}) {
    base()->adv_count = used;
    reopen();
    EXPECT_EQ(textOf("PopupIdleRewardBaseGetNow/advCountText"), fmt::format("{}/{}", perDay - used, perDay));
  }
  driver.tap("PopupIdleRewardBaseGetNow/advGetBtn");
  EXPECT_EQ(std::exchange(lastToast, ""), Locale::get("SERVER_lack_idle_reward_count"));
  EXPECT_FALSE(UIManager::isActive(Type::StandIn)) << "no ad is shown";

  base()->adv_count = perDay - 1;
  reopen();
  driver.tap("PopupIdleRewardBaseGetNow/advGetBtn");
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(countOf(driver.network().sentTo("idle_reward/base_reward_adv")), 1);
  UIManager::hide(Type::RewardList);
  UIManager::hide(Type::EventStamp);
  stepFrames(2);

  for (const int items : {0, 1}) {
    base()->two_hours_item_count = items;
    reopen();
    lastToast.clear();
    driver.tap("PopupIdleRewardBaseGetNow/getBtn");
    EXPECT_EQ(lastToast == Locale::get("SERVER_lack_count"), items == 0) << items;
    EXPECT_EQ(UIManager::isActive(Type::MultiPay), items > 0) << items;
  }
}

// The ad's cooldown counts down in minutes and seconds to the nearest second, so that it never reads zero while it
// refuses; it refuses to its last second and is gone at its end.
TEST_F(VoyageLog, TheAdCooldownCountsDownToItsEnd) {
  IdleRewardDataSet::playerIdleRewardBase()->adv_count = 0;
  claimedAgo(0);  // to the start of a second
  IdleRewardDataSet::playerIdleRewardBase()->adv_refresh_tick_at = TimeControl::getCurrentServerTime() + 125;
  UIManager::show(Type::PopupIdleRewardBaseGetNow);
  driver.wait(0.6);
  EXPECT_EQ(textOf("PopupIdleRewardBaseGetNow/advTickText"), "02:05");
  driver.wait(124);
  EXPECT_EQ(textOf("PopupIdleRewardBaseGetNow/advTickText"), "00:01");
  driver.tap("PopupIdleRewardBaseGetNow/advGetBtn");
  EXPECT_EQ(std::exchange(lastToast, ""), Locale::get("SERVER_ad_cooldown"));
  EXPECT_FALSE(UIManager::isActive(Type::StandIn));
  driver.wait(1);
  EXPECT_EQ(textOf("PopupIdleRewardBaseGetNow/advTickText"), "");
  driver.tap("PopupIdleRewardBaseGetNow/advGetBtn");
  EXPECT_TRUE(UIManager::isActive(Type::StandIn));
}

}  // namespace
