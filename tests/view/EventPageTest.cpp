/*
 * Drives the event screens that are reached from the stage or opened directly: the week of
 * missions, the notices, hot time, the boosts, the growth diary and a single banner slot. Each
 * test compares the widgets with the client's data sets, and where it matters with the number of
 * requests sent, which tells a refusal by the client from one by the server. Time is moved by
 * suspending the client, by changing an event's dates in the client, or by editing the player's
 * record on the server before the page is opened. Toasts gather in one list, which tests clear
 * before a tap whose toast they want to see alone.
 */
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/system/Application.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/screens/Event.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/ObjectPool.h"
#include "util/TimeControl.h"
#include "view/event/page/SlotEventBanner.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

using MissionState = MissionModel::MissionState;

struct EventPage : testing::Test {
  EventPage() {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  // Any problem reported during a test fails it here, so a test that provokes failures has to take
  // them off the driver before it ends.
  ~EventPage() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void tapAndWait(std::string_view button, double seconds = 0.5) {
    driver.tap(button);
    driver.wait(seconds);
  }

  /// From the stage's drawer of events.
  void openWeek() {
    // Starts from the stage with its drawer closed. The page is given a further second after it
    // appears, so that its lists can be read at once.
    tapAndWait("StageMain/eventsBtn");
    tapAndWait("StageMain/periodMissionBtn1", 1);
    driver.expect(Type::Event);
    driver.wait(1);
  }

  // Looks the record up afresh on each call, so a check after a claim sees the record as it stands
  // then.
  static Ref<PlayerPeriodMission> mission() { return PeriodMissionDataSet::GetPlayerMission(1); }
  // The day and id must name an existing task, as the result is dereferenced at once. It is
  // returned as a number so that it compares and prints plainly.
  static int stateOf(int day, int id) {
    return static_cast<int>(PeriodMissionDataSet::GetPlayerDetail(1, day, id)->state);
  }

  drive::Driver driver{{.veteran = true}};
  std::vector<std::string> toasts;
};

TEST_F(EventPage, TheWeekListsClaimableTasksFirstAndEachClaimAddsItsScore) {
  openWeek();
  EXPECT_EQ(widget("Event").string("title"), "Welcome") << "the page is headed as its button is named";
  EXPECT_EQ(widget("StageMain/periodMissionBtn1").string("text"), "Welcome");
  int claimable = 0;
  // Counts how many of the three tasks can be claimed now. The scores, texts and row looks
  // expected further down are worked out from this number, so two and three both fit.
  for (const int id : {1, 2, 3}) claimable += stateOf(1, id) == static_cast<int>(MissionState::CanClear);
  // Two are needed at least: one for the single claim and one more for Claim all.
  ASSERT_GE(claimable, 2) << "the veteran has come to the day with summons and stages behind him";
  ASSERT_EQ(mission()->GetCurrentDay(), 1);
  EXPECT_TRUE(widget("Event/daySlots/1/reddotObj").isShown()) << "today's tasks wait";
  // Far past the day's stage, its task reads as reached.
  std::vector<std::string> counts;
  // The order of the rows depends on their states, so all three texts are collected and the
  // stage's task may stand in any of them.
  for (int row = 0; row < 3; ++row) counts.push_back(textOf(fmt::format("Event/detailScroll/{}/countSlider", row)));
  EXPECT_THAT(counts, testing::Contains("40/40"));
  // The true count is above 40, which proves that the "40/40" on the page is cut off at the goal.
  EXPECT_GT(PeriodMissionDataSet::GetPlayerCount(1, MissionModel::Objective::StageClearBest)->count, 40);
  // The looks of a task's row: 0 can be claimed, 1 is in progress, 2 has been claimed.
  EXPECT_EQ(widget("Event/detailScroll/0").number("look"), 0);

  // Each claim's popup names the stars that it added beside its reward.
  const auto starsShown = [] { return textOf("RewardList/noticeText"); };
  tapAndWait("Event/detailScroll/0/getRewardBtn", 1);
  driver.expect(Type::RewardList);
  EXPECT_EQ(starsShown(), Locale::getValue("PERIOD_MISSION.SCORE_GAINED", "10"));
  driver.back();
  driver.wait(0.5);
  // Each task of this day is worth 10, as the sums below rely on.
  EXPECT_EQ(mission()->score, 10);
  EXPECT_EQ(textOf("Event/totalScoreText"), "10");

  EXPECT_TRUE(widget("Event/clearAllBtn").flag("available"));
  tapAndWait("Event/clearAllBtn", 1);
  driver.expect(Type::RewardList);
  // One task is already claimed, so with three claimable this popup names 20 and the total becomes
  // 30.
  EXPECT_EQ(starsShown(), Locale::getValue("PERIOD_MISSION.SCORE_GAINED", std::to_string(10 * (claimable - 1))));
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(mission()->score, 10 * claimable);
  EXPECT_FALSE(widget("Event/clearAllBtn").flag("available")) << "nothing is left to claim today";
  toasts.clear();
  tapAndWait("Event/clearAllBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("MISSION.CANNOT_ALL_RECEIVE")));
  // What is left in progress comes before what was claimed.
  EXPECT_EQ(widget("Event/detailScroll/0").number("look"), claimable == 3 ? 2 : 1);
  // With two claimed the rows read 1, 2, 2 and with three 2, 2, 2, so the last row is a claimed
  // one either way.
  EXPECT_EQ(widget("Event/detailScroll/2").number("look"), 2);
  // A claimed task says so when its button is tapped, and asks nothing of the server.
  const size_t claims = driver.network().sentTo("period_mission/clear_detail").size();
  toasts.clear();
  tapAndWait("Event/detailScroll/2/getRewardBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_mission_already_clear")));
  EXPECT_EQ(driver.network().sentTo("period_mission/clear_detail").size(), claims);
  EXPECT_FALSE(UIManager::isActive(Type::RewardList));

  // Day 3 has not come: its toggle is locked, and its tasks are listed as they stand.
  EXPECT_TRUE(widget("Event/daySlots/3/lockObj").isShown());
  EXPECT_FALSE(widget("Event/daySlots/3/reddotObj").isShown());
  EXPECT_FALSE(widget("Event/dayLockObj").isShown()) << "today is open";
  tapAndWait("Event/daySlots/3");
  EXPECT_EQ(widget("Event/detailScroll/0").number("look"), 1);
  // Both the line under the days and a claim say when the day opens, and the claim asks nothing of the server.
  // The line is written at each second's tick, so it may read a second more than the time now.
  const auto opensIn = [&](int64_t late) {
    // Day 1 begins at start_at, so day 3 opens two whole days later. A value of 1 for late gives
    // the text as it stood one second ago.
    const int64_t opensAt = mission()->start_at + 2 * TimeControl::DAY_SECONDS + late;
    return Locale::getValue("PERIOD_MISSION.DAY_LOCKED", "3",
                            TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, opensAt));
  };
  // More than a day must be left, so that the text compared below has a day in it as well as a
  // time.
  ASSERT_GT(TimeControl::getRemainTime(mission()->start_at + 2 * TimeControl::DAY_SECONDS), TimeControl::DAY_SECONDS);
  EXPECT_TRUE(widget("Event/dayLockObj").isShown());
  EXPECT_THAT(textOf("Event/dayLockText"), testing::AnyOf(opensIn(0), opensIn(1)));
  toasts.clear();
  // A bare tap without the usual wait: the toast holds a countdown to the second, and half a
  // second more could move the expected text on.
  driver.tap("Event/detailScroll/0/getRewardBtn");
  EXPECT_THAT(toasts, ElementsAre(opensIn(0)));
  driver.wait(0.5);
  toasts.clear();
  driver.tap("Event/clearAllBtn");
  EXPECT_THAT(toasts, ElementsAre(opensIn(0))) << "and so does Claim all";
  driver.wait(0.5);
  // Still the number taken before the claimed task was tapped, so neither that tap nor the two on
  // the locked day reached the server.
  EXPECT_EQ(driver.network().sentTo("period_mission/clear_detail").size(), claims);
}

TEST_F(EventPage, AScoreStepGoesToTheMailboxOnce) {
  // A week on, the tasks of every day have come.
  driver.suspend(6 * TimeControl::DAY_SECONDS);
  driver.wait(3);
  // Coming back after days away brings up the notices of a start, and these would cover the button
  // of the drawer.
  driver.closeStartNotices();
  openWeek();
  for (int day = 1; day <= PeriodMissionDataSet::MAX_DAY; ++day) {
    tapAndWait(fmt::format("Event/daySlots/{}", day));
    // Stops if the page has closed, so that the later taps do not go to a page that is not there.
    if (!UIManager::isActive(Type::Event)) break;
    driver.tap("Event/clearAllBtn");
    driver.wait(1);
    // A reward list comes only for a day that had something to claim. Going back without one would
    // close the page itself.
    if (UIManager::isActive(Type::RewardList)) driver.back();
    driver.wait(0.5);
  }
  // Forty points are four tasks at 10 each; the first step is looked for only once they are
  // reached.
  ASSERT_GE(mission()->score, 40);
  ASSERT_TRUE(widget("Event/scoreSlots/1/getRewardBtn").isShown());
  tapAndWait("Event/scoreSlots/1/getRewardBtn", 1);
  driver.expect(Type::RewardList);
  EXPECT_EQ(mission()->get_score_id, 1);
  // The reward list is shown as well, but the goods themselves wait in the mailbox.
  EXPECT_TRUE(MailDataSet::ExistNewMail());
  driver.back();
  driver.wait(0.5);
  // The button gives way to the mark, which leaves nothing to tap for a second claim.
  EXPECT_FALSE(widget("Event/scoreSlots/1/getRewardBtn").isShown());
  EXPECT_TRUE(widget("Event/scoreSlots/1/alreadyGetObj").isShown());
}

TEST_F(EventPage, NoticesAreSortedTheirLinkOpensAndAnyCloseGoesOnWithTheStart) {
  std::vector<std::string> opened;
  // Records each link as it is opened; the list is later matched whole, so one tap must open
  // exactly one link.
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened.emplace_back(url); });
  int continued = 0;
  EventLogic::bannerListPage([&] { ++continued; });
  driver.expect(Type::event_notice);
  driver.wait(2);
  EXPECT_TRUE(widget("event_notice/scroll/0/imgMain").isShown()) << "the sandbox serves the picture";
  // The link's button belongs to a notice's detail, so the bare list does not have it.
  EXPECT_FALSE(widget("event_notice/communityBtn").isShown());

  // The belfry's notice, of the highest order, comes first, and has a link; the festival's after it has none.
  // Each notice's picture is shown whole, in the list and in the detail, which hides the list.
  constexpr int Cover = 1;  // the fit that fills its box and crops the rest
  for (const char* picture :
       {"scroll/0/imgMain", "scroll/1/imgMain", "mainSmallBanner/imgMain", "mainBigBanner/imgMain"})
    EXPECT_NE(widget(fmt::format("event_notice/{}", picture)).number("fit"), Cover) << picture << " is cropped";
  tapAndWait("event_notice/scroll/0");
  EXPECT_TRUE(widget("event_notice/bodyObj").isShown());
  EXPECT_FALSE(widget("event_notice/scroll").isShown()) << "the list beside the detail";
  tapAndWait("event_notice/communityBtn");
  EXPECT_THAT(opened, ElementsAre("https://community.velkor.example/belfry"));
  // Closes only the detail, which brings the list back so that its second row can be tapped.
  tapAndWait("event_notice/closeContentBtn");
  tapAndWait("event_notice/scroll/1");
  EXPECT_FALSE(widget("event_notice/communityBtn").isShown()) << "a notice without a link";

  // The detail of the second notice is open at this point, and a single back still closes the
  // whole popup.
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::event_notice));
  EXPECT_EQ(continued, 1) << "the back key goes on with the start of play too";
}

}  // namespace

namespace {

TEST_F(EventPage, TheHotTimeGiftIsClaimedOnceAndEveryCloseRunsTheCallback) {
  ASSERT_TRUE(EventDataSet::IsEventActive(GameEventType::HotTime)) << "the first day of play falls in hot time";
  int closed = 0;
  // Every opening gets a callback of its own that adds to the same count, so the count tells how
  // many times the popup was closed.
  const auto open = [&] {
    UIManager::show(Type::HotTime, PopupHotTimeScreen::makeParam([&] { ++closed; }));
    driver.expect(Type::HotTime);
    driver.wait(1);
  };
  open();
  EXPECT_TRUE(widget("HotTime/claimBtnReddot").isShown());
  EXPECT_TRUE(widget("HotTime/claimBtn").flag("available"));
  EXPECT_TRUE(widget("HotTime/imgMain").isShown()) << "the sandbox serves the banner";
  tapAndWait("HotTime/claimBtn", 1);
  driver.expect(Type::RewardList);
  EXPECT_TRUE(EventDataSet::playerEventHotTime()->is_reward);
  EXPECT_TRUE(MailDataSet::ExistNewMail());
  // This closes the reward list that lies over the popup. The next back closes the popup itself,
  // and the count of 1 after it shows that the reward list's closing ran no callback.
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(widget("HotTime/claimBtnReddot").isShown());
  EXPECT_FALSE(widget("HotTime/claimBtn").flag("available")) << "drawn off once claimed";
  toasts.clear();
  tapAndWait("HotTime/claimBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_already_get_reward")));
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(closed, 1) << "closed with the back key after a claim";
  open();
  EXPECT_FALSE(widget("HotTime/claimBtn").flag("available")) << "and when it opens again";
  tapAndWait("HotTime/closeBtn");
  EXPECT_EQ(closed, 2) << "and with its close button";

  // After its end a claim is refused before anything is sent.
  driver.suspend(3 * TimeControl::DAY_SECONDS);
  open();
  // Emptied after the opening, so that only the answer to the tap is compared.
  toasts.clear();
  tapAndWait("HotTime/claimBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("EVENT.END_DESC")));
  // Closed here, while the count it adds to is still there.
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(closed, 3);
}

TEST_F(EventPage, TheBoostsListOnlyThoseThatRunWithTheirBonus) {
  // One that has ended, one to come, and two that run, the second of them an ended boost's type again.
  const int64_t now = TimeControl::getCurrentServerTime();
  // Of the four dates {0} is 100 seconds ago, {1} 10 seconds ago, {2} an hour ahead and {3} two
  // hours ahead. So ids 2 and 4 run now, id 1 is over and id 3 starts when they end. The doubled
  // braces are how the format writes a single one.
  EventDataSet::EventLoaded({.json = Json::parse(fmt::format(
                                 R"({{"event": [
      {{"id": 1, "type": "EventBoost", "content_id": 3, "start_at": {0}, "end_at": {1}}},
      {{"id": 2, "type": "EventBoost", "content_id": 1, "start_at": {0}, "end_at": {2}}},
      {{"id": 3, "type": "EventBoost", "content_id": 4, "start_at": {2}, "end_at": {3}}},
      {{"id": 4, "type": "EventBoost", "content_id": 5, "start_at": {0}, "end_at": {2}}}]}})",
                                 now - 100, now - 10, now + 3600, now + 7200))});
  driver.open(Type::EventBoost);
  driver.wait(0.5);
  EXPECT_EQ(textOf("EventBoost/scroll/0/descText"), "Magicite from a return to base +50%");
  // The rows keep the order of the list: id 2 is the first and id 4 the second, with nothing left
  // in between for the two that do not run.
  EXPECT_EQ(textOf("EventBoost/scroll/1/descText"), "Speed of the ship's dash +100%");
  // An hour less the moment that the opening took.
  EXPECT_THAT(textOf("EventBoost/scroll/1/remainTimeText"), testing::MatchesRegex("0d 00:59:5[0-9]|0d 01:00:00"));
  EXPECT_FALSE(driver.canTap("EventBoost/scroll/2"));
}

TEST_F(EventPage, TheGrowthDiaryShowsTheFestivalsHeroesOrSaysTheFestivalIsOver) {
  ASSERT_TRUE(EventDataSet::IsEventView(GameEventType::SeasonalEvent));
  driver.open(Type::EventGrowthDiary);
  driver.wait(0.5);
  EXPECT_TRUE(widget("EventGrowthDiary/row0").isShown() && widget("EventGrowthDiary/row1").isShown());
  EXPECT_FALSE(widget("EventGrowthDiary/row2").isShown()) << "the festival has two heroes";
  EXPECT_FALSE(widget("EventGrowthDiary/DungeonEvent").isShown()) << "the dungeon's tab is never offered";
  EXPECT_THAT(toasts, IsEmpty());
  driver.back();
  driver.wait(0.5);

  // A list without the festival.
  EventDataSet::EventLoaded({.json = Json::object({{"event", Json::array()}})});
  driver.open(Type::EventGrowthDiary);
  driver.wait(0.5);
  EXPECT_THAT(toasts, ElementsAre(Locale::get("EVENT.ALERT_END_3")));
  // Without the festival both its heroes and its tab have to go, not just the heroes.
  EXPECT_FALSE(widget("EventGrowthDiary/row0").isShown() || widget("EventGrowthDiary/SeasonalEvent").isShown());
}

}  // namespace

namespace {

/// Each claim of these screens, refused, failed and lost, leaves no overlay and nothing claimed, and then works.
TEST_F(EventPage, AFailedClaimChangesNothingAndTheNextOneWorks) {
  struct Case {
    // The request that is made to fail; it has to be the one that the button sends, or the claim
    // would simply succeed.
    std::string path;
    std::function<void()> open;
    std::string button;
    // Asks the client's own record, which must not run ahead of a claim that the server did not
    // grant.
    std::function<bool()> isClaimed;
  };
  const std::vector<Case> cases = {
      {"period_mission/clear_detail_all", [this] { openWeek(); }, "Event/clearAllBtn",
       [] { return PeriodMissionDataSet::GetPlayerMission(1)->score > 0; }},
      {"event/hot_time_get",
       [this] {
         UIManager::show(Type::HotTime);
         driver.expect(Type::HotTime);
       },
       "HotTime/claimBtn", [] { return EventDataSet::playerEventHotTime()->is_reward; }},
  };
  for (const auto& [path, open, button, isClaimed] : cases) {
    open();
    // A refusal, a server error and a reply that never comes, one after the other on the same open
    // screen.
    for (const int status : {406, 500, 0}) {
      SCOPED_TRACE(fmt::format("{} answered with {}", path, status));
      // Set just before the tap and lifted right after it, so that whatever follows the failure
      // gets normal answers.
      driver.network().fail(path, status);
      tapAndWait(button, status == 0 ? 12 : 1);  // a lost reply is given up on
      driver.network().clearRules();
      // A failure may put up one popup or several, of either kind. If both kinds are up, the
      // system's is answered first.
      while (UIManager::isActive(Type::SystemPopup) || UIManager::isActive(Type::CommonPopup)) {
        driver.tap(UIManager::isActive(Type::SystemPopup) ? "SystemPopup/yesBtn" : "CommonPopup/yesBtn");
        driver.wait(0.5);
      }
      EXPECT_FALSE(LoadingManager::GetNowLoading());
      EXPECT_FALSE(isClaimed());
      EXPECT_FALSE(UIManager::isActive(Type::RewardList));
    }
    // The same button on the same screen, not opened anew, so anything the three failures left
    // behind would show here.
    tapAndWait(button, 1);
    EXPECT_TRUE(isClaimed());
    driver.expect(Type::RewardList);
    driver.wait(2);
    // The first back closes the reward list and the second the screen below it, which leaves the
    // stage free for the next case.
    driver.back();
    driver.wait(0.5);
    driver.back();
    driver.wait(0.5);
  }
  // Empties the driver's list, which the destructor would otherwise find filled.
  std::ignore = driver.takeProblems();  // the refusals are reported on purpose
}

}  // namespace

namespace {

TEST_F(EventPage, AnEventBannerShowsAGachaOrAnEventAndIsTappableOnlyWithACallback) {
  driver.open(Type::event_notice);
  // The pool makes its slot inside the list of the open notice page, so that page has to be opened
  // first.
  SlotPool<SlotEventBanner> pool{widget("event_notice/scroll"), "event/page/SlotEventBanner"};
  auto& slot = pool.getObj();
  const auto text = [&](const char* name) { return ui::Text(slot.root().child(name)).get(); };
  int tapped = 0;

  for (const int gacha : {NormalGachaEvent::FirstId, NormalGachaEvent::FirstId + 2}) {
    // One slot is activated again and again with different contents, so each activation must set
    // everything that the one before may have left, the period and the tappable state included.
    slot.OnActivate(SlotEventBanner::MakeParam(gacha, {[&](int id) { tapped = id; }}));
    EXPECT_EQ(text("periodText"), "") << gacha;
    EXPECT_FALSE(slot.root().child("reddotObj").isActive());
    EXPECT_TRUE(slot.root().isInteractable());
  }

  const auto week = EventDataSet::getEventListByType(GameEventType::PeriodMission).at(0);
  slot.OnActivate(SlotEventBanner::MakeParam(week->id));
  EXPECT_EQ(text("periodText"),
            Locale::getValue("EVENT.END_TIME_AT",
                             TimeControl::GetTimeStr(TimeControl::TimeStrType::YYYY_MM_DD, mission()->end_at)))
      << "the player's own week, not the event's";
  EXPECT_EQ(slot.root().child("reddotObj").isActive(), EventDataSet::IsReddot(week));
  EXPECT_FALSE(slot.root().isInteractable()) << "made without a callback";
  // Showing a banner must not run its callback; only a tap may.
  EXPECT_EQ(tapped, 0);
  // Handed back while the pool still exists, since both go at the end of the test.
  pool.returnObj(slot);
}

}  // namespace

namespace {

TEST_F(EventPage, AScoreStepOpensAtItsExactScoreAndOnlyTheDaysThatHaveComeAreOpen) {
  const auto second = PeriodMissionDataSet::GetScoreModel(1, 2);
  ASSERT_TRUE(second);
  // Edited on the server before the page opens; the opening then brings the record to the client,
  // as the check of the current day confirms.
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_period_mission")
        .set("score", second->score)
        .set("get_score_id", 1)
        .set("start_at", call.dayStart() - 86400);  // the week's second day
  });
  openWeek();
  ASSERT_EQ(mission()->GetCurrentDay(), 2);
  EXPECT_TRUE(widget("Event/scoreSlots/2/getRewardBtn").isShown()) << "its score exactly";
  // The third step wants more than the second's score, so holding that score exactly opens the
  // second and no more.
  EXPECT_FALSE(widget("Event/scoreSlots/3/getRewardBtn").isShown());
  EXPECT_FALSE(widget("Event/scoreSlots/1/getRewardBtn").isShown()) << "claimed";
  for (const auto& [day, locked] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}}) {
    EXPECT_EQ(widget(fmt::format("Event/daySlots/{}/lockObj", day)).isShown(), locked) << "day " << day;
  }
}

}  // namespace

// The hot time counts down to its end, and past it says that it has ended.
TEST_F(EventPage, TheHotTimeCountsDownToItsEndAndThenSaysSo) {
  const auto hotTime = EventDataSet::GetEventByType(GameEventType::HotTime);
  ASSERT_TRUE(hotTime);
  // The loop writes to the client's own event record, which the last line puts back to this value.
  const int64_t end = hotTime->end_at;
  const int64_t now = TimeControl::getCurrentServerTime();
  // The first time is 02:04:05, and the text leaves out its last digit: opening the popup may use
  // up to five seconds before the text is read. The second lies a minute in the past.
  for (const auto& [endsIn, text] :
       {std::pair{int64_t{2 * 3600 + 4 * 60 + 5}, "Ends in 0d 02:04:0"}, std::pair{int64_t{-60}, "Ended"}}) {
    hotTime->end_at = now + endsIn;
    // A new opening for each end, with an empty callback, as closing is not the subject here.
    UIManager::show(Type::HotTime, PopupHotTimeScreen::makeParam({}));
    driver.expect(Type::HotTime);
    driver.wait(0.5);
    EXPECT_THAT(textOf("HotTime/remainTimeText"), testing::StartsWith(text)) << endsIn;
    driver.back();
    driver.wait(0.5);
  }
  hotTime->end_at = end;
}

// The week counts down to its end, to its last seconds, and past it says that it has ended.
TEST_F(EventPage, TheWeekCountsDownToItsEndAndThenSaysSo) {
  // In seconds: two hours, four minutes and five seconds. The five are the slack for opening the
  // page.
  constexpr int64_t Left = 2 * 3600 + 4 * 60 + 5;
  for (const auto& [endsIn, text] :
       {std::pair{Left, "0d 02:04:0"}, std::pair{int64_t{30}, "0d 00:00:"}, std::pair{int64_t{-60}, "-"}}) {
    // The showing stays a day ahead in every round, so the week can still be opened once its end
    // has passed and can say so.
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_period_mission").set("end_at", call.now() + endsIn).set("view_end_at", call.now() + 86400);
    });
    openWeek();
    EXPECT_THAT(textOf("Event/remainTimeText"), testing::StartsWith(text)) << endsIn;
    // Only the round that ends 60 seconds in the past has a negative value, so only there must the
    // mark of the end be shown.
    EXPECT_EQ(widget("Event/endObj").isShown(), endsIn < 0) << endsIn;
    driver.back();
    driver.wait(0.5);
  }
}
