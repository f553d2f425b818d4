#include "base/Containers.h"
#include "drive/Driver.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"

using UI::Type;

namespace {

struct EngineCoreRows : testing::Test {
  EngineCoreRows() {
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
    driver.start();
    driver.tap("BottomMenu/engineBtn");
    driver.expect(Type::EngineCore);
    driver.wait(1);
  }
  ~EngineCoreRows() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

  /// Holds exactly so much, and has the page draw it.
  static void hold(const BBNumber& mana) {
    PlayerDataSet::playerResource()->setMana(mana);
    ASSERT_EQ(PlayerDataSet::playerResource()->mana(), mana) << "held exactly: " << mana.ToString();
    MM::pub(MM::Key::EngineWork);
  }

  /// The most that is a unit short of the price in the last of the seven digits that mana is kept to.
  static BBNumber shortOf(const BBNumber& price) { return price - BBNumber(1, price.exponent - 6); }

  drive::Driver driver{{.veteran = true}};
  std::string toast;
};

// Each button of the newest core, and the unlock of the next, is lit at exactly its price and dimmed a unit short of
// it; the exact price buys.
TEST_F(EngineCoreRows, EachButtonIsLitAtExactlyItsPrice) {
  const auto cores = EngineCoreDataSet::GetCoreModelList();
  int row = -1;
  for (int i = 0; i < countOf(cores); ++i) {
    const auto owned = EngineCoreDataSet::GetEngineCore(cores[i]->id);
    if (owned && owned->IsUnlock()) row = i;
  }
  ASSERT_TRUE(row >= 0 && row + 1 < countOf(cores));
  const auto newest = cores[row];
  const int level = EngineCoreDataSet::GetEngineCore(newest->id)->level;
  const struct {
    std::string button;
    BBNumber price;
  } buttons[] = {
      {fmt::format("EngineCore/scroll/{}/levelUpBtn", row),
       EngineCoreDataSet::GetCoreLevelUpCost(newest->id, level, 1)},
      {fmt::format("EngineCore/scroll/{}/levelUp10Btn", row),
       EngineCoreDataSet::GetCoreLevelUpCost(newest->id, level, 10)},
      {fmt::format("EngineCore/scroll/{}/levelUpMaxBtn", row),
       EngineCoreDataSet::GetCoreLevelUpCost(newest->id, level, 1)},
      {fmt::format("EngineCore/scroll/{}/unlockBtn", row + 1), cores.at(row + 1)->open_cost},
  };
  for (const auto& [button, price] : buttons) {
    for (const auto& [mana, isLit] : {std::pair{shortOf(price), false}, std::pair{price, true}}) {
      hold(mana);
      EXPECT_EQ(widget(button).flag("available"), isLit) << button << " " << mana.ToString();
    }
  }

  hold(shortOf(buttons[0].price));
  driver.tap(buttons[0].button);
  EXPECT_EQ(std::exchange(toast, ""), Locale::get("SERVER_engine_core_lack_mana"));
  EXPECT_EQ(countOf(driver.network().sentTo("engine_core/level_up")), 0);
  hold(buttons[0].price);
  driver.tap(buttons[0].button);
  driver.waitUntil([&] { return EngineCoreDataSet::GetEngineCore(newest->id)->level == level + 1; }, "the level");
  EXPECT_NE(toast, Locale::get("SERVER_engine_core_lack_mana"));
}

}  // namespace
