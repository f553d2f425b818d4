#include "game/screens/Screens.h"
#include "support/Screens.h"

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

}  // namespace
