#include "base/Containers.h"
#include "control/ui/Notices.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIPointer.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/reward/ResultItem.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"

namespace {

TEST(PopupCommon, EachWayOfClosingRunsTheRightCallback) {
  struct Case {
    bool hasNoButton;
    std::string way;
    std::string outcome;
  };
  UIManager::init();
  for (const auto& [hasNoButton, way, expected] : {Case{true, "yesBtn", "yes"},
                                                   {true, "noBtn", "no"},
                                                   {true, "dimBtn", "no"},
                                                   {true, "back key", "no"},
                                                   {true, "other code", "no"},
                                                   {false, "yesBtn", "yes"},
                                                   {false, "dimBtn", "yes"},
                                                   {false, "back key", ""},
                                                   {false, "other code", ""}}) {
    std::string outcome;
    const auto yes = [&] { outcome += "yes"; };
    const auto no = [&] { outcome += "no"; };
    hasNoButton ? UIManager::showYesnoPopup("Sure?", yes, no) : UIManager::showYesPopup("Done.", yes);
    EXPECT_EQ(widget("CommonPopup/noBtn").isActive(), hasNoButton);
    if (way == "back key") {
      ui::Display::pressBackKey();
    } else if (way == "other code") {
      UIManager::HideAllPopup();
    } else {
      tap("CommonPopup/" + way);
    }
    stepFrames();
    EXPECT_EQ(outcome, expected) << way;
    EXPECT_FALSE(UIManager::isActive(UI::Type::CommonPopup)) << way;
  }
}

TEST(PopupCommon, ACallbackMayOpenItAgain) {
  UIManager::showYesnoPopup("Sure?", [] { UIManager::showYesPopup("Done.", {}, "Great"); });
  tap("CommonPopup/yesBtn");
  EXPECT_TRUE(UIManager::isActive(UI::Type::CommonPopup));
  EXPECT_EQ(textOf("CommonPopup/yesBtn"), "Great");
}

// Above the popup on top where there is room, else below it, else under its title: a toast never hides the title, nor
// the close button beside it, of the popup that the player is reading, whether one toast shows or three.
TEST(PopupCommon, ToastsKeepClearOfTheTitleOfThePopupOnTop) {
  using UI::Type;
  drive::Driver driver({.veteran = true});
  driver.start();
  const auto shownToasts = [] {
    return filtered(UIManager::layerNode(UI::Layer::Toast).child("toasts").children(), &ui::Node::isShown);
  };
  // The voyage log, the quick haul over it, and a notice and a result of a knight's page.
  for (const Type type : {Type::PopupIdleRewardBase, Type::PopupIdleRewardBaseGetNow, Type::HeroInfoPartyEnhanceNotice,
                          Type::HeroInfoPromoteResult}) {
    type == Type::PopupIdleRewardBaseGetNow ? driver.tap("PopupIdleRewardBase/getNowBtn") : driver.open(type);
    driver.expect(type);
    for (int count = 1; count <= 3; ++count) {
      UIManager::playToast(fmt::format("Goal {} reached", count), SlotToastMessage::ToastType::Mission);
      driver.wait(0.2);
      ASSERT_THAT(shownToasts(), testing::SizeIs(count));
      const auto popup = UIManager::get(type)->root();
      for (const auto& toast : shownToasts()) {
        for (const auto* head : {"dialogTitle", "closeBtn"}) {
          const auto part = popup.find(head);
          if (part && part.isShown())
            EXPECT_FALSE(overlap(toast.bounds(), part.bounds())) << enumName(type) << " " << head << ", " << count;
        }
      }
    }
    UIManager::clearNotices();
    if (type != Type::PopupIdleRewardBase) UIManager::HideAllPopup();
    driver.wait(0.2);
  }
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// On a page, and on a popup that fills the screen, toasts keep clear of the words that the player reads: the knight
// page's role and Favourite where toasts usually stand, and the chosen row at the top of the stage bosses, where they
// hide the fewest words.
TEST(PopupCommon, ToastsKeepClearOfTheWordsOfThePageOrPopupOnTop) {
  using UI::Type;
  drive::Driver driver({.veteran = true});
  driver.start();
  const auto shownToasts = [] {
    return filtered(UIManager::layerNode(UI::Layer::Toast).child("toasts").children(), &ui::Node::isShown);
  };
  driver.tap("BottomMenu/knightBtn");
  driver.tap("HeroList/scroll/1");
  driver.expect(Type::HeroInfo);
  driver.open(Type::StageMainBoss);
  for (const Type type : {Type::StageMainBoss, Type::HeroInfo}) {
    for (const auto* text : {"Drill Sergeant", "Morning Drill"}) UIManager::playToast(text);
    driver.wait(0.3);
    ASSERT_THAT(shownToasts(), testing::SizeIs(2));
    // The bosses' popup leaves no room free of words for two toasts: they keep clear of its chosen row.
    const auto read = type == Type::HeroInfo ? widget("HeroInfo") : widget("StageMainBoss/scroll/0");
    for (const auto& toast : shownToasts()) {
      for (const auto& word : ui::Display::textsShown(read))
        EXPECT_FALSE(overlap(toast.bounds(), word.area)) << enumName(type) << ": \"" << word.text << "\"";
    }
    shot(fmt::format("toasts_over_{}", enumName(type)));
    UIManager::clearNotices();
    UIManager::HideAllPopup();
    driver.wait(0.3);
  }
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// With no popup up, three toasts keep clear of the guide's arrow, which would be lost under them, wherever the arrow
// stands: by the party button or by the voyage log's, where they would reach it. With the arrow gone, they stand where
// they usually do.
TEST(PopupCommon, ToastsKeepClearOfTheGuidesArrow) {
  drive::Driver driver({.veteran = true});
  driver.start();
  const auto shownToasts = [] {
    return filtered(UIManager::layerNode(UI::Layer::Toast).child("toasts").children(), &ui::Node::isShown);
  };
  const auto toastsTop = [&] { return shownToasts().front().bounds().y; };
  UIManager::playToast("A first toast");
  driver.wait(0.2);
  const float usualTop = toastsTop();
  UIManager::clearNotices();
  for (const auto* aim : {"StageMain/partyBtn", "EnumInfo/voyageLogBtn"}) {
    const auto arrow = widget(aim).instantiate("frame/GuideArrow");
    arrow.setActive(true);
    arrow.view<UIPointer>().pointAt(widget(aim));
    for (const auto* text :
         {"You do not have enough for that yet.", "Clear floor 1 of the Flying Islands to open this.",
          "Nothing to collect yet. Come back in a minute!"}) {
      UIManager::playToast(text);
    }
    driver.wait(0.3);
    ASSERT_THAT(shownToasts(), testing::SizeIs(3));
    const auto pointer = arrow.find("pointer").bounds();
    for (const auto& toast : shownToasts()) EXPECT_FALSE(overlap(toast.bounds(), pointer)) << aim;
    driver.lookForFaults(aim);
    UIManager::clearNotices();
    arrow.setActive(false);
    arrow.object().destroy();
    driver.wait(0.2);
  }
  UIManager::playToast("A last toast");
  driver.wait(0.2);
  EXPECT_EQ(toastsTop(), usualTop) << "with the arrow gone";
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// The cover of the voyage's change of land lies under the screens, which a tap still reaches: so does the back key. An
// overlay over the screens still keeps both from them.
TEST(PopupCommon, TheBackKeyClosesAPopupWhileTheVoyageChangesLandUnderIt) {
  using LoadingManager::LoadingType;
  drive::Driver driver({.veteran = true});
  driver.start();
  for (const bool isCoveredOver : {false, true}) {
    driver.tap("StageMain/optionBtn");
    driver.expect(UI::Type::Option);
    CombatStageState::get().StartStage(CombatMain::m_curStageIdx() - 5, false);
    driver.wait(0.1);
    ASSERT_TRUE(LoadingManager::GetNowLoading(LoadingType::Stage));
    if (isCoveredOver) LoadingManager::startLoading(LoadingType::Transparent);
    driver.back();
    driver.wait(0.1);
    EXPECT_EQ(UIManager::isActive(UI::Type::Option), isCoveredOver) << isCoveredOver;
    if (isCoveredOver) LoadingManager::endLoading(LoadingType::Transparent);
    UIManager::HideAllPopup();
    driver.wait(3);
  }
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// A popup that takes no back key of its own, such as the invitation to review the game, still answers it as its close
// button does while that button is in sight, and only then.
TEST(PopupCommon, TheBackKeyPressesTheCloseInSightOfAPopupWithNoBackOfItsOwn) {
  UIManager::init();
  UIManager::show(UI::Type::PopupReview);
  stepFrames();
  ASSERT_TRUE(UIManager::isActive(UI::Type::PopupReview));
  widget("PopupReview").setProperty("closable", false);
  ui::Display::pressBackKey();
  stepFrames();
  EXPECT_TRUE(UIManager::isActive(UI::Type::PopupReview)) << "no way out in sight";
  widget("PopupReview").setProperty("closable", true);
  stepFrames();
  ui::Display::pressBackKey();
  stepFrames();
  EXPECT_FALSE(UIManager::isActive(UI::Type::PopupReview));
}

// Nor do they hide a title under the popup on top, which still shows around it, such as the voyage log's under the
// rewards that it paid or the captain's page's bar under his traits, nor the title of a sheet that lies over a page,
// such as the party's list of knights.
TEST(PopupCommon, ToastsKeepClearOfTheTitlesUnderThePopupOnTopAndOfASheet) {
  using UI::Type;
  drive::Driver driver({.veteran = true});
  driver.start();
  const auto shownToasts = [] {
    return filtered(UIManager::layerNode(UI::Layer::Toast).child("toasts").children(), &ui::Node::isShown);
  };
  const auto expectClearOf = [&](const char* title) {
    for (int count = 1; count <= 3; ++count) {
      UIManager::playToast(fmt::format("Goal {} reached", count), SlotToastMessage::ToastType::Mission);
      driver.wait(0.3);
      ASSERT_THAT(shownToasts(), testing::SizeIs(count));
      for (const auto& toast : shownToasts())
        EXPECT_FALSE(overlap(toast.bounds(), widget(title).bounds())) << title << ", " << count;
    }
    shot(fmt::format("toasts_beside_{}", std::string(title).substr(0, std::string(title).find('/'))));
    UIManager::clearNotices();
  };
  driver.open(Type::PartyEdit);
  driver.tap("PartyEdit/slot1");
  driver.wait(0.5);
  expectClearOf("PartyEdit/sheetTitle");
  UIManager::hide(Type::PartyEdit);
  driver.wait(0.5);

  driver.open(Type::PopupIdleRewardBase);
  UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(RefList<ResultItem>{}));
  driver.wait(0.5);
  expectClearOf("PopupIdleRewardBase/dialogTitle");
  UIManager::HideAllPopup();
  driver.wait(0.5);

  driver.open(Type::CaptainInfo);
  driver.open(Type::CaptainInfoTrait);
  driver.wait(0.5);
  expectClearOf("CaptainInfo/pageTitle");
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

}  // namespace
