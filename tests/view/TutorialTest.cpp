#include "control/ui/Notices.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/data/party/Party.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/screens/Tutorial.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "view/party/PartyUtil.h"

namespace {

constexpr int EnchantTutorial = 1;
constexpr int FirstDeckPlace = 34;  // the contents row that opens the party's first place
constexpr int GuideKnight = 1002;

struct Tutorial : testing::Test {
  Tutorial() { driver.start(); }
  ~Tutorial() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

  drive::Driver driver{{}};
};

}  // namespace

TEST_F(Tutorial, AWaitingStepPressesItsTargetOnceAndTheTutorialIsNotRepeated) {
  driver.open(UI::Type::Enchant);
  int presses = 0;
  widget("Enchant/RangeDealer/tutorialLevelUpBtn").on("click", [&] { ++presses; });
  driver.tap("Tutorial/nextBtn");
  driver.back();
  EXPECT_FALSE(driver.canTap("Tutorial/nextBtn"));
  driver.tap("Tutorial/indicatorBtn");
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(UITutorialScreen::instance->isPlaying());

  driver.tap("BottomMenu/homeBtn");
  driver.wait(1);
  driver.open(UI::Type::Enchant);
  driver.wait(1);
  EXPECT_EQ(driver.network().sentTo("contents/view_tutorial").size(), 1);
}

// A popup opened over the screen while its tutorial is asked for, as the voyage log over the engine, would hide what
// the pointer points at: the tutorial waits until the player has closed it.
TEST_F(Tutorial, ATutorialWaitsForThePopupOverItsScreen) {
  const auto isPlaying = [] { return UITutorialScreen::instance->isPlaying(); };
  UIManager::show(UI::Type::Enchant);
  UIManager::show(UI::Type::PopupIdleRewardBase);
  driver.wait(2);
  EXPECT_EQ(driver.network().sentTo("contents/view_tutorial").size(), 1);
  EXPECT_FALSE(isPlaying()) << "under the popup";
  driver.tap("PopupIdleRewardBase/closeBtn");
  driver.waitUntil(isPlaying, "the tutorial once the popup is closed");
  driver.tap("Tutorial/nextBtn");
  EXPECT_TRUE(driver.canTap("Tutorial/indicatorBtn")) << "its target in sight";
}

TEST_F(Tutorial, AWaitingStepWithoutItsTargetTakesAnyTap) {
  UIManager::PlayTutorial(EnchantTutorial);
  driver.tap("Tutorial/nextBtn");
  driver.tap("Tutorial/nextBtn");
  EXPECT_FALSE(UITutorialScreen::instance->isPlaying());
}

// A new captain's first deck: each step waits for a press on its own place, so that a knight stands on deck before
// the talk turns to saving.
TEST_F(Tutorial, TheDeckTutorialPlacesAKnightBeforeItPointsAtSave) {
  // As the guide leaves it when it asks for two knights: the first place on deck open, and a second knight, whom the
  // step before gave.
  driver.server().run([](sandbox::Call& call) {
    sandbox::listAdd(call.state("player_contents"), "contents_list", FirstDeckPlace);
    ContentsDataSet::SetPlayerContents(call.state("player_contents"), false);
    call.grant("Hero", 1, GuideKnight);
    HeroDataSet::setHeroList(Json::object({{"hero", call.state("hero")}}));
  });
  driver.open(UI::Type::PartyEdit);
  const int before = PartyUtil::GetPartyMember(Party::MemberType::Battle, 1);
  EXPECT_FALSE(driver.canTap("Tutorial/nextBtn"));
  driver.tap("Tutorial/indicatorBtn");
  EXPECT_TRUE(widget("PartyEdit/tutorialPartySetBtn").isShown()) << "the knights to choose from";
  driver.tap("Tutorial/indicatorBtn");
  EXPECT_FALSE(widget("PartyEdit/tutorialPartySetBtn").isShown()) << "one chosen";
  EXPECT_TRUE(driver.network().sentTo("party/change").empty());
  // Save has the clearing of the deck above it and the cancel beside it.
  driver.wait(0.5);
  const auto pointer = UIManager::layerNode(UI::Layer::Toast).child("Tutorial/pointer").bounds();
  for (const auto* neighbour : {"PartyEdit/resetBtn", "PartyEdit/cancelBtn", "PartyEdit/presetBtn"})
    EXPECT_FALSE(overlap(pointer, widget(neighbour).bounds())) << neighbour;
  driver.tap("Tutorial/indicatorBtn");
  EXPECT_FALSE(UITutorialScreen::instance->isPlaying());
  EXPECT_EQ(driver.network().sentTo("party/change").size(), 1);
  EXPECT_NE(PartyUtil::GetPartyMember(Party::MemberType::Battle, 1), before);
}

// The licence's first step wears the look chosen, a female one too; the arrow of each step stays on the licence.
TEST_F(Tutorial, TheLicencesLookStepWearsTheChosenLook) {
  UIManager::show(UI::Type::TutorialCapatinCustom);
  driver.expect(UI::Type::TutorialCapatinCustom);
  const auto frame = widget("TutorialCapatinCustom/dialogFrame");
  EXPECT_TRUE(isOnParchment(widget("TutorialCapatinCustom/arrowCaptain/pointer"), frame));
  EXPECT_EQ(widget("TutorialCapatinCustom/lookStep").string("name"), "icon/person");
  driver.tap("TutorialCapatinCustom/customBtn");
  driver.tap("Customize/femaleToggle");
  driver.tap("Customize/confirmBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.waitUntil([] { return !UIManager::isActive(UI::Type::Customize); }, "the look editor to close");
  EXPECT_EQ(widget("TutorialCapatinCustom/lookStep").string("name"), "icon/person_female");
  driver.wait(0.5);
  const auto nameArrow = widget("TutorialCapatinCustom/arrowName/pointer");
  ASSERT_TRUE(nameArrow.isShown());
  EXPECT_TRUE(isOnParchment(nameArrow, frame));
}

// The pointer stands beside what a step points at, in line with its middle, and covers no text of it or around it.
TEST_F(Tutorial, ThePointerOfNoStepCoversAText) {
  const auto isPlaying = [] { return UITutorialScreen::instance->isPlaying(); };
  const auto overlay = UIManager::layerNode(UI::Layer::Toast).child("Tutorial");
  const auto pointer = overlay.child("pointer");
  const auto pointsAtTheMiddle = [&] {
    const auto target = overlay.child("indicator").bounds().center();
    const auto arrow = pointer.bounds().center();
    return std::abs(arrow.x - target.x) < 1 || std::abs(arrow.y - target.y) < 1;
  };
  for (const auto screen : {UI::Type::Enchant, UI::Type::ReturnConfirm}) {
    driver.open(screen);
    driver.waitUntil(isPlaying, "the tutorial");
    for (int step = 1; isPlaying(); ++step) {
      driver.wait(0.5);
      driver.lookForFaults(fmt::format("{} step {}:", screen, step));
      if (pointer.isShown()) EXPECT_TRUE(pointsAtTheMiddle()) << enumName(screen) << " step " << step;
      driver.tap(driver.canTap("Tutorial/nextBtn") ? "Tutorial/nextBtn" : "Tutorial/indicatorBtn");
    }
    driver.back();
  }
}

// The card's arrows stand clear of its texts, also of those drawn after them, such as the rank under the picture.
TEST_F(Tutorial, TheLicencesArrowsCoverNoTextOfTheCard) {
  driver.open(UI::Type::TutorialCapatinCustom);
  const auto card = widget("TutorialCapatinCustom");
  for (const auto& [look, arrow, target] :
       {std::tuple(0, "arrowCaptain", "customBtn"), {1, "arrowName", "changeNameBtn"}}) {
    card.setProperty("look", look);
    driver.wait(0.5);
    const auto pointer = card.find(arrow).find("pointer");
    ASSERT_TRUE(pointer.isShown()) << arrow;
    for (const auto& text : ui::Display::textsShown(card)) {
      if (!ui::Display::holds(card.find(target).bounds(), text.area))
        EXPECT_FALSE(overlap(pointer.bounds(), text.area)) << arrow << " over " << text.text;
    }
  }
}

// A toast that comes during a tutorial, such as an achievement's, hides neither the speaker's face and name nor the
// place that the tutorial points at, whether one toast shows or three.
TEST_F(Tutorial, ToastsKeepClearOfTheSpeakerAndOfThePlacePointedAt) {
  const auto isPlaying = [] { return UITutorialScreen::instance->isPlaying(); };
  const auto overlay = UIManager::layerNode(UI::Layer::Toast).child("Tutorial");
  const auto toasts = UIManager::layerNode(UI::Layer::Toast).child("toasts");
  int checked = 0;
  for (const auto screen : {UI::Type::Enchant, UI::Type::ReturnConfirm}) {
    driver.open(screen);
    driver.waitUntil(isPlaying, "the tutorial");
    for (int step = 1; isPlaying(); ++step) {
      for (int count = 1; count <= 3; ++count) {
        UIManager::playToast(fmt::format("Achievement {}", count), SlotToastMessage::ToastType::Achievement);
        driver.wait(0.2);
        for (const auto& toast : toasts.children()) {
          if (!toast.isShown()) continue;
          for (const auto* part : {"dialogue/heroNameText", "dialogue/heroThumb", "indicator"}) {
            if (!overlay.child(part).isShown()) continue;
            EXPECT_FALSE(overlap(toast.bounds(), overlay.child(part).bounds()))
                << enumName(screen) << " step " << step << ", " << part << ", " << count;
            ++checked;
          }
        }
      }
      UIManager::clearNotices();
      driver.tap(driver.canTap("Tutorial/nextBtn") ? "Tutorial/nextBtn" : "Tutorial/indicatorBtn");
    }
    driver.back();
  }
  EXPECT_GT(checked, 20);
}
