/*
 * Plays through the ship's tab and its facilities: crews, research and training, level-ups and the
 * choice of ship. Tests press widgets as a player would, then compare three places: what the
 * screen shows, what the client's data sets hold and what the sandbox server has stored. Where a
 * refusal is expected, they also count the requests, to show that the client stopped it by itself.
 * Timed work is brought to its end by moving the clock with wait, suspend or setWallTime. The
 * fixture gathers the helpers for this, keeps the latest toast, and fails a test that leaves
 * problems in the driver.
 */
#include <cmath>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/velkor/FacilityResearch.h"

using testing::IsEmpty;
using UI::Type;

namespace {

constexpr int Marwen = 1001;

struct Vessel : testing::Test {
  explicit Vessel(bool veteran = true) : driver({.veteran = veteran}) {
    driver.start();
    // A new toast overwrites the one before, so a test has to check a message before it causes the
    // next.
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
  }
  ~Vessel() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void openTab() {
    driver.tap("BottomMenu/velkorBtn");
    driver.expect(Type::Velkor);
    driver.wait(1);
  }

  // Starts from the bottom menu, so it can be called again for another facility in the same test.
  // Of the popup values, FacilityResearch alone has an effect: it goes on through the ability
  // button to the list. With any other value the path ends at the facility's page.
  void openFacility(std::string_view button, Type popup = Type::NONE) {
    openTab();
    press(fmt::format("Velkor/{}", button));
    driver.expect(Type::VelkorFacility);
    if (popup == Type::FacilityResearch) {
      press("VelkorFacility/abilityBtn");
      driver.expect(popup);
    }
  }

  /// A document of the account on the server.
  Json state(std::string_view name) { return serverDocument(driver, name); }

  // A missing row counts as level 0, so a research never done can be asked for like the rest, and
  // the result can go straight into getLevelModel.
  int levelOn(std::string_view records, int id) {
    const Json rows = state(records);
    const Json* record = sandbox::findRow(rows, "id", id);
    return record ? (*record)["level"].asInt(0) : 0;
  }

  /// Taps as the player would, without following the guide's arrow, which may point elsewhere.
  void press(std::string_view path) {
    // Waits until the target can be tapped, so callers need no pause for a page that is still
    // opening. The wait after the tap costs 0.3 seconds of game time, which matters to tests that
    // aim at an exact moment; those call tap directly.
    driver.waitUntil([&] { return driver.canTap(path); }, path);
    tap(path);
    driver.wait(0.3);
  }

  // Counts from the start of the test, not since the last check, so a later expectation has to
  // include the earlier requests.
  int sent(std::string_view path) { return countOf(driver.network().sentTo(path)); }
  int look(std::string_view path) { return UITypeSetting(widget(path)).currentId(); }
  // Takes the message out as it compares, so one toast cannot satisfy two checks. If nothing new
  // has come since, the comparison is with an empty text and fails.
  void expectToast(std::string_view key) { EXPECT_EQ(std::exchange(toast, ""), Locale::get(key)); }

  drive::Driver driver;
  std::string toast;
};

// The same fixture with an account that is not a veteran, for facilities that are still locked.
struct NewShip : Vessel {
  NewShip() : Vessel(false) {}
};

/// Marwen in the battle that runs.
const CombatUnit* marwenInBattle() {
  // Needs a running battle, as it reads CombatMain::instance without a check. The pointer returned
  // is borrowed from the unit list, so it should be used at once and not kept over a wait. Null
  // means that no unit of the player's group has this model.
  for (const auto& unit : CombatMain::instance->m_playerGroup->m_unitList) {
    if (unit->unit_info->m_unitModelId == Marwen) return unit.get();
  }
  return nullptr;
}

}  // namespace

TEST(FacilityResearchRules, FinishingEarlyCostsACashAWholeMinuteAfterTheFirst) {
  // The first minute is free up to and including its last second: 60 costs 0 and 61 costs 1.
  // Beyond it the price is the whole minutes, rounded down: 119 / 60 gives 1, 120 / 60 gives 2 and
  // 3599 / 60 gives 59.
  for (const auto [seconds, cash] : {std::pair{0, 0}, {60, 0}, {61, 1}, {119, 1}, {120, 2}, {3599, 59}}) {
    EXPECT_EQ(FacilityResearch::GetCashCost(seconds), cash) << seconds;
  }
  // The first argument is the time left, the second the full length: 30 of 120 seconds left means
  // 1 - 30 / 120 = 0.75 done. A length of zero must give 1 and not a division by zero.
  EXPECT_EQ(FacilityResearch::progress(30, 120), 0.75f);
  EXPECT_EQ(FacilityResearch::progress(0, 0), 1) << "a step of no length is done";
}

TEST_F(Vessel, TheTabShowsEachFacilityWithItsCrewAndThenLiftsTheFade) {
  openTab();
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  for (const auto button : {"bridgeBtn", "engineBtn", "steelMillBtn", "laboraotryBtn", "kitchenBtn", "trainingRoomBtn",
                            "remodelRoomBtn", "strategyRoomBtn"}) {
    // On the facility buttons look 0 is locked, 1 is new and 2 is opened. The component button
    // below counts differently: there 0 is open and 1 is locked.
    EXPECT_EQ(look(fmt::format("Velkor/{}", button)), 2) << button;
  }
  EXPECT_EQ(look("Velkor/componentBtn"), 0) << "open";
  // Two on the bridge keep to their halves; one in the steel mill roams the whole width.
  EXPECT_TRUE(widget("Velkor/bridgeBtn/hero1").isShown());
  EXPECT_TRUE(widget("Velkor/bridgeBtn/hero2").isShown());
  EXPECT_TRUE(widget("Velkor/steelMillBtn/hero1").isShown());
  EXPECT_FALSE(widget("Velkor/steelMillBtn/hero2").isShown());
  // Gives the crew time to walk before the offsets are read. Zero is the middle of the room, so
  // the first hero on the bridge may not go above it nor the second below it, with a slack of 1.
  // The lone hero may reach 100 to either side, with the same slack.
  driver.wait(12);
  EXPECT_LE(widget("Velkor/bridgeBtn/hero1").number("offset"), 1);
  EXPECT_GE(widget("Velkor/bridgeBtn/hero2").number("offset"), -1);
  EXPECT_LE(std::abs(widget("Velkor/steelMillBtn/hero1").number("offset")), 101);
}

TEST_F(Vessel, ANewFacilityOpensOnce) {
  // Empties the list on the server before the tab is first opened, so that the page has to create
  // the facilities.
  driver.server().run([](sandbox::Call& call) { call.state("facility_list") = Json::array(); });
  openTab();
  EXPECT_EQ(look("Velkor/kitchenBtn"), 1) << "built by the page, so new";
  press("Velkor/kitchenBtn/openBtn");
  EXPECT_FALSE(FacilityDataSet::IsNewFacility(Morvek::FacilityType::Kitchen));
  EXPECT_FALSE(widget("Velkor/kitchenBtn/openBtn").isShown()) << "gone with the tap, not standing lit";

  // Leaves the tab and comes back, to show that the facility stays opened and is not offered as
  // new a second time.
  driver.tap("BottomMenu/homeBtn");
  driver.wait(1);
  openTab();
  EXPECT_EQ(look("Velkor/kitchenBtn"), 2);
}

TEST_F(Vessel, ATabHiddenBeforeItsCrewHasLoadedLiftsTheFadeAllTheSame) {
  TabFade::start(Type::Velkor);
  driver.waitUntil([] { return UIManager::isActive(Type::Velkor); }, "the ship");
  // Home is shown as soon as the tab is active, with no wait between, so the tab is hidden while
  // its crew may still be loading. The fade must not depend on that load reaching a visible tab.
  UIManager::show(Type::Home);
  driver.wait(2);
  EXPECT_FALSE(UIManager::isActive(Type::Velkor));
  EXPECT_FALSE(LoadingManager::GetNowLoading());
}

TEST_F(NewShip, AFacilityNotYetOpenOnlySaysSo) {
  UIManager::show(Type::Velkor);
  driver.wait(1);
  EXPECT_EQ(look("Velkor/bridgeBtn"), 0);
  EXPECT_FALSE(widget("Velkor/bridgeBtn").string("lockText").empty()) << "written on its veil";
  EXPECT_EQ(textOf("Velkor/bridgeBtn/levelText"), "");
  EXPECT_EQ(look("Velkor/componentBtn"), 1) << "locked";
  press("Velkor/bridgeBtn");
  expectToast("SERVER_contents_not_open");
  EXPECT_FALSE(UIManager::isActive(Type::VelkorFacility));
}

TEST_F(Vessel, AResearchRunsOnTheServersClockAndIsCollectedWhenDone) {
  openFacility("laboraotryBtn", Type::FacilityResearch);
  press("FacilityResearch/scroll/0/researchBtn");
  press("FacilityResearchDesc/payBtn");
  driver.wait(1);
  // The server names the running research here; 0 stands for none, as the check after the
  // collection shows.
  EXPECT_EQ(state("velkor")["laboratory_id"].asInt(), 1);
  // In the research list look 1 is running, 2 is done and waiting to be collected, and 3 is
  // locked.
  EXPECT_EQ(look("FacilityResearch/scroll/0"), 1);
  EXPECT_EQ(look("FacilityResearch/scroll/1"), 3) << "locked by the facility's level";

  // Another may not start meanwhile, nor may the crew change. The facility's button shows the progress in place of
  // its hint.
  press("FacilityResearch/closeBtn");
  EXPECT_FALSE(widget("VelkorFacility/abilityNormalObj").isShown());
  EXPECT_TRUE(widget("VelkorFacility/abilityProgressObj").isShown());
  press("VelkorFacility/formationBtn");
  expectToast("SERVER_invalid_facility_set_hero_researching");

  // Passes five minutes with the game suspended, so the page cannot have counted them down itself.
  // The short wait afterwards lets it catch up with the clock before its text is read.
  driver.suspend(300);
  driver.wait(1.5);
  EXPECT_EQ(textOf("VelkorFacility/abilityTimeText"), Locale::get("COMMON.COMPLETE"));
  press("VelkorFacility/abilityBtn");
  EXPECT_EQ(look("FacilityResearch/scroll/0"), 2) << "done by itself, with no message";
  // The same button that started the research now collects it. The popup then shows the result, so
  // there is no next value, and the server has raised the level and cleared the running id.
  press("FacilityResearch/scroll/0/researchBtn");
  driver.expect(Type::FacilityResearchDesc);
  EXPECT_FALSE(widget("FacilityResearchDesc/nextValueText").isShown());
  EXPECT_EQ(textOf("FacilityResearchDesc/currentValueText"), "+5%");
  EXPECT_EQ(levelOn("laboratory_list", 1), 1);
  EXPECT_EQ(state("velkor")["laboratory_id"].asInt(), 0);
  press("FacilityResearchDesc/confirmBtn");
  EXPECT_EQ(textOf("FacilityResearch/scroll/0/nameText"), "Mana Distilling Lv. 1");
}

TEST_F(Vessel, TrainingFinishedEarlyForCashMakesTheCrewStronger) {
  openFacility("trainingRoomBtn", Type::FacilityResearch);
  press("FacilityResearch/scroll/0/researchBtn");
  press("FacilityResearchDesc/payBtn");
  press("FacilityResearch/scroll/0/researchBtn");
  driver.expect(Type::FacilityResearchDesc);
  // Less than a second may have passed since the server started it, by whole seconds.
  EXPECT_THAT(textOf("FacilityResearchDesc/timeText"), testing::MatchesRegex("Time: 00:0(4:5[0-9]|5:00)"));
  // Just over a minute passes, so a little under four minutes are left. With 239 seconds, for
  // example, the price is 239 / 60 = 3 whole minutes, which is what the button and the cash checks
  // below expect.
  driver.wait(61);
  EXPECT_THAT(textOf("FacilityResearchDesc/timeText"), testing::StartsWith("Time: 00:03:5"));
  EXPECT_EQ(textOf("FacilityResearchDesc/payBtn"), " 3") << "the price follows the clock";
  const int64_t cash = PlayerDataSet::playerCash()->totalCash();
  press("FacilityResearchDesc/payBtn");
  driver.expect(Type::FacilityResearchDesc);
  EXPECT_TRUE(widget("FacilityResearchDesc/confirmBtn").isShown()) << "the reply shows the result";
  EXPECT_THAT(textOf("FacilityResearchDesc/currentValueText"), testing::MatchesRegex("\\+[0-9.]+%"))
      << "signed, as the laboratory writes its bonuses";
  EXPECT_EQ(levelOn("training_list", 1), 1);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash - 3);
  // The server keeps cash in two fields. Their sum is compared, so the check holds whichever of
  // them paid.
  EXPECT_EQ(state("player_cash")["cash1"].asLong() + state("player_cash")["cash2"].asLong(), cash - 3);

  // What the battle's formulas read for Marwen when they build him.
  const auto* marwen = marwenInBattle();
  ASSERT_NE(marwen, nullptr);
  EXPECT_GT(TrainingDataSet::GetTrainingStat(*marwen->unit_info, StatType::Atk), 0);
}

/// The start-of-play chain, as the next login runs it.
TEST_F(Vessel, AResearchThatFinishedWhileTheGameWasClosedIsShownOnceAtTheNextStart) {
  openFacility("laboraotryBtn", Type::FacilityResearch);
  press("FacilityResearch/scroll/0/researchBtn");
  press("FacilityResearchDesc/payBtn");
  press("FacilityResearch/closeBtn");
  // Longer than the research takes, so it is due by the time the start-of-play chain runs.
  driver.suspend(400);
  UIManager::restartStartPopups();
  UIManager::eventUpdateCheck();
  driver.wait(1);
  // The day's notices come first in the start of play; the player reads past them.
  driver.waitUntil(
      [&] {
        // The condition also acts: at each poll it closes a notice if one is open, then looks for
        // the result. The notices therefore need not be counted in advance.
        if (UIManager::isActive(Type::event_notice)) driver.back();
        return UIManager::isActive(Type::FacilityResearchDesc);
      },
      "the research's result");
  EXPECT_EQ(textOf("FacilityResearchDesc/nameText"), "Mana Distilling");
  EXPECT_EQ(textOf("FacilityResearchDesc/currentValueText"), "+5%");
  EXPECT_EQ(levelOn("laboratory_list", 1), 1);
  press("FacilityResearchDesc/confirmBtn");
  EXPECT_EQ(textOf("VelkorFacility/abilityNormalObj"), Locale::get("VELKOR.RESEARCH_HINT"));
  EXPECT_TRUE(widget("VelkorFacility/abilityNormalObj").isShown());

  // Runs the chain a second time. The result was collected in the first run, so no popup may
  // appear and the number of completion requests has to stay at 1.
  UIManager::restartStartPopups();
  UIManager::eventUpdateCheck();
  driver.wait(2);
  EXPECT_FALSE(UIManager::isActive(Type::FacilityResearchDesc));
  EXPECT_EQ(sent("laboratory/complete"), 1);
}

TEST_F(Vessel, ACollectionRefusedAtTheStartOfPlayLetsTheRestOfItGoOn) {
  // Starts one piece of work in each of two facilities, so that two collections are due at the
  // same start. Closing the list lets the next round begin again from the bottom menu.
  for (const auto facility : {"laboraotryBtn", "trainingRoomBtn"}) {
    openFacility(facility, Type::FacilityResearch);
    press("FacilityResearch/scroll/0/researchBtn");
    press("FacilityResearchDesc/payBtn");
    press("FacilityResearch/closeBtn");
  }
  driver.suspend(400);
  // Makes the server refuse the laboratory's collection. The checks below want it sent once, with
  // no retry, and the training's collection to follow and take effect.
  driver.network().fail("laboratory/complete", 406);
  UIManager::restartStartPopups();
  UIManager::eventUpdateCheck();
  // The player reads past the day's notices and the refusal.
  driver.waitUntil(
      [&] {
        if (UIManager::isActive(Type::event_notice)) driver.back();
        // Uses tap and not press, because press waits by itself and this condition is already
        // being polled by a wait.
        if (UIManager::isActive(Type::SystemPopup)) tap("SystemPopup/yesBtn");
        return UIManager::isActive(Type::FacilityResearchDesc);
      },
      "the training's result");
  EXPECT_EQ(sent("laboratory/complete"), 1);
  EXPECT_EQ(sent("training/complete"), 1);
  EXPECT_EQ(levelOn("training_list", 1), 1);
  press("FacilityResearchDesc/confirmBtn");
  // Empties the list of problems, which the fixture's destructor would otherwise find and fail the
  // test for.
  std::ignore = driver.takeProblems();  // the refusal is reported on purpose
}

TEST_F(Vessel, NoFacilityOutgrowsTheBridge) {
  openFacility("strategyRoomBtn");
  press("VelkorFacility/levelUpBtn");
  EXPECT_FALSE(widget("FacilityLevelUp/levelUpBtn").flag("available"));
  // The popup says why beside its grey button, and so does a tap on it.
  EXPECT_EQ(textOf("FacilityLevelUp/descText"),
            Locale::getValue("FACILITY.CAPPED_BY_BRIDGE",
                             FacilityDataSet::GetFacilityName(FacilityDataSet::FacilityType::StrategyRoom), "Lv. 1"));
  // The button is grey but still takes the tap: it answers with a toast, and no request reaches
  // the server.
  press("FacilityLevelUp/levelUpBtn");
  expectToast("SERVER_facility_level_higher_than_control_room");
  EXPECT_EQ(sent("facility/level_up"), 0);
  press("FacilityLevelUp/closeBtn");

  press("VelkorFacility/backBtn");
  driver.expect(Type::Velkor);
  // The bridge is the limit for the others and is not held back itself. Its new level has to
  // appear in the result popup, on the facility's page beneath it and in the server's list.
  press("Velkor/bridgeBtn");
  press("VelkorFacility/levelUpBtn");
  EXPECT_EQ(textOf("FacilityLevelUp/descText"),
            Locale::getValue("FACILITY.ASK_LEVEL_UP",
                             FacilityDataSet::GetFacilityName(FacilityDataSet::FacilityType::Bridge)));
  press("FacilityLevelUp/levelUpBtn");
  driver.expect(Type::FacilityLevelUpResult);
  EXPECT_EQ(textOf("FacilityLevelUpResult/levelText"), "Lv. 2");
  EXPECT_EQ(textOf("VelkorFacility/levelText"), "Lv. 2");
  const Json facilities = state("facility_list");
  EXPECT_EQ(sandbox::findRow(facilities, "facility_type", "Bridge")->at("level").asInt(), 2);
}

TEST_F(Vessel, ACrewIsSavedOnlyWhenItChangesAndWalksOnTheFacility) {
  openFacility("kitchenBtn");
  EXPECT_FALSE(widget("VelkorFacility/hero1").isShown());
  press("VelkorFacility/formationBtn");
  // Saves with nothing changed, which must not send a request.
  press("FacilityFormation/saveBtn");
  EXPECT_EQ(sent("facility/set_hero"), 0);

  press("VelkorFacility/formationBtn");
  // The first two presses fill the two places and the third finds none free. Removing the first
  // hero leaves look 3, the empty place, and the press after that fills it again, so the crew is
  // complete when it is saved.
  press("FacilityFormation/scroll/0");
  press("FacilityFormation/scroll/0");
  press("FacilityFormation/scroll/0");  // both places are taken
  press("FacilityFormation/mountSlot1/removeBtn");
  EXPECT_EQ(look("FacilityFormation/mountSlot1"), 3);
  press("FacilityFormation/scroll/0");
  press("FacilityFormation/saveBtn");
  driver.wait(1);
  const auto kitchen = FacilityDataSet::GetFacility(Morvek::FacilityType::Kitchen);
  // A hero id of 0 is an empty place, so both have to differ from it before they are compared with
  // the server's row.
  EXPECT_NE(kitchen->heroes[0], 0);
  EXPECT_NE(kitchen->heroes[1], 0);
  const Json facilityList = state("facility_list");
  const Json* saved = sandbox::findRow(facilityList, "facility_type", "Kitchen");
  EXPECT_EQ((*saved)["hero1"].asInt(), kitchen->heroes[0]);
  EXPECT_EQ((*saved)["hero2"].asInt(), kitchen->heroes[1]);
  EXPECT_TRUE(widget("VelkorFacility/hero1").isShown());
  EXPECT_TRUE(widget("VelkorFacility/hero2").isShown());
}

TEST_F(Vessel, OnlyAShipThatIsOwnedCanBeFlown) {
  openFacility("bridgeBtn");
  press("VelkorFacility/velkorBtn");
  // Picks a ship that the account does not own. The change is refused with a toast before any
  // request is sent.
  press("VelkorInfo/scroll/3");
  press("VelkorInfo/changeBtn");
  expectToast("SERVER_not_have_velkor");
  EXPECT_EQ(sent("velkor/change"), 0);

  press("VelkorInfo/scroll/1");
  EXPECT_TRUE(widget("VelkorInfo/changeBtn").flag("available"));
  press("VelkorInfo/changeBtn");
  driver.wait(1);
  // List places count from 0 and ship ids from 1, so the ship at place 1 has id 2.
  EXPECT_EQ(state("velkor")["velkor_id"].asInt(), 2);
  EXPECT_EQ(VelkorDataSet::playerVelkor()->velkor_id, 2);
  EXPECT_EQ(look("VelkorInfo/scroll/1"), 1);
  EXPECT_EQ(look("VelkorInfo/scroll/0"), 0);
  // Its mark is drawn whole, inside the ship's frame, which is all that the list shows of it.
  const auto mark = widget("VelkorInfo/scroll/1/flownBadge").bounds();
  const auto frame = widget("VelkorInfo/scroll/1").bounds();
  EXPECT_TRUE(mark.y >= frame.y && mark.y + mark.height <= frame.y + frame.height)
      << mark.y << "+" << mark.height << " in " << frame.y << "+" << frame.height;
  EXPECT_EQ(textOf("VelkorInfo/nameText"), "Copper Swift");
  EXPECT_EQ(textOf("VelkorInfo/velkorEffectText"), "Carrying effect: Attack speed +3%");
  // Selecting a ship to read about it does not change the one flown: this shows the first ship's
  // effect while the second is still in use.
  press("VelkorInfo/scroll/0");
  EXPECT_EQ(textOf("VelkorInfo/velkorEffectText"), Locale::get("VELKOR.NO_CARRYING_EFFECT")) << "the first ship";
  press("VelkorInfo/scroll/1");
  // The ship that the crew flies is flown already.
  EXPECT_FALSE(widget("VelkorInfo/changeBtn").flag("available"));
  press("VelkorInfo/changeBtn");
  EXPECT_EQ(sent("velkor/change"), 1);
}

// How a ship is had, as its lock says: never a level that the player has already reached without it.
TEST_F(Vessel, ALockedShipNamesNoLevelThatThePlayerHasPassed) {
  openFacility("bridgeBtn");
  press("VelkorFacility/velkorBtn");
  int locked = 0;
  // Starts at -1 because it is raised before use. Inactive models take no place in the list, while
  // owned ships take one and are then skipped: with an active, an inactive and an active model,
  // the last one is at place 1.
  int slot = -1;
  for (const auto& model : VelkorDataSet::getVelkorModelList()) {
    if (!model->isActive()) continue;
    ++slot;
    if (VelkorDataSet::playerVelkor()->IsHaveVelkor(model->id)) continue;
    ++locked;
    press(fmt::format("VelkorInfo/scroll/{}", slot));
    const auto said = textOf("VelkorInfo/unlockText");
    // Builds the text that the lock would show for each level up to the player's own and requires
    // the real text to differ from it. The player's present level counts as passed.
    for (int level = 1; level <= PlayerDataSet::getPlayer()->level; ++level) {
      const auto reached = Locale::getValue("VELKOR.ACQUIRE_CONDITION_1", ZUtil::commaNotation(level));
      ASSERT_NE(said, Locale::getValue("VELKOR.ACQUIRE_CONDITION", reached)) << textOf("VelkorInfo/nameText");
    }
  }
  // Without this count the test would also pass if no ship were locked and nothing had been
  // compared.
  EXPECT_EQ(locked, 2) << "the veteran's two ships not yet had";
}

TEST_F(Vessel, AFacilityLevelLooksAffordableAtExactlyItsEssence) {
  using Morvek::FacilityType;
  openFacility("bridgeBtn");
  const auto row = FacilityDataSet::GetFacility(FacilityType::Bridge)->getFacilityLevelModel();
  ASSERT_TRUE(row);
  // The price after the feature that lowers facility costs, not the raw number of the row, because
  // the button is judged by what the player would pay.
  const int price = FeatureTypeManager::getResultValue(FeatureType::DecFacilityCost, row->level_up_cost);
  // The two sides of the edge: exactly the price is enough, one less is not.
  for (const auto& [essence, lacking] : {std::pair{price, false}, std::pair{price - 1, true}}) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("essence", essence);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    // The amount was written straight into the records, so the open page is told of the change
    // before its button is read.
    MM::pub(MM::Key::ChangeEssence);
    driver.wait(0.1);
    EXPECT_EQ(widget("VelkorFacility/levelUpBtn").flag("lacking"), lacking) << essence;
  }
}

TEST_F(Vessel, AFacilityLevelAndAResearchAreBoughtWithExactlyTheirEssence) {
  using Morvek::FacilityType;
  // Sets the essence on the server and in the client's record together, so that both judge a
  // purchase by the same amount. It does not publish ChangeEssence; the caller does that where a
  // button's look is checked.
  const auto setEssence = [&](int essence) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("essence", essence);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
  };
  openFacility("bridgeBtn");
  const auto row = FacilityDataSet::GetFacility(FacilityType::Bridge)->getFacilityLevelModel();
  const int levelPrice = FeatureTypeManager::getResultValue(FeatureType::DecFacilityCost, row->level_up_cost);
  press("VelkorFacility/levelUpBtn");
  setEssence(levelPrice - 1);
  MM::pub(MM::Key::ChangeEssence);
  EXPECT_TRUE(widget("FacilityLevelUp/levelUpBtn").flag("lacking"));
  press("FacilityLevelUp/levelUpBtn");
  expectToast("SERVER_lack_essence");
  EXPECT_EQ(sent("facility/level_up"), 0);
  setEssence(levelPrice);
  MM::pub(MM::Key::ChangeEssence);
  EXPECT_FALSE(widget("FacilityLevelUp/levelUpBtn").flag("lacking"));
  press("FacilityLevelUp/levelUpBtn");
  driver.expect(Type::FacilityLevelUpResult);
  EXPECT_EQ(sent("facility/level_up"), 1) << "the exact price";
  // Clears the result popup and the ones under it, so that the back button of the facility's page
  // can be pressed.
  UIManager::HideAllPopup();
  press("VelkorFacility/backBtn");
  driver.expect(Type::Velkor);

  press("Velkor/laboraotryBtn");
  driver.expect(Type::VelkorFacility);
  press("VelkorFacility/abilityBtn");
  driver.expect(Type::FacilityResearch);
  press("FacilityResearch/scroll/0/researchBtn");
  driver.expect(Type::FacilityResearchDesc);
  // The level model is looked up by the level already reached, which is 0 for a research not yet
  // done, and gives the cost of the next step.
  const int researchPrice = LaboratoryDataSet::getLevelModel(1, levelOn("laboratory_list", 1))->GetResultCost();
  setEssence(researchPrice - 1);
  press("FacilityResearchDesc/payBtn");
  expectToast("SERVER_lack_essence");
  EXPECT_EQ(sent("laboratory/level_up"), 0);
  setEssence(researchPrice);
  press("FacilityResearchDesc/payBtn");
  driver.wait(0.5);
  EXPECT_EQ(sent("laboratory/level_up"), 1) << "the exact price";
}

namespace {

// The list of researches marks a research short of essence below its price, not at it; and one whose time has come
// while the list was closed is ready to collect at its next opening.
TEST_F(Vessel, TheResearchListMarksAResearchShortBelowItsPriceAndReadyWhenItsTimeHasCome) {
  const int price = LaboratoryDataSet::getLevelModel(1, levelOn("laboratory_list", 1))->GetResultCost();
  for (const auto [essence, lacking] : {std::pair{price - 1, true}, std::pair{price, false}}) {
    driver.server().run([essence](sandbox::Call& call) {
      call.state("player_resource").set("essence", essence);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    // The list is opened anew for each amount, after the essence is set, so the mark is checked as
    // the list draws it at its opening.
    openFacility("laboraotryBtn", Type::FacilityResearch);
    EXPECT_EQ(widget("FacilityResearch/scroll/0/researchBtn").flag("lacking"), lacking) << essence;
    UIManager::HideAllPopup();
    driver.wait(0.3);
  }

  // Stops at the facility's page, as the research has to become due before the list is opened. The
  // wait for the button comes before the due time is taken, so that it uses up none of the moment
  // being tested.
  openFacility("laboraotryBtn");
  driver.waitUntil([&] { return driver.canTap("VelkorFacility/abilityBtn"); }, "the research button");
  // A twentieth of a second after the whole second at which the research is due: no time is left.
  const int64_t due = toNextServerSecond(0.05);
  driver.server().run([due](sandbox::Call& call) {
    call.state("velkor").set("laboratory_id", 1).set("laboratory_level_up_at", due);
    VelkorDataSet::SetPlayerVelkor(call.state("velkor"));
  });
  // Taps directly, because the pause in press would move the clock on from the chosen moment.
  tap("VelkorFacility/abilityBtn");
  driver.expect(Type::FacilityResearch);
  // Confirms the premise at the moment of the check: no whole second is left. If this failed, the
  // look below would prove nothing about the edge.
  ASSERT_EQ(TimeControl::getRemainTime(due), 0);
  EXPECT_EQ(look("FacilityResearch/scroll/0"), static_cast<int>(FacilityResearch::ResearchState::Done));
}

}  // namespace

// A research that runs while its list is open is done in the list as soon as no whole second of it is left.
TEST_F(Vessel, AResearchInTheOpenListIsDoneAsSoonAsNoSecondOfItIsLeft) {
  using enum FacilityResearch::ResearchState;
  openFacility("laboraotryBtn");
  driver.waitUntil([&] { return driver.canTap("VelkorFacility/abilityBtn"); }, "the research button");
  // A whole second that lies three to four seconds ahead: at 100.2 it is 101 + 3 = 104. That
  // leaves time to open the list while the research still runs.
  const auto due = static_cast<int64_t>(std::ceil(TimeControl::getCurrentTime().secondsSinceEpoch)) + 3;
  driver.server().run([due](sandbox::Call& call) {
    call.state("velkor").set("laboratory_id", 1).set("laboratory_level_up_at", due);
    VelkorDataSet::SetPlayerVelkor(call.state("velkor"));
  });
  tap("VelkorFacility/abilityBtn");
  driver.expect(Type::FacilityResearch);
  EXPECT_EQ(look("FacilityResearch/scroll/0"), static_cast<int>(Researching));
  // Four tenths of a second before it is due.
  engine::Clock::setWallTime(engine::Clock::wallTime() +
                             (static_cast<double>(due) - TimeControl::getCurrentTime().secondsSinceEpoch) - 0.4);
  // A short step for the list to notice the new time. About 0.35 seconds then remain, which count
  // as 0 whole seconds, so the row has to be done although the due time itself has not come.
  driver.wait(0.05);
  ASSERT_EQ(TimeControl::getRemainTime(due), 0);
  EXPECT_EQ(look("FacilityResearch/scroll/0"), static_cast<int>(Done));
}
