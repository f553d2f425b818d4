#include <cmath>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/EventCalendar.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "view/event/minigame/PanelDungeonEventMiniGame.h"
#include "view/event/minigame/PanelSeasonalEventMiniGame.h"
#include "view/event/minigame/PanelShortEventMiniGame.h"
#include "view/event/minigame/RewardRates.h"
#include "view/event/minigame/SlotMiniGameMission.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

constexpr Type Host{903};
constexpr int64_t Week = 7 * 86400;

/// Holds a mini-game panel as an event popup does: shown at the opening, hidden at the close, and no way back while
/// the game plays.
class MiniGameHost final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (UIPanel* panel : panels()) {
      panel->OnCreate();
      panel->setActive(false);
    }
  }
  void onActivate(const Param& param) override {
    _shown = panels()[param.get<int>("panel")];
    _shown->OnActivate();
  }
  void onDeactivate() override {
    UIBase::onDeactivate();
    for (UIPanel* panel : panels()) panel->OnDeactivate();
  }
  void onBack() override {
    if (_shown && !_shown->CanOnBack()) return UIManager::playToast("SERVER_minigame_playing");
    UIBase::onBack();
  }

  UIPanel* shown() const { return _shown; }

 private:
  std::vector<UIPanel*> panels() { return {&*_seasonal, &*_dungeon, &*_short}; }

  ui::Nested<PanelSeasonalEventMiniGame> _seasonal = child("seasonalPanel");
  ui::Nested<PanelDungeonEventMiniGame> _dungeon = child("dungeonPanel");
  ui::Nested<PanelShortEventMiniGame> _short = child("shortPanel");
  UIPanel* _shown = nullptr;
};

enum Panel { Seasonal, Dungeon, Short };

struct MiniGames : testing::Test {
  MiniGames() {
    UIMeta::popup<MiniGameHost>(Host, "testing/MiniGameHost").add();
    driver.start();
  }
  ~MiniGames() override {
    UIManager::reset();
    UIMeta::remove(Host);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }

  /// Moves the calendar on by whole weeks, so that the next events of both families run, and reloads them.
  void weeksOn(int weeks) {
    driver.suspend(static_cast<double>(weeks * Week));
    EventDataSet::forceReloadEventReady();
    EventDataSet::loadEvent();
    driver.wait(0.5);
  }

  /// Gives the running event's game this many tickets, on both sides.
  void tickets(Panel panel, int count) {
    driver.server().run([=](sandbox::Call& call) {
      Json& progress = panel == Seasonal  ? *sandbox::eventProgress(call, "SeasonalEvent")
                       : panel == Dungeon ? call.state("player_event_dungeon")
                                          : *sandbox::eventProgress(call, "ShortEvent");
      progress.set("mini_game_ticket", count);
      if (panel == Seasonal) EventDataSet::SetPlayerSeasonal(progress);
      if (panel == Dungeon) EventDataSet::SetPlayerDungeon(progress);
      if (panel == Short) EventDataSet::SetPlayerShort(progress);
    });
  }

  Json serverState(const char* name) {
    Json copy;
    driver.server().run([&](sandbox::Call& call) { copy = call.state(name); });
    return copy;
  }

  void open(Panel panel) {
    UIManager::show(Host, {{"panel", static_cast<int>(panel)}});
    driver.expect(Host);
  }

  void closeRewards() {
    driver.expect(Type::RewardList);
    driver.wait(2);
    for (int tries = 0; tries < 4 && UIManager::isActive(Type::RewardList); ++tries) {
      driver.back();
      driver.wait(0.5);
    }
  }

  int look(std::string_view path) { return static_cast<int>(widget(fmt::format("903/{}", path)).number("look")); }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(MiniGames, TheDiceBoardMovesThePieceByTheThrownFaceToTheServersSpace) {
  weeksOn(1);  // the dice board's event
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::BlueMarble);
  tickets(Seasonal, 1);
  open(Seasonal);
  EXPECT_TRUE(widget("903/BlueMarble").isShown());
  EXPECT_FALSE(widget("903/Roulette").isShown());
  EXPECT_EQ(look("BlueMarble/spaces/0"), 2);

  driver.tap("903/BlueMarble/onceBtn");
  driver.wait(0.1);
  driver.back();  // refused while the die rolls
  EXPECT_TRUE(UIManager::isActive(Host));
  // From the first space, the piece goes as far as the die shows.
  const int eyes = serverState("player_event_seasonal")["mini_game_value"].asInt();
  driver.expect(Type::RewardList, 3);
  EXPECT_EQ(look("BlueMarble/dice"), eyes - 1);
  EXPECT_EQ(look(fmt::format("BlueMarble/spaces/{}", eyes)), 2);
  EXPECT_EQ(look("BlueMarble/spaces/0"), 0);
  EXPECT_EQ(EventDataSet::playerEventSeasonal()->mini_game_ticket, 0);
  // The last ticket gone, the buttons say so.
  EXPECT_EQ(look("BlueMarble/autoBtn"), 1);
  EXPECT_FALSE(widget("903/BlueMarble/onceBtn").flag("available"));
  closeRewards();
  shot("dice_board");
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Host));
}

TEST_F(MiniGames, AutoRollsUntilTheTicketsRunOutAndAFailureEndsIt) {
  weeksOn(1);
  tickets(Seasonal, 2);
  open(Seasonal);
  driver.tap("903/BlueMarble/autoBtn");
  EXPECT_EQ(look("BlueMarble/autoBtn"), 2);
  driver.wait(0.3);
  driver.tap("903/BlueMarble/onceBtn");  // refused: auto play is on
  driver.wait(4);
  EXPECT_EQ(driver.network().sentTo("event/bluemarble").size(), 2u);
  EXPECT_EQ(look("BlueMarble/autoBtn"), 1);
  EXPECT_EQ(serverState("player_event_seasonal")["mini_game_mission_count"].asInt(), 2);
  closeRewards();

  // A refused roll turns auto play off, and the popup closes again.
  tickets(Seasonal, 3);
  open(Seasonal);
  driver.network().fail("event/bluemarble", 406);
  driver.tap("903/BlueMarble/autoBtn");
  driver.wait(1);
  driver.tap("SystemPopup/yesBtn");
  EXPECT_EQ(look("BlueMarble/autoBtn"), 0);
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  EXPECT_EQ(EventDataSet::playerEventSeasonal()->mini_game_ticket, 3);
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Host));
}

TEST_F(MiniGames, TheWheelRestsInsideTheSectorThatThePrizeCameFrom) {
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::Roulette);
  tickets(Seasonal, 9);
  open(Seasonal);
  driver.tap("903/Roulette/multiBtn");  // ten spins need ten tickets
  EXPECT_TRUE(driver.network().sentTo("event/roulette").empty());
  EXPECT_FALSE(widget("903/Roulette/multiBtn").flag("available"));

  driver.tap("903/Roulette/onceBtn");
  driver.wait(0.5);
  driver.back();  // refused while the wheel turns
  EXPECT_TRUE(UIManager::isActive(Host));
  driver.expect(Type::RewardList, 3);
  // The wheel turned a whole round and then into the sector: 45 degrees a sector, clockwise from the top.
  const double beyond = widget("903/Roulette/wheel").number("rotation") - 360;
  const int sector = static_cast<int>(std::lround((360.0 - beyond) / 45.0)) % 8;
  const double middle = 360.0 - 45.0 * sector;
  EXPECT_LE(std::abs(beyond - middle), 20.0 + 1e-3);
  driver.wait(2);
  const auto shown = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(textOf(fmt::format("903/Roulette/wheel/sectors/{}/amountText", sector)),
            ui::Text(shown[0].child("amountText")).get());
  shot("roulette");
}

TEST_F(MiniGames, TheOvenWarmsInThreeStagesAndBakesWhenFull) {
  weeksOn(2);
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::Oven);
  tickets(Seasonal, 20);
  open(Seasonal);
  EXPECT_EQ(look("Oven/oven"), 0);
  EXPECT_FALSE(widget("903/Oven/cookBtn").isShown());
  // A refused stack leaves the oven playable.
  driver.network().fail("event/oven_stack", 406);
  driver.tap("903/Oven/onceBtn");
  driver.wait(0.5);
  driver.tap("SystemPopup/yesBtn");
  for (const auto& [presses, stage] : std::vector<std::pair<int, int>>{{4, 0}, {1, 1}}) {
    for (int i = 0; i < presses; ++i) {
      driver.tap("903/Oven/onceBtn");
      closeRewards();
    }
    EXPECT_EQ(look("Oven/oven"), stage) << "at " << EventDataSet::playerEventSeasonal()->mini_game_value;
  }
  EXPECT_EQ(textOf("903/Oven/gauge"), "5/10");
  EXPECT_FALSE(widget("903/Oven/cookBtn").isShown());
  driver.tap("903/Oven/multiBtn");  // fills it up
  closeRewards();
  EXPECT_EQ(look("Oven/oven"), 2);
  EXPECT_EQ(EventDataSet::playerEventSeasonal()->mini_game_ticket, 10);
  EXPECT_FALSE(widget("903/Oven/onceBtn").isShown());
  EXPECT_FALSE(widget("903/Oven/infoBtn").isShown());
  EXPECT_TRUE(widget("903/Oven/finalReward").isShown());
  shot("oven_full");
  driver.tap("903/Oven/cookBtn");
  closeRewards();
  EXPECT_EQ(look("Oven/oven"), 0);
  EXPECT_EQ(serverState("player_event_seasonal")["mini_game_value"].asInt(), 0);
  EXPECT_EQ(serverState("player_event_seasonal")["mini_game_mission_count"].asInt(), 10);
}

TEST_F(MiniGames, TheStarMachinePaysWhenItsAnimationEnds) {
  weeksOn(3);
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::StarMachine);
  tickets(Seasonal, 10);
  open(Seasonal);
  driver.tap("903/StarMachine/multiBtn");
  driver.wait(0.4);
  EXPECT_FALSE(UIManager::isActive(Type::RewardList));
  driver.back();
  EXPECT_TRUE(UIManager::isActive(Host));
  driver.expect(Type::RewardList, 3);
  EXPECT_EQ(EventDataSet::MiniGameRewardList().size(), 10u);
  closeRewards();
  shot("star_machine");
  driver.tap("903/StarMachine/infoBtn");
  driver.expect(Type::PopupToastInfoMiniGame);
  EXPECT_TRUE(widget("PopupToastInfoMiniGame/prizes/5").isShown());
  EXPECT_FALSE(widget("PopupToastInfoMiniGame/prizes/6").isShown());
}
