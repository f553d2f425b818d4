#include <functional>

#include "base/Json.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIPointer.h"
#include "drive/Driver.h"
#include "engine/core/Object.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/Player.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/EnchantLogic.h"
#include "game/screens/UIGuideManager.h"
#include "support/LockedContent.h"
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

  /// What the arrow points at on that screen; nothing while it shows none there.
  static ui::Node arrowTargetOn(std::string_view screen) {
    const auto pointer = widget(screen).find("pointer");
    if (!pointer || !pointer.isShown()) return {};
    const engine::Object* arrow = &pointer.object();
    while (arrow && !arrow->get<UIPointer>()) arrow = arrow->parent();
    return arrow ? arrow->get<UIPointer>()->target() : ui::Node{};
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

// The arrow stands beside its target, drawn over the whole screen that holds the target: it covers none of the
// neighbours that it used to cover, and lies under none, as a tab's sheet lies under the menu.
TEST_F(GuideArrow, TheArrowCoversNoNeighbourOfItsTargetNorLiesUnderOne) {
  struct Case {
    Objective objective;
    std::vector<const char*> taps;  // from the voyage
    const char* target;
    std::vector<const char*> neighbours;
  };
  const LockedContent autoEnchant(ContentsModel::ContentsType::AutoEnchant);  // so that the roles are the targets
  const Case cases[] = {
      // The highest enchantment, over the menu's tabs.
      {Objective::EnchantMaxLevel,
       {"BottomMenu/enchantBtn"},
       "Enchant/RangeDealer/levelUpBtn",
       {"BottomMenu/velkorBtn", "BottomMenu/knightBtn"}},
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
  for (const auto& [objective, taps, target, neighbours] : cases) {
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
    UIManager::HideAllPopup();
    driver.tap("BottomMenu/homeBtn");
    driver.wait(0.5);
  }
}

// Where a goal is met by a tap, the arrow points at that tap, and only while it can meet the goal. The veteran has
// fourteen cores open and the automatic enchanting unlocked.
TEST_F(GuideArrow, PointsAtTheTapThatMeetsTheGoalNext) {
  const auto setNewestCoreLevel = [](int level) {
    return [level] {
      EngineCoreDataSet::SetEngineCore(Json::array({Json::object({{"engine_core_id", 14}, {"level", level}})}));
    };
  };
  const auto setAuto = [](bool isOn) { return [isOn] { EnchantLogic::autoLevelUp(isOn); }; };
  // The next boss: the last whose stage this voyage has come to, or the first beyond it, whose stage the player came
  // to before a return.
  const auto player = PlayerDataSet::player();
  const auto [lastBoss, furthest] = std::pair{player->last_boss_id, player->max_stage};
  const auto setNextBoss = [&](bool isInReach) {
    return [&, isInReach] {
      const auto bosses = StageDataSet::GetStageBossList();
      const auto beyond = std::ranges::find_if(
          bosses, [](const auto& boss) { return boss->unlock_stage > CombatMain::m_curStageIdx(); });
      ASSERT_TRUE(beyond != bosses.begin() && beyond != bosses.end());
      const auto& next = isInReach ? *(beyond - 1) : *beyond;
      player->last_boss_id = next->id - 1;
      player->max_stage = std::max(furthest, next->unlock_stage);
      MM::pub(MM::Key::StageClear);
    };
  };
  struct Case {
    const char* what;
    Objective objective;
    std::function<void()> setUp;
    std::vector<const char*> taps;  // from the voyage
    const char* screen;
    const char* target;  // none when empty
  };
  const Case cases[] = {
      {"the next core, once it costs no more than twenty levels of the newest",
       Objective::EngineCoreLevelUpCount,
       setNewestCoreLevel(200),
       {"BottomMenu/engineBtn"},
       "EngineCore",
       "scroll/14/unlockBtn"},
      {"the newest core while the next costs more",
       Objective::EngineCoreLevelUpCount,
       setNewestCoreLevel(1),
       {"BottomMenu/engineBtn"},
       "EngineCore",
       "scroll/13/levelUpBtn"},
      {"the automatic enchanting while it is off",
       Objective::EnchantMaxLevel,
       setAuto(false),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       "autoToggle"},
      {"the same for a goal that names a role",
       Objective::EnchantTanker,
       setAuto(false),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       "autoToggle"},
      {"nothing while it enchants by itself",
       Objective::EnchantTanker,
       setAuto(true),
       {"BottomMenu/enchantBtn"},
       "Enchant",
       ""},
      {"the boss, once this voyage has come to its stage",
       Objective::BossStageClearCheck,
       setNextBoss(true),
       {},
       "StageMain",
       "bossBtn"},
      {"and its fight",
       Objective::BossStageClearCheck,
       setNextBoss(true),
       {"StageMain/bossBtn"},
       "StageMainBoss",
       "battleBtn"},
      {"not a boss whose stage only an earlier voyage came to",
       Objective::BossStageClearCheck,
       setNextBoss(false),
       {},
       "StageMain",
       ""},
      {"nor its fight", Objective::BossStageClearCheck, setNextBoss(false), {"StageMain/bossBtn"}, "StageMainBoss", ""},
  };
  for (const auto& [what, objective, setUp, taps, screen, target] : cases) {
    SCOPED_TRACE(what);
    guideAt(objective);
    setUp();
    for (const auto* tap : taps) {
      driver.tap(tap);
      driver.wait(0.5);
    }
    driver.wait(1.5);  // a tab's rows come in one after another
    const auto pointed = arrowTargetOn(screen);
    if (*target) {
      EXPECT_TRUE(pointed == widget(fmt::format("{}/{}", screen, target)))
          << "points at " << (pointed ? pointed.object().name : "nothing");
    } else {
      EXPECT_FALSE(pointed) << "points at " << pointed.object().name;
    }
    driver.lookForFaults(what);  // an arrow over a text
    EnchantLogic::autoLevelUp(false);
    std::tie(player->last_boss_id, player->max_stage) = std::pair{lastBoss, furthest};
    UIManager::HideAllPopup();
    driver.tap("BottomMenu/homeBtn");
    driver.wait(0.5);
  }
}
