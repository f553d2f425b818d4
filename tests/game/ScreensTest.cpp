#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "util/Setting.h"

namespace {

TEST(GameScreens, TheGuideArrowPointsAtTheLastMarkedTargetInSight) {
  constexpr UI::Type Menu{901}, Work{902};
  Session session;
  UIManager::connectGame();
  const auto objective = MissionDataSet::playerMissionManager()->getGuideModel()->objective;
  UIMeta::page<UIBase>(Menu, "testing/Bench").add();
  UIMeta::popup<UIBase>(Work, "testing/Bench").add();
  UIManager::show(Menu);
  UIManager::show(Work);
  UIGuideManager::mark(widget("901/button"), {objective});
  UIGuideManager::mark(widget("902/button"), {objective});
  UIGuideManager::mark(widget("902/input"), {MissionModel::Objective::WebVisit});

  UIGuideManager::UpdateGuide();
  EXPECT_TRUE(widget("902/GuideArrow").isShown());
  UIManager::hide(Work);
  stepFrames();
  EXPECT_EQ(widget("901/GuideArrow").bounds().center().x, widget("901/button").bounds().center().x);
  UIManager::reset();
  for (const auto type : {Menu, Work}) UIMeta::remove(type);
}

// With the shop closed there is no walk of its offers, and the end of the start of play lets them come all the same:
// once, so that a late call does not wake them while one is shown.
TEST(GameScreens, TheStartOfPlayPopupsRunToTheirEndOnceAndThenLetTheOffersCome) {
  Session session;
  bool wasAsked = false;
  const auto previous = std::exchange(UIManager::collectFinishedTraining, [&] { return !(wasAsked = !wasAsked); });
  Setting::setServerSettings(Json::parse(R"([{"key": "is_inapp_shop_open", "value": "0"}])"));
  InAppLogic::changeIsAbleInduce(false);
  UIManager::restartStartPopups();
  for (int i = 0; i < 2; ++i) {
    UIManager::eventUpdateCheck();
    ASSERT_TRUE(stepUntil([&] {
      UIManager::HideAllPopup();
      return wasAsked;
    }));
    EXPECT_EQ(InAppLogic::isAbleInduce(), i == 0);
    InAppLogic::changeIsAbleInduce(false);
  }
  UIManager::collectFinishedTraining = previous;
}

}  // namespace

namespace {

// A refusal is told by the common handling, and the start of play goes on past it to its later steps.
TEST(GameScreens, ARefusedAttendanceAndBannerListLetTheRestOfTheStartOfPlayGoOn) {
  drive::Driver driver{{.veteran = true}};
  driver.start();
  driver.suspend(24 * 3600);  // a new day, so that the attendance is asked again
  UIManager::HideAllPopup();
  std::ignore = driver.takeProblems();
  bool wasAsked = false;
  const auto previous = std::exchange(UIManager::collectFinishedTraining, [&] { return !(wasAsked = true); });
  const auto sent = [&](std::string_view path) { return driver.network().sentTo(path).size(); };
  const auto attendances = sent("attendance/page"), bannerLists = sent("event/banner_list");
  driver.network().fail("attendance/page", 406);
  driver.network().fail("event/banner_list", 406);
  UIManager::restartStartPopups();
  UIManager::eventUpdateCheck();
  driver.waitUntil(
      [&] {
        if (UIManager::isActive(UI::Type::SystemPopup)) tap("SystemPopup/yesBtn");
        return wasAsked;
      },
      "the later steps");
  EXPECT_EQ(sent("attendance/page"), attendances + 1);
  EXPECT_EQ(sent("event/banner_list"), bannerLists + 1);
  UIManager::collectFinishedTraining = previous;
  std::ignore = driver.takeProblems();  // the refusals are reported on purpose
}

}  // namespace

namespace {

// The report of an absence names the stage that the voyage goes on from. It comes before the notices, which the
// voyage would otherwise sail on under, or fall back under after a defeat, so that it read another stage than the
// voyage's by the time that it came.
TEST(GameScreens, TheReportOfAnAbsenceComesBeforeTheNotices) {
  drive::Driver driver{{.veteran = true}};
  driver.start();
  driver.wait(2);
  UIManager::HideAllPopup();
  IdleRewardDataSet::SetOfflineRewardData(
      Json::parse(R"({"before_stage": 41, "stage_reward": 41, "offline_time": 3600, "mana_reward": "0"})"));
  UIManager::restartStartPopups();
  UIManager::eventUpdateCheck();
  const auto shown = [] {
    return std::pair(UIManager::isActive(UI::Type::PopupIdleRewardOffline),
                     UIManager::isActive(UI::Type::event_notice));
  };
  driver.waitUntil([&] { return shown() != std::pair(false, false); }, "the first popup of the start of play");
  EXPECT_EQ(shown(), std::pair(true, false));
  tap("PopupIdleRewardOffline/dialogFrame/confirmBtn");
  driver.waitUntil([] { return UIManager::isActive(UI::Type::event_notice); }, "the notices after the report");
}

// A drawer of the voyage's buttons folds at the back key, as at a tap beside it: only with both folded does the key ask
// to leave the game.
TEST(GameScreens, TheBackKeyFoldsAnOpenDrawerOfTheVoyagesButtonsBeforeItAsksToLeave) {
  drive::Driver driver{{.veteran = true}};
  driver.start();
  driver.waitUntil(
      [] {
        UIManager::HideAllPopup();
        return UIManager::isActive(UI::Type::StageMain) && !UIManager::IsLayerActive(UI::Layer::Popup);
      },
      "the voyage with no popup");
  driver.wait(1);
  for (const auto& [button, drawer] : {std::pair{"StageMain/eventsBtn", "StageMain/eventEntries/eventsDrawer"},
                                       std::pair{"StageMain/moreBtn", "StageMain/moreDrawer"}}) {
    SCOPED_TRACE(button);
    driver.tap(button);
    ASSERT_TRUE(widget(drawer).flag("open"));
    driver.back();
    EXPECT_FALSE(widget(drawer).flag("open"));
    EXPECT_FALSE(UIManager::isActive(UI::Type::CommonPopup)) << "the question to leave over an open drawer";
  }
  driver.back();
  EXPECT_TRUE(UIManager::isActive(UI::Type::CommonPopup));
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// The start of play puts up its next popup as the player closes one: a tab tapped at once, which the last one covered,
// or a second press of the back key, lands on the new one, which stays up rather than close unseen. Once it is in
// sight, either closes it.
TEST(GameScreens, APopupThatComesAsTheLastClosesIsNotClosedByTheTapMadeAsItCame) {
  drive::Driver driver{{.veteran = true}};
  driver.start();
  driver.wait(2);
  const auto tab = widget("BottomMenu/knightBtn").bounds().center();
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"a tap on a tab", [&] { ui::Display::tap(tab); }},
      {"the back key", [] { ui::Display::pressBackKey(); }},
  };
  for (const auto& [move, make] : moves) {
    SCOPED_TRACE(move);
    UIManager::HideAllPopup();
    IdleRewardDataSet::SetOfflineRewardData(
        Json::parse(R"({"before_stage": 41, "stage_reward": 41, "offline_time": 3600, "mana_reward": "0"})"));
    UIManager::restartStartPopups();
    UIManager::eventUpdateCheck();
    driver.waitUntil([] { return UIManager::isActive(UI::Type::PopupIdleRewardOffline); }, "the report of the absence");
    driver.wait(1);
    tap("PopupIdleRewardOffline/dialogFrame/confirmBtn");
    driver.wait(0.1);
    // The notices come next; as they go, the hot time comes in their place, and it is the one tried here.
    ASSERT_TRUE(UIManager::isActive(UI::Type::event_notice));
    UIManager::hide(UI::Type::event_notice);
    driver.wait(0.1);
    ASSERT_TRUE(UIManager::isActive(UI::Type::HotTime)) << "the next popup of the start of play";
    make();
    driver.wait(0.2);
    EXPECT_TRUE(UIManager::isActive(UI::Type::HotTime));
    driver.wait(0.3);
    make();
    driver.wait(0.5);
    EXPECT_FALSE(UIManager::isActive(UI::Type::HotTime));
  }
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

}  // namespace
