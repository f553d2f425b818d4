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
    driver.back();
    driver.wait(0.5);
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
