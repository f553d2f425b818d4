#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/core/Object.h"
#include "support/Screens.h"
#include "support/Testing.h"

namespace {

struct ScreenOpening : testing::Test {
  ScreenOpening() { driver.start(); }
  ~ScreenOpening() override {
    UIManager::HideAllPopup();
    driver.wait(0.1);
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
  }

  drive::Driver driver{{.veteran = true}};
};

/// The hidden copies under a list: rows that were made although nothing shows them.
int hiddenRows(const ui::Node& list) {
  int hidden = 0;
  for (const auto& row : list.object().children()) hidden += !row->isActiveSelf();
  return hidden;
}

// Each of these lists used to make ten rows or more ahead, out of sight, before its screen could show.
TEST_F(ScreenOpening, AListMakesNoRowsAheadOfThoseInSight) {
  const struct {
    UI::Type screen;
    const char* list;
  } cases[] = {
      {UI::Type::ShopInAppSpecialRecommend, "ShopInAppSpecialRecommend/scroll"},
      {UI::Type::ShopInApp, "ShopInApp/scroll"},
      {UI::Type::Chat, "Chat/scroll"},
  };
  for (const auto& [screen, list] : cases) {
    SCOPED_TRACE(list);
    driver.open(screen);
    driver.wait(0.5);
    EXPECT_EQ(hiddenRows(widget(list)), 0);
    UIManager::hide(screen);
    driver.wait(0.2);
  }
}

}  // namespace
