#include "base/Json.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/core/Object.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/MissionDataSet.h"
#include "game/screens/UIGuideManager.h"
#include "support/Screens.h"
#include "util/MM.h"

using testing::IsEmpty;
using Objective = MissionModel::Objective;

namespace {

struct GuideArrow : testing::Test {
  GuideArrow() { driver.start(); }
  ~GuideArrow() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// The guide at its first step of `objective`, with nothing of its goal done yet.
  static void guideAt(Objective objective) {
    int step = 1;
    while (MissionDataSet::GetGuideModel(step)->objective != objective) ++step;
    MissionDataSet::SetPlayerMissionManager(Json::object({{"guide_id", step}}));
    MissionDataSet::SetPlayerMissionCount(
        Json::array({Json::object({{"objective", enumName(objective)}, {"total_count", 0}})}));
    MM::pub(MM::Key::MissionUpdateRedDot);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

// The arrow stands beside its target, drawn over the whole screen that holds the target: it covers none of the
// neighbours that it used to cover, and lies under none, as a tab's sheet lies under the menu. In a popup it stays on
// the parchment, and where a card's button has no room around it, the arrow leaves the button's label and price in
// sight.
TEST_F(GuideArrow, TheArrowCoversNoNeighbourOfItsTargetNorLiesUnderOne) {
  struct Case {
    Objective objective;
    std::vector<const char*> taps;  // from the voyage
    const char* target;
    std::vector<const char*> neighbours;
    const char* textsInSight = nullptr;  // all of whose texts the arrow leaves in sight
  };
  const Case cases[] = {
      // The highest enchantment, over the menu's tabs, and then over the card's picture.
      {Objective::EnchantMaxLevel,
       {"BottomMenu/enchantBtn"},
       "Enchant/RangeDealer/levelUpBtn",
       {"BottomMenu/velkorBtn", "BottomMenu/knightBtn"},
       "Enchant/RangeDealer"},
      // Recruits, beside the shop's tab.
      {Objective::GachaCount, {}, "BottomMenu/recruitBtn", {"BottomMenu/inappBtn", "BottomMenu/velkorBtn"}},
      // A claim and a quick haul from the voyage log, and the quick haul's hourglass, above the essence.
      {Objective::IdleRewardClaim,
       {"EnumInfo/voyageLogBtn"},
       "PopupIdleRewardBase/getBtn",
       {"PopupIdleRewardBase/essenceSlot"}},
      {Objective::IdleRewardGenerate,
       {"EnumInfo/voyageLogBtn"},
       "PopupIdleRewardBase/getNowBtn",
       {"PopupIdleRewardBase/essenceSlot"}},
      {Objective::IdleRewardGenerate,
       {"EnumInfo/voyageLogBtn", "PopupIdleRewardBase/getNowBtn"},
       "PopupIdleRewardBaseGetNow/getBtn",
       {"PopupIdleRewardBaseGetNow/essenceSlot"}},
  };
  for (const auto& [objective, taps, target, neighbours, textsInSight] : cases) {
    SCOPED_TRACE(target);
    guideAt(objective);
    for (const auto* tap : taps) {
      driver.tap(tap);
      driver.wait(0.5);
    }
    driver.wait(1.5);  // a tab's rows come in one after another
    UIGuideManager::UpdateGuide();
    driver.wait(0.2);
    const std::string path = target;
    const auto screen = widget(path.substr(0, path.find('/')));
    const auto pointer = screen.find("pointer");
    ASSERT_TRUE(pointer && pointer.isShown()) << "no arrow on its target's screen";
    const auto aim = widget(path).bounds().center(), at = pointer.bounds().center();
    EXPECT_TRUE(std::abs(aim.x - at.x) < 1 || std::abs(aim.y - at.y) < 1) << "in line with its target";
    const engine::Object* arrow = &pointer.object();
    while (arrow->parent() && arrow->parent() != &screen.object()) arrow = arrow->parent();
    EXPECT_EQ(arrow, screen.object().children().back().get()) << "drawn last on its screen";
    for (const auto* neighbour : neighbours)
      EXPECT_FALSE(overlap(pointer.bounds(), widget(neighbour).bounds())) << neighbour;
    if (const auto frame = screen.find("dialogFrame")) EXPECT_TRUE(isOnParchment(pointer, frame));
    if (textsInSight) {
      for (const auto& shown : ui::Display::textsShown(widget(textsInSight)))
        EXPECT_FALSE(overlap(pointer.bounds(), shown.area)) << shown.text;
    }
    UIManager::HideAllPopup();
    driver.tap("BottomMenu/homeBtn");
    driver.wait(0.5);
  }
}
