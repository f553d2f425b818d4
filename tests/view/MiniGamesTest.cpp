/*
 * Plays the event mini-games through a driven client and checks both what the widgets show and
 * what the sandbox server holds afterwards. The fixture registers a host popup that carries the
 * seasonal, dungeon and short event panels, and the helpers set up the state that both sides
 * share. A typical test moves the calendar to the week of the wanted game, sets tickets on the
 * server and the client, opens the host, taps, and lets the driver's time run until the rewards
 * appear. The calendar comes first because moving it reloads the event data. Two tests need none
 * of this and check plain calculations on goals and rates.
 */
#include <cmath>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Widgets.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/EventCalendar.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/event/minigame/PanelDungeonEventMiniGame.h"
#include "view/event/minigame/PanelSeasonalEventMiniGame.h"
#include "view/event/minigame/PanelShortEventMiniGame.h"
#include "view/event/minigame/RewardRates.h"
#include "view/event/minigame/SlotMiniGameMission.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

// The widget paths in the tests begin with "903", written out as text, so this id and those paths
// have to change together.
constexpr Type Host{903};
constexpr int64_t Week = 7 * 86400;

/// Holds a mini-game panel as an event popup does: shown at the opening, hidden at the close, and no way back while
/// the game plays.
class MiniGameHost final : public UIBase {
 public:
  using UIBase::UIBase;

  // Creates all three panels and hides them, since which one is wanted is known only when the
  // popup is activated with its parameter.
  void onCreate() override {
    UIBase::onCreate();
    for (UIPanel* panel : panels()) {
      panel->OnCreate();
      panel->setActive(false);
    }
  }
  // The "panel" parameter is an index into panels() and must be 0, 1 or 2; open() passes a Panel
  // enumerator for it.
  void onActivate(const Param& param) override {
    _shown = panels()[param.get<int>("panel")];
    _shown->OnActivate();
  }
  // Deactivates all three panels, including the two that this opening did not activate, so a
  // panel's OnDeactivate has to cope with being called without a matching OnActivate.
  void onDeactivate() override {
    UIBase::onDeactivate();
    for (UIPanel* panel : panels()) panel->OnDeactivate();
  }
  // The shown panel is asked before the base class acts: while it refuses, a toast plays and the
  // popup stays open. The tests rely on this when they go back in the middle of a game.
  void onBack() override {
    if (_shown && !_shown->CanOnBack()) return UIManager::playToast("SERVER_minigame_playing");
    UIBase::onBack();
  }

  UIPanel* shown() const { return _shown; }

 private:
  // The order here is the meaning of the Panel enumerators, so both lists must be kept in step.
  // The pointers do not own the panels, which live as long as the host's nested members.
  std::vector<UIPanel*> panels() { return {&*_seasonal, &*_dungeon, &*_short}; }

  ui::Nested<PanelSeasonalEventMiniGame> _seasonal = child("seasonalPanel");
  ui::Nested<PanelDungeonEventMiniGame> _dungeon = child("dungeonPanel");
  ui::Nested<PanelShortEventMiniGame> _short = child("shortPanel");
  // Null until the first activation, which is why onBack tests it first. It is not cleared at the
  // close.
  UIPanel* _shown = nullptr;
};

// Values double as indices into MiniGameHost::panels().
enum Panel { Seasonal, Dungeon, Short };

// Registers the host popup and starts a driver for each test; gtest makes a new fixture object per
// test, so tickets and calendar moves are set up anew in each.
struct MiniGames : testing::Test {
  MiniGames() {
    UIMeta::popup<MiniGameHost>(Host, "testing/MiniGameHost").add();
    driver.start();
  }
  // The popups are reset while the host's entry still exists, and the entry is removed after that.
  // The problems are taken last, so those raised during the reset fail the test too.
  ~MiniGames() override {
    UIManager::reset();
    UIMeta::remove(Host);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }

  /// Moves the calendar on by whole weeks, so that the next events of both families run, and reloads them.
  void weeksOn(int weeks) {
    // Suspends for whole weeks in seconds: two weeks are 2 * 604800 = 1209600. The reload is
    // forced afterwards, and the half second lets the new event data arrive before a test reads
    // it.
    driver.suspend(static_cast<double>(weeks * Week));
    EventDataSet::forceReloadEventReady();
    EventDataSet::loadEvent();
    driver.wait(0.5);
  }

  /// Gives the running event's game this many tickets, on both sides.
  void tickets(Panel panel, int count) {
    // Changes the server's record in place and hands the same document to the client's data set,
    // so no request is needed to bring the two into line. The client receives the whole record, so
    // other fields changed on the server beforehand reach it here as well. The event must be
    // running, because the progress pointer is dereferenced.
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

  Json serverState(std::string_view name) { return serverDocument(driver, name); }

  void open(Panel panel) {
    UIManager::show(Host, {{"panel", static_cast<int>(panel)}});
    driver.expect(Host);
  }

  // Waits for the reward list, gives it two seconds, then goes back up to four times, half a
  // second apart, stopping as soon as the list is gone. If it is still open after the fourth try
  // nothing fails here; the checks that follow would have to notice.
  void closeRewards() {
    driver.expect(Type::RewardList);
    driver.wait(2);
    for (int tries = 0; tries < 4 && UIManager::isActive(Type::RewardList); ++tries) {
      driver.back();
      driver.wait(0.5);
    }
  }

  // Reads the "look" number of a widget given by its path inside the host, and cuts it to an int
  // so that it compares directly with the state numbers in the tests.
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
  EXPECT_FALSE(widget("903").find("Roulette")) << "only the live event's game is made";
  // Look 2 marks the space where the piece stands; after the move the first space is expected to
  // be back at 0.
  EXPECT_EQ(look("BlueMarble/spaces/0"), 2);

  driver.tap("903/BlueMarble/onceBtn");
  // A tenth of a second is short enough for the die to be still rolling when the player tries to
  // go back.
  driver.wait(0.1);
  driver.back();  // refused while the die rolls
  EXPECT_TRUE(UIManager::isActive(Host));
  // From the first space, the piece goes as far as the die shows.
  const int eyes = serverState("player_event_seasonal")["mini_game_value"].asInt();
  driver.expect(Type::RewardList, 3);
  // The die's looks count from zero while its faces count from one: a throw of 4 expects look 3,
  // and the piece on space 4.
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
  // The button's three looks as this test meets them: 2 while auto play runs, 1 once the tickets
  // are gone, 0 when it is off and tickets remain.
  EXPECT_EQ(look("BlueMarble/autoBtn"), 2);
  driver.wait(0.3);
  driver.tap("903/BlueMarble/onceBtn");  // refused: auto play is on
  driver.wait(4);
  // Two tickets make exactly two requests, so the tap on the single-roll button during auto play
  // added none.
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
  // A refused roll costs nothing: the client still holds the three tickets it had before.
  EXPECT_EQ(EventDataSet::playerEventSeasonal()->mini_game_ticket, 3);
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Host));
}

TEST_F(MiniGames, TheWheelRestsInsideTheSectorThatThePrizeCameFrom) {
  // The calendar is not moved here, as the wheel belongs to the week in which the driver starts.
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::Roulette);
  // Nine is one short of a ten-spin, so the next tap must send nothing, yet it is enough for the
  // single spin after it.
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
  // Finds the sector from the angle left after the full round. If 275 degrees are left, (360 -
  // 275) / 45 is 1.89, which rounds to sector 2, whose middle is 360 - 90 = 270. The remainder by
  // 8 turns a result of 8 back into sector 0.
  const int sector = static_cast<int>(std::lround((360.0 - beyond) / 45.0)) % 8;
  const double middle = 360.0 - 45.0 * sector;
  // A sector reaches 22.5 degrees to either side of its middle. Allowing 20 keeps the pointer at
  // least about 2.5 degrees from a border, so the player can tell which prize was hit; the small
  // extra absorbs rounding.
  EXPECT_LE(std::abs(beyond - middle), 20.0 + 1e-3);
  driver.wait(2);
  // The scroll's children can include hidden rows, so only the shown ones count; one spin must
  // leave exactly one.
  const auto shown = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(textOf(fmt::format("903/Roulette/wheel/sectors/{}/amountText", sector)),
            ui::Text(shown[0].child("amountText")).get());
  shot("roulette");
}

// An automatic spin ends by itself: when other rewards came up meanwhile, its own show once they have closed, with
// the sector's prize, rather than leaving the player with the others' figures.
TEST_F(MiniGames, AnAutomaticSpinShowsItsPrizeOnceTheRewardsOpenedMeanwhileHaveClosed) {
  tickets(Seasonal, 1);
  open(Seasonal);
  driver.tap("903/Roulette/autoBtn");
  // Waiting for the request itself puts the other rewards between the sending of the spin and the
  // end of its animation, which is the overlap under test.
  driver.waitUntil([&] { return !driver.network().sentTo("event/roulette").empty(); }, "the spin");
  const auto other = ResultItemUtil::MakeResultItem(ResultItem::Target::Essence, 0, BBNumber(777));
  UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(other));
  driver.wait(4);
  const auto shown = [] {
    return mapped(filtered(widget("RewardList/scroll").children(), &ui::Node::isShown),
                  [](const ui::Node& row) { return ui::Text(row.child("amountText")).get(); });
  };
  // Four seconds on, the open list must still hold the foreign reward alone: the spin's prize has
  // neither replaced it nor been added to it.
  EXPECT_THAT(shown(), ElementsAre("777"));
  driver.back();
  driver.expect(Type::RewardList, 3);
  driver.wait(2);
  // The expected text is built from the prize that the client recorded, because the sector is not
  // fixed by the test.
  const auto prize = EventDataSet::MiniGameRewardList();
  ASSERT_EQ(prize.size(), 1u);
  EXPECT_THAT(shown(), ElementsAre(ResultItemUtil::getAmountStr(prize[0]->target, prize[0]->amount)));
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
  // Each pair is a number of presses and the stage expected after each of them: presses one to
  // four leave the oven at stage 0, and the fifth, which brings the gauge to 5 of 10, moves it to
  // stage 1.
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
  // Five single presses and a fill-up from 5 to 10 cost ten of the twenty tickets. The fill-up
  // takes one ticket per missing step, and the refused stack took none.
  EXPECT_EQ(EventDataSet::playerEventSeasonal()->mini_game_ticket, 10);
  // A full oven swaps its controls: the stacking and info buttons go and the final reward appears.
  EXPECT_FALSE(widget("903/Oven/onceBtn").isShown());
  EXPECT_FALSE(widget("903/Oven/infoBtn").isShown());
  EXPECT_TRUE(widget("903/Oven/finalReward").isShown());
  shot("oven_full");
  driver.tap("903/Oven/cookBtn");
  closeRewards();
  EXPECT_EQ(look("Oven/oven"), 0);
  EXPECT_EQ(serverState("player_event_seasonal")["mini_game_value"].asInt(), 0);
  // The mission counts the ten stacks; baking empties the oven without adding to the count or
  // taking from it.
  EXPECT_EQ(serverState("player_event_seasonal")["mini_game_mission_count"].asInt(), 10);
}

TEST_F(MiniGames, TheStarMachinePaysWhenItsAnimationEnds) {
  weeksOn(3);
  ASSERT_EQ(EventDataSet::getNowSeasonalModel()->miniGameType, MiniGameType::StarMachine);
  tickets(Seasonal, 10);
  open(Seasonal);
  driver.tap("903/StarMachine/multiBtn");
  // At 0.4 seconds the animation still runs, so the rewards must not be up yet and going back must
  // be refused.
  driver.wait(0.4);
  EXPECT_FALSE(UIManager::isActive(Type::RewardList));
  driver.back();
  EXPECT_TRUE(UIManager::isActive(Host));
  driver.expect(Type::RewardList, 3);
  EXPECT_EQ(EventDataSet::MiniGameRewardList().size(), 10u);
  closeRewards();
  for (int reel = 0; reel < 3; ++reel) {
    // Compares the middles of the window and of the star face on the vertical axis only, with one
    // unit allowed, since a reel that stopped between two faces would be off by more.
    const engine::Rect window = widget(fmt::format("903/StarMachine/reels/{}", reel)).bounds();
    const engine::Rect star = widget(fmt::format("903/StarMachine/reels/{}/face", reel)).bounds();
    EXPECT_NEAR(star.center().y, window.center().y, 1) << "every wheel stops with a whole star in its middle";
  }
  shot("star_machine");
  driver.tap("903/StarMachine/infoBtn");
  driver.expect(Type::PopupToastInfoMiniGame);
  // Slots count from zero, so slot 5 shown and slot 6 hidden mean that six prizes are listed.
  EXPECT_TRUE(widget("PopupToastInfoMiniGame/prizes/5").isShown());
  EXPECT_FALSE(widget("PopupToastInfoMiniGame/prizes/6").isShown());
}

namespace {

/// The cells that the client asked to dig, in order.
std::vector<std::string> dug(drive::Driver& driver) {
  // Reads the cell from the "obj_id" field of the requests, which has to be present in each of
  // them.
  return mapped(driver.network().sentTo("event/short_mini_game"),
                [](const auto& request) { return request.fields.find("obj_id")->second; });
}

}  // namespace

TEST_F(MiniGames, AutoDiggingOpensTheFirstClosedCellsAndStopsWithTheTicketsOrTheTab) {
  ASSERT_EQ(EventDataSet::getNowShortModel()->shortMiniGameType, ShortMiniGameType::Mining);
  driver.server().run([](sandbox::Call& call) {
    // Cells 1, 2 and 5 are open, so the first closed ones are 3, 4 and 6. This touches only the
    // server; the client learns of it when the tickets call below passes on the whole record.
    sandbox::eventProgress(call, "ShortEvent")->set("obj_opened", "1 2 5").set("floor", 1);
  });
  tickets(Short, 3);
  open(Short);
  EXPECT_EQ(look("Mining/cells/5"), 1);
  EXPECT_EQ(look("Mining/cells/3"), 0);
  driver.tap("903/Mining/autoBtn");
  EXPECT_TRUE(widget("903/Mining/autoStopCover").isShown());
  driver.wait(6);
  EXPECT_THAT(dug(driver), ElementsAre("3", "4", "6"));
  EXPECT_FALSE(widget("903/Mining/autoStopCover").isShown());
  EXPECT_TRUE(widget("903/Mining/autoBtn").flag("available"));
  for (const int cell : {3, 4, 6}) EXPECT_EQ(look(fmt::format("Mining/cells/{}", cell)), 1);

  // Closing the tab ends auto digging after the dig under way.
  tickets(Short, 5);
  driver.tap("903/Mining/autoBtn");
  // Long enough for the first dig to be sent and short enough that no second one follows before
  // the host is hidden.
  driver.wait(0.2);
  UIManager::hide(Host);
  driver.wait(4);
  // Three digs from the first run and one from this one, although there were five tickets.
  EXPECT_EQ(dug(driver).size(), 4u);
  // Clears whatever popups the last dig left open, so that the next part starts with the host
  // alone.
  UIManager::HideAllPopup();
  driver.wait(0.5);

  // A refused dig lifts the cover.
  open(Short);
  driver.network().fail("event/short_mini_game", 406);
  driver.tap("903/Mining/autoBtn");
  driver.wait(0.5);
  driver.tap("SystemPopup/yesBtn");
  EXPECT_FALSE(widget("903/Mining/autoStopCover").isShown());
  // After the refusal a dig by hand must get through again; the last request then names this cell.
  driver.tap("903/Mining/cells/10");
  EXPECT_EQ(dug(driver).back(), "10");

  // The last ticket still digs by hand, and with none nothing is sent.
  for (const auto& [count, cell, digs] : {std::tuple{1, 11, true}, std::tuple{0, 12, false}}) {
    driver.wait(0.5);
    if (UIManager::isActive(Type::RewardList)) closeRewards();  // what the dig before found
    tickets(Short, count);
    // Compares with the number of requests so far, because the earlier parts of the test have
    // already sent some.
    const size_t before = dug(driver).size();
    driver.tap(fmt::format("903/Mining/cells/{}", cell));
    driver.wait(0.5);
    EXPECT_EQ(dug(driver).size(), before + (digs ? 1 : 0)) << count << " tickets";
  }
}

TEST_F(MiniGames, AFindOpensTheWayUpAndANewFloorClosesEveryCell) {
  driver.server().run([](sandbox::Call& call) {
    Json& progress = *sandbox::eventProgress(call, "ShortEvent");
    // The way up hangs on the find with index 2: while its flag is false the next-floor button is
    // unavailable, and a tap on it brings no confirmation.
    progress.set("obj_opened", "7").set("floor", 1).set("got_reward_2", false);
  });
  tickets(Short, 1);
  open(Short);
  EXPECT_EQ(textOf("903/Mining/floorText"), "You are on floor 1");
  EXPECT_FALSE(widget("903/Mining/nextFloorBtn").flag("available"));
  driver.tap("903/Mining/nextFloorBtn");
  EXPECT_FALSE(UIManager::isActive(Type::CommonPopup));

  driver.server().run([](sandbox::Call& call) {
    Json& progress = *sandbox::eventProgress(call, "ShortEvent");
    progress.set("got_reward_2", true);
    EventDataSet::SetPlayerShort(progress);
  });
  // The panel is already open, so the changed record becomes visible through this message, without
  // closing and reopening.
  MM::pub(MM::Key::EventShortMiniGame);
  EXPECT_TRUE(widget("903/Mining/nextFloorBtn").flag("available"));
  EXPECT_EQ(look("Mining/rewards/2/found"), 1);
  EXPECT_EQ(look("Mining/rewards/1/found"), 0);
  shot("mining");
  driver.tap("903/Mining/nextFloorBtn");
  driver.tap("CommonPopup/yesBtn");
  closeRewards();  // the floor's own reward
  EXPECT_EQ(textOf("903/Mining/floorText"), "You are on floor 2");
  // Cell 7 was open on the first floor; the new floor must show it closed, and the server's list
  // of opened cells must be empty as well.
  EXPECT_EQ(look("Mining/cells/7"), 0);
  EXPECT_FALSE(widget("903/Mining/nextFloorBtn").flag("available"));
  EXPECT_EQ(serverState("player_event_short")["floor"].asInt(), 2);
  EXPECT_EQ(serverState("player_event_short")["obj_opened"].text(""), "");
}

TEST(MiniGameMissions, TheLastGoalRepeatsOnTopOfTheGoalsBefore) {
  // Five goals: the fourth is 50 and the repeating fifth 30.
  struct Case {
    int claimed;
    int slot;
    int64_t target;
    bool isRepeat;
  };
  // With five goals, the repeating one adds 30 for each claim beyond the third to the fourth
  // goal's 50: four claimed gives 50 + 30 = 80, five gives 110, six gives 140. The slot stays at 5
  // from then on.
  for (const Case& c : {Case{0, 1, 0, false}, Case{3, 4, 0, false}, Case{4, 5, 80, true}, Case{5, 5, 110, true},
                        Case{6, 5, 140, true}}) {
    const auto goal = SlotMiniGameMission::nextGoal(5, c.claimed, 50, 30);
    EXPECT_EQ(goal.slotId, c.slot) << c.claimed;
    EXPECT_EQ(goal.isRepeat, c.isRepeat) << c.claimed;
    // The target is compared for the repeating goal alone, so the zeros in the first two cases are
    // not expectations.
    if (c.isRepeat) EXPECT_EQ(goal.target, c.target) << c.claimed;
  }
}

TEST_F(MiniGames, AClaimMovesTheMissionRowToTheNextGoalAndTheListMarksTheRepeat) {
  // The roulette's set: 5, 15, 30, 50, then 30 again and again.
  driver.server().run([](sandbox::Call& call) {
    Json& progress = *sandbox::eventProgress(call, "SeasonalEvent");
    // Three goals are claimed, so the fourth, at 50, is next, and 57 is already past it.
    progress.set("mini_game_mission_count", 57).set("mini_game_reward_count", 3);
    EventDataSet::SetPlayerSeasonal(progress);
  });
  open(Seasonal);
  EXPECT_EQ(textOf("903/missionSlot/countText"), "50/50") << "a count stops at its goal";
  EXPECT_EQ(look("missionSlot/state"), 0);
  driver.tap("903/missionSlot/getRewardBtn");
  closeRewards();
  // The next goal is the repeating one at 50 + 30 = 80. As 57 falls short of it, the count is
  // shown uncut and the row changes from look 0, ready to claim, to look 1.
  EXPECT_EQ(textOf("903/missionSlot/countText"), "57/80");
  EXPECT_EQ(textOf("903/missionSlot/descText"), "Repeating goal: 80 spins");
  EXPECT_EQ(look("missionSlot/state"), 1);
  EXPECT_EQ(serverState("player_event_seasonal")["mini_game_reward_count"].asInt(), 4);
  // The server decides: a claim short of the goal is refused, and the row stays.
  driver.network().clearRules();
  driver.tap("903/missionSlot/infoBtn");
  driver.expect(Type::EventMiniGameReward);
  EXPECT_EQ(textOf("EventMiniGameReward/scroll/3/titleText"), "Spin the wheel 50 times");
  // The list gives the repeat's own step of 30, whereas the mission row gives the running total of
  // 80.
  EXPECT_EQ(textOf("EventMiniGameReward/scroll/4/titleText"), "Repeating goal: 30 spins");
}

TEST(MiniGameRates, NormalFindsShareWhatTheSpecialWeightsLeave) {
  // The special weights come out as percentages after division by 100, 1 + 2 + 3 + 4 = 10 in all.
  // The remaining 90 is split 1 to 3 between the normal finds: 22.5 and 67.5.
  const auto rates = RewardRates::mining({100, 200, 300, 400}, {100, 200, 300, 400}, {1, 3});
  EXPECT_THAT(rates.special, ElementsAre(1.f, 2.f, 3.f, 4.f));
  ASSERT_EQ(rates.normal.size(), 2u);
  // As the player reads them, to two decimals.
  EXPECT_EQ(ZUtil::commaNotation(rates.normal[0], 2), "22.5");
  EXPECT_EQ(ZUtil::commaNotation(rates.normal[1], 2), "67.5");
  // With normal weights that add up to zero, the shares must be 0 rather than the not-a-number
  // that dividing zero by zero would give.
  EXPECT_THAT(RewardRates::mining({}, {}, {0, 0}).normal, ElementsAre(0.f, 0.f)) << "no weight, no division";
}

// The quarry's chances: a row for each find of the floor and each common find, adding up to the whole draw; past the
// top floor the common finds share it all.
TEST_F(MiniGames, TheQuarrysChancesShowARowPerFindAndAddUpToTheWholeDraw) {
  struct Case {
    int floor;
    std::vector<std::string> special;
    std::vector<std::string> normal;
  };
  // The special rows take 3 + 4 + 2 + 6 = 15 percent, and the common finds share the other 85 in
  // the proportion 5 to 3 to 2: 42.5, 25.5 and 17. On floor 6 there are no special finds, and the
  // same proportion covers the full hundred.
  const Case cases[] = {{1, {"3%", "4%", "2%", "6%"}, {"42.5%", "25.5%", "17%"}},
                        {5, {"3%", "4%", "2%", "6%"}, {"42.5%", "25.5%", "17%"}},
                        {6, {}, {"50%", "30%", "20%"}}};
  // Collects one named text from the shown rows under a path, in order, with the markup removed so
  // that it compares with plain strings.
  const auto shownIn = [](std::string_view rows, std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& row : filtered(widget(rows).children(), &ui::Node::isShown)) {
      texts.push_back(ui::Markup::plain(ui::Text(row.find(name)).get()));
    }
    return texts;
  };
  constexpr auto popup = "PopupShortEventMiniGameRewardRate";
  for (const auto& c : cases) {
    UIManager::show(Type::PopupShortEventMiniGameRewardRate,
                    PopupShortEventMiniGameRewardRateScreen::MakeParam(1, c.floor));
    driver.wait(0.3);
    EXPECT_EQ(widget(fmt::format("{}/specialRates", popup)).isShown(), !c.special.empty()) << c.floor;
    const auto special = shownIn(fmt::format("{}/specialRows", popup), "valueText");
    const auto normal = shownIn(fmt::format("{}/normalRows", popup), "valueText");
    EXPECT_EQ(special, c.special) << "floor " << c.floor;
    EXPECT_EQ(normal, c.normal) << "floor " << c.floor;
    double sum = 0;
    for (const auto& texts : {special, normal}) {
      // std::stod reads the leading number and stops at the percent sign, so "42.5%" adds 42.5.
      for (const auto& text : texts) sum += std::stod(text);
    }
    EXPECT_NEAR(sum, 100, 0.01) << "floor " << c.floor;
    if (!c.special.empty()) {
      const auto names = shownIn(fmt::format("{}/specialRows", popup), "titleText");
      ASSERT_EQ(names.size(), 4u);
      // The amount of the first find follows the floor, so floors 1 and 5 expect different names
      // in the same row.
      EXPECT_EQ(names[0], ui::Markup::plain(
                              ResultItemUtil::getNameAmount(ResultItem::Target::GachaTicket, 0, BBNumber(c.floor))));
      EXPECT_EQ(names[3], Locale::get("EVENT.PORTAL_DESC")) << "the portal brings nothing";
    }
    // The popup is closed before the next case, so that each floor is shown by a fresh opening.
    driver.back();
    driver.wait(0.3);
  }
}

TEST_F(MiniGames, TheFloorRewardsListTheFloorsAheadFirst) {
  struct Case {
    int floor;
    std::vector<std::string> names;
  };
  // From floor 3 the list runs on to the top and then starts over with the floors behind, 1 and 2.
  // Floor 9 lies past the top, so nothing is ahead and the natural order stands.
  for (const Case& c : {Case{3, {"Floor 3", "Floor 4", "Top floor", "Floor 1", "Floor 2"}},
                        Case{1, {"Floor 1", "Floor 2", "Floor 3", "Floor 4", "Top floor"}},
                        Case{9, {"Floor 1", "Floor 2", "Floor 3", "Floor 4", "Top floor"}}}) {
    UIManager::show(Type::ShortEventFloorReward, {{"floor", c.floor}});
    driver.expect(Type::ShortEventFloorReward);
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) names.push_back(textOf(fmt::format("ShortEventFloorReward/scroll/{}/nameText", i)));
    EXPECT_EQ(names, c.names) << "on floor " << c.floor;
    // In the first two cases row 0 is the current floor and has look 0; on floor 9 it is a floor
    // already passed and has look 1.
    EXPECT_EQ(widget("ShortEventFloorReward/scroll/0").number("look"), c.floor == 9 ? 1 : 0);
    UIManager::hide(Type::ShortEventFloorReward);
    driver.wait(0.5);
  }
}

TEST_F(MiniGames, TheMarketOpensAFloorForEachFloorTradedAndShowsTheNextSpecialTrade) {
  weeksOn(1);  // the market's week
  ASSERT_EQ(EventDataSet::getNowShortModel()->shortMiniGameType, ShortMiniGameType::Trading);
  driver.server().run([](sandbox::Call& call) {
    Json& progress = *sandbox::eventProgress(call, "ShortEvent");
    progress.set("token", 1000);
    EventDataSet::SetPlayerShort(progress);
  });
  open(Short);
  EXPECT_TRUE(widget("903/Trading").isShown());
  EXPECT_FALSE(widget("903").find("Mining")) << "only the live event's game is made";
  EXPECT_EQ(textOf("903/Trading/floorText"), "You are on floor 1");
  EXPECT_EQ(textOf("903/Trading/scroll/0/floorText"), "Floor 1") << "told apart from the floor's own heading";
  EXPECT_EQ(look("Trading/nextSpecial"), 0);  // floor 2's third trade, not yet taken
  // Look 1 on a floor's row means that it is not reached yet; once the trades below have opened
  // the second floor, the same row is expected at 0.
  EXPECT_EQ(widget("903/Trading/scroll/1").number("look"), 1);
  shot("market");

  // The purchases go through the shop popup one at a time, and their rewards are closed before the
  // next tap so that no popup covers the market.
  for (const char* trade : {"trade1", "trade2", "trade3"}) {
    driver.tap(fmt::format("903/Trading/scroll/0/{}/tradeBtn", trade));
    driver.tap("ShopPurchase/buyBtn");
    closeRewards();
  }
  EXPECT_EQ(serverState("player_event_short")["floor"].asInt(), 2);
  // Each trade wears its own state: those taken their veil, whose word stands clear of the offer's name, the second
  // floor's third its special outline.
  for (const char* trade : {"trade1", "trade2", "trade3"}) {
    const ui::Node slot = widget(fmt::format("903/Trading/scroll/0/{}", trade));
    // The looks of a trade as checked here: 2 for one already taken, 0 for an ordinary one on
    // offer, 1 for the special one.
    EXPECT_EQ(slot.number("look"), 2) << trade;
    const auto texts = ui::Display::textsShown(slot);
    const auto traded = std::ranges::find(texts, Locale::get("EVENT.TRADED"), &ui::Display::ShownText::text);
    ASSERT_NE(traded, texts.end()) << trade;
    const engine::Rect name = widget(fmt::format("903/Trading/scroll/0/{}/nameText", trade)).bounds();
    // Holds when the word lies wholly below the name or wholly above it; touching edges are
    // allowed, any vertical overlap is not.
    EXPECT_TRUE(traded->area.y >= name.y + name.height || traded->area.y + traded->area.height <= name.y) << trade;
  }
  shot("market_traded");
  EXPECT_EQ(widget("903/Trading/scroll/1/trade1").number("look"), 0);
  EXPECT_EQ(widget("903/Trading/scroll/1/trade3").number("look"), 1);
  EXPECT_EQ(widget("903/Trading/scroll/1").number("look"), 0);
  EXPECT_EQ(textOf("903/Trading/floorText"), "You are on floor 2");

  // With every special trade taken there is none to show; past the last floor the text keeps to the last one.
  driver.server().run([](sandbox::Call& call) {
    Json& trades = call.state("player_event_short_trading");
    for (const int floor : {2, 4, 6})
      sandbox::rowFor(trades, "floor", floor).set("contents_id", 2).set("reward_3", true);
    EventDataSet::SetPlayerShortTrading(trades);
    Json& progress = *sandbox::eventProgress(call, "ShortEvent");
    // Seven is one past the last floor, so the heading must hold at 6 instead of naming a floor
    // that does not exist.
    progress.set("floor", 7);
    EventDataSet::SetPlayerShort(progress);
  });
  MM::pub(MM::Key::EventShortMiniGame, true);
  EXPECT_EQ(look("Trading/nextSpecial"), 1);
  EXPECT_EQ(textOf("903/Trading/floorText"), "You are on floor 6");
}

TEST_F(MiniGames, AMarketTradeTakesExactlyItsPriceAndOnlyOnAFloorReached) {
  weeksOn(1);  // the market's week
  // The price is read from the event data, so the amounts around it below stay right when the data
  // changes.
  const int price = EventDataSet::GetEventShortMiniGameTradingModel(2, 1, 1)->cost;
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  // Sets the token count on both sides and then publishes the event's message, so that a market
  // that is already open redraws its buttons for the new amount.
  const auto tokens = [&](int count) {
    driver.server().run([&](sandbox::Call& call) {
      Json& progress = *sandbox::eventProgress(call, "ShortEvent");
      progress.set("token", count);
      EventDataSet::SetPlayerShort(progress);
    });
    MM::pub(MM::Key::EventShortMiniGame, true);
  };
  tokens(price - 1);
  open(Short);
  const auto trade = "903/Trading/scroll/0/trade1/tradeBtn";
  EXPECT_TRUE(widget(trade).flag("lacking"));
  driver.tap(trade);
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_resource"))) << "one token short";
  EXPECT_FALSE(UIManager::isActive(Type::ShopPurchase));

  // Tokens are now plentiful, so the refusal that follows can come only from the floor, which its
  // different toast confirms.
  tokens(1000);
  toasts.clear();
  driver.tap("903/Trading/scroll/1/trade1/tradeBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_invalid_state"))) << "floor 2 is not reached";
  EXPECT_FALSE(UIManager::isActive(Type::ShopPurchase));

  tokens(price);
  EXPECT_FALSE(widget(trade).flag("lacking"));
  driver.tap(trade);
  EXPECT_TRUE(UIManager::isActive(Type::ShopPurchase)) << "the exact price";
  // Leaves the purchase without buying: the exact price was needed only to show that the popup
  // opens.
  driver.back();
  driver.wait(0.3);

  // With more than enough the trade takes its price once.
  tokens(price + 7);
  driver.tap(trade);
  driver.tap("ShopPurchase/buyBtn");
  closeRewards();
  // From price + 7 exactly 7 must remain on the server, which rules out a second charge as well as
  // a wrong amount.
  EXPECT_EQ(serverState("player_event_short")["token"].asInt(), 7);
}

// Each festival's game lights its buttons from exactly the tickets that they take: one for a single play, ten for ten
// turns of the wheel or the star machine, one for the oven's fill-up; the wheel's look short below them.
TEST_F(MiniGames, EachGamesButtonsAreLitFromExactlyTheTicketsThatTheyTake) {
  struct Button {
    const char* name;
    int needs;
  };
  // The week is counted from the start of the test, and looksShort tells whether the "lacking"
  // flag is checked for the game's buttons too.
  struct Game {
    int week;
    const char* name;
    std::vector<Button> buttons;
    bool looksShort;
  };
  const std::vector<Game> games = {{0, "Roulette", {{"onceBtn", 1}, {"multiBtn", 10}}, true},
                                   {1, "BlueMarble", {{"onceBtn", 1}}, false},
                                   {2, "Oven", {{"onceBtn", 1}, {"multiBtn", 1}}, false},
                                   {3, "StarMachine", {{"onceBtn", 1}, {"multiBtn", 10}}, false}};
  int week = 0;
  for (const auto& game : games) {
    // weeksOn moves relative to the present, so the difference from the previous game's week is
    // passed. For the first game that is 0, which leaves the calendar where it is and merely
    // reloads the events.
    weeksOn(game.week - week);
    week = game.week;
    // The counts sit on both sides of the two thresholds: 0 and 1 around a need of one ticket, 9
    // and 10 around a need of ten.
    for (const int count : {0, 1, 9, 10}) {
      tickets(Seasonal, count);
      open(Seasonal);
      driver.wait(0.5);
      for (const auto& [name, needs] : game.buttons) {
        const auto path = fmt::format("903/{}/{}", game.name, name);
        EXPECT_EQ(widget(path).flag("available"), count >= needs) << path << " with " << count << " tickets";
        if (game.looksShort) EXPECT_EQ(widget(path).flag("lacking"), count < needs) << path << " with " << count;
      }
      // Closes the host before the next count, so that the buttons are judged on a new opening
      // each time.
      driver.back();
      driver.wait(0.5);
    }
  }
}
