/*
 * Plays the component workshop through its own buttons against the sandbox server, and compares
 * what the server stores, what the client's data sets hold and what the page shows. The fixture
 * walks to the workshop page before each test, and its helpers tap widgets, open boxes and read
 * the server's documents. A test that needs an exact number of boxes, amount of metal or level
 * writes it on the server and in the client's data set, because the two are separate copies. Where
 * an open page has to follow such a write, the test also publishes the message that announces the
 * change. Prices and counts are tried at the exact value and, for prices, one below it.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/velkor/VelkorComponent.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/screens/Vessel.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct Workshop : testing::Test {
  Workshop() {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toast = text; });
    driver.tap("BottomMenu/velkorBtn");
    driver.expect(Type::Velkor);
    driver.wait(1);
    press("Velkor/componentBtn");
    driver.expect(Type::VelkorComponent);
  }
  // Problems that the driver gathered along the way fail a test even if its own expectations all
  // held.
  ~Workshop() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Waits until the widget can be tapped, so a popup still on its way in does not swallow the tap.
  // The pause afterwards gives the reply and the redraw time to arrive before the caller checks
  // anything.
  void press(std::string_view path) {
    driver.waitUntil([&] { return driver.canTap(path); }, path);
    tap(path);
    driver.wait(0.3);
  }

  // Reads the server's copy, not the client's, so an expectation on it proves that the action
  // reached the server.
  Json state(std::string_view name) { return serverDocument(driver, name); }

  int look(std::string_view path) { return UITypeSetting(widget(path)).currentId(); }
  int boxes() { return state("player_velkor_component")["box"].asInt(); }
  int metal() { return state("player_resource")["velkor_component_metal"].asInt(); }

  /// Opens one box, and answers the popup that shows its roll.
  void open(std::string_view button) {
    // The same tap can lead to either of two popups, so the one that is up is looked up before its
    // button is pressed. Both are addressed by the same button names, "selectBtn" and "sellBtn".
    press("VelkorComponent/pickBtn");
    const auto popup =
        UIManager::isActive(Type::VelkorComponentChange) ? "VelkorComponentChange" : "VelkorComponentGet";
    press(fmt::format("{}/{}", popup, button));
  }

  drive::Driver driver{{.veteran = true}};
  // Holds the latest toast only. A test that expects silence must clear it first.
  std::string toast;
};

}  // namespace

TEST_F(Workshop, ARollIsFittedInItsPlaceOrSoldForMetal) {
  const int before = boxes();
  open("selectBtn");
  // An assertion rather than an expectation, since the lines below read element 0.
  ASSERT_EQ(state("velkor_component").size(), 1);
  const std::string type = state("velkor_component").at(0)["type"].text();
  EXPECT_EQ(look(fmt::format("VelkorComponent/places/{}", type)), 0);
  EXPECT_EQ(textOf("VelkorComponent/battlePowerText"),
            ZUtil::commaNotation(state("velkor_component").at(0)["battle_power"].asLong()));
  EXPECT_EQ(boxes(), before - 1);
  EXPECT_EQ(textOf("VelkorComponent/boxText"), std::to_string(before - 1));

  // The second box is sold. The roll's worth is not fixed here, so the gain is measured as the
  // difference on the server, and the client's total and the "+" text must both agree with it.
  const int metalBefore = metal();
  open("sellBtn");
  EXPECT_GT(metal(), metalBefore);
  EXPECT_EQ(PlayerDataSet::playerResource()->velkor_component_metal, metal());
  EXPECT_EQ(textOf("VelkorComponent/plusMetalText"), fmt::format("+{}", metal() - metalBefore));
  EXPECT_EQ(state("velkor_component_temp").size(), 0);
}

TEST_F(Workshop, TheAutomaticPickKeepsTheChosenGradeAndTheRestIsSoldAtOnce) {
  // Stored before the popup is opened, because the popup takes the grade over when it shows.
  CSave::SetInt("velkor_component_auto_grade", 3);
  press("VelkorComponent/autoBtn");
  EXPECT_EQ(VelkorComponentDataSet::autoPick().StopAutoGrade, 3) << "the stored grade applies on every show";
  // The grades go by the names that the workshop's level popup gives them; one that no level rolls is not offered.
  EXPECT_EQ(textOf("VelkorComponentAutoPick/3"), "Rare");
  EXPECT_EQ(textOf("VelkorComponentAutoPick/6"), "Mythic");
  EXPECT_FALSE(widget("VelkorComponentAutoPick/7").isShown());
  press("VelkorComponentAutoPick/startBtn");
  EXPECT_TRUE(widget("VelkorComponent/cancelBtn").isShown());
  // Six seconds of automatic picking must send at least three requests. The three seconds after
  // the cancel let a pick already under way finish, so that the count taken next is final; four
  // more seconds without a new request then prove the stop.
  driver.wait(6);
  press("VelkorComponent/cancelBtn");
  driver.wait(3);
  const int opened = countOf(driver.network().sentTo("velkor_component/auto_pick"));
  EXPECT_GE(opened, 3);
  driver.wait(4);
  EXPECT_EQ(countOf(driver.network().sentTo("velkor_component/auto_pick")), opened) << "stopped for good";
  // Rolls under grade 3 were sold as they came, so none may be among those waiting.
  for (const Json& roll : state("velkor_component_temp")) EXPECT_GE(roll["grade"].asInt(), 3);
  EXPECT_EQ(VelkorComponentDataSet::GetComponentTempList().size(),
            static_cast<size_t>(state("velkor_component_temp").size()));

  // The rolls are random, so perhaps none of grade 3 or higher came up. Then there is nothing to
  // sell, and the checks after this block hold without it.
  if (VelkorComponentDataSet::IsExistTemp()) {
    press("VelkorComponent/pickBtn");
    EXPECT_TRUE(UIManager::isActive(Type::VelkorComponentInventory)) << "a waiting roll comes first";
    press("VelkorComponentInventory/sellBtn");
    driver.expect(Type::RewardList);
    EXPECT_FALSE(UIManager::isActive(Type::VelkorComponentInventory));
  }
  EXPECT_EQ(state("velkor_component_temp").size(), 0);
  EXPECT_FALSE(VelkorComponentDataSet::IsExistTemp());
}

TEST_F(Workshop, TheWorkshopRisesWithMetalAndChangesItsChances) {
  press("VelkorComponent/rateBtn");
  // The share of grade 1 at level 1. After the rise to level 2 it falls to 47.35%, which shows
  // that the popup redraws its chances in place.
  EXPECT_EQ(textOf("VelkorComponentLevel/grades/1/currentText"), "74.35%");
  const int metalBefore = metal();
  press("VelkorComponentLevel/levelUpBtn");
  EXPECT_EQ(state("player_velkor_component")["level"].asInt(), 2);
  EXPECT_EQ(metal(), metalBefore - 1000);
  EXPECT_EQ(textOf("VelkorComponentLevel/currentLevelText"), "Lv. 2");
  EXPECT_EQ(textOf("VelkorComponentLevel/grades/1/currentText"), "47.35%");
  press("VelkorComponentLevel/closeBtn");
  EXPECT_EQ(textOf("VelkorComponent/levelText"), "2");
}

TEST_F(Workshop, NoBoxLeftOnlySaysSo) {
  // Both copies are emptied. The refusal comes from the client's own count: the toast appears and
  // no pick request goes out.
  driver.server().run([](sandbox::Call& call) { call.state("player_velkor_component").set("box", 0); });
  VelkorComponentDataSet::SetPlayerComponent(Json::object({{"level", 1}, {"box", 0}}));
  press("VelkorComponent/pickBtn");
  EXPECT_EQ(toast, Locale::get("SERVER_lack_velkor_component_box"));
  EXPECT_EQ(countOf(driver.network().sentTo("velkor_component/pick")), 0);
}

TEST_F(Workshop, TheLevelUpDotShowsFromExactlyThePriceOfTheNextLevel) {
  // The row of the current level carries the price of the step to the next one.
  const auto row = VelkorComponentDataSet::GetLevelModel(VelkorComponentDataSet::GetPlayerComponent()->level);
  ASSERT_TRUE(row);
  for (const auto& [metal, dot] : {std::pair{row->level_up_metal - 1, false}, std::pair{row->level_up_metal, true}}) {
    // With a price of 1000, for example, 999 must leave the dot hidden and 1000 must show it. The
    // client's record is set from the server's document, so the two cannot differ.
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("velkor_component_metal", metal);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    // The metal was changed without any action on the page, so the message is what makes it look
    // at its dot again.
    MM::pub(MM::Key::VelkorComponentChangeLevel);
    driver.wait(0.1);
    EXPECT_EQ(widget("VelkorComponent/levelUpRedDot").isShown(), dot) << metal;
  }
}

namespace {

// Runs the short amount first: the successful rise changes the level, and with it the price.
TEST_F(Workshop, TheWorkshopsLevelTakesExactlyItsPriceAndEndsAtTheLast) {
  const auto setMetal = [this](int metal) {
    driver.server().run([metal](sandbox::Call& call) {
      call.state("player_resource").set("velkor_component_metal", metal);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    MM::pub(MM::Key::VelkorComponentMetalChange);
    driver.wait(0.1);
  };
  const int price = VelkorComponentDataSet::GetLevelModel(1)->level_up_metal;
  press("VelkorComponent/rateBtn");
  for (const auto [metal, raises] : {std::pair{price - 1, false}, std::pair{price, true}}) {
    toast.clear();
    setMetal(metal);
    EXPECT_EQ(widget("VelkorComponentLevel/levelUpBtn").flag("lacking"), !raises) << metal;
    press("VelkorComponentLevel/levelUpBtn");
    // The count runs over the whole test, so it reads 0 after the refused tap and 1 after the
    // accepted one.
    EXPECT_EQ(countOf(driver.network().sentTo("velkor_component/level_up")), raises ? 1 : 0) << metal;
    EXPECT_EQ(toast, raises ? "" : Locale::get("SERVER_lack_velkor_component_metal")) << metal;
  }
  EXPECT_EQ(state("player_velkor_component")["level"].asInt(), 2);
  press("VelkorComponentLevel/closeBtn");

  const int last = VelkorComponentDataSet::MaxLevel();
  driver.server().run([last](sandbox::Call& call) {
    call.state("player_velkor_component").set("level", last);
    VelkorComponentDataSet::SetPlayerComponent(call.state("player_velkor_component"));
  });
  // Plenty of metal, so that only the last level can be the reason for the missing button.
  setMetal(1'000'000);
  press("VelkorComponent/rateBtn");
  EXPECT_EQ(textOf("VelkorComponentLevel/nextLevelText"), "");
  EXPECT_FALSE(driver.canTap("VelkorComponentLevel/levelUpBtn")) << "the last level has no button";
}

// The lower edge of the box count: with exactly one box the pick is sent and leaves zero.
TEST_F(Workshop, TheLastBoxIsOpened) {
  driver.server().run([](sandbox::Call& call) {
    call.state("player_velkor_component").set("box", 1);
    VelkorComponentDataSet::SetPlayerComponent(call.state("player_velkor_component"));
  });
  MM::pub(MM::Key::VelkorComponentChangeLevel);
  press("VelkorComponent/pickBtn");
  EXPECT_EQ(countOf(driver.network().sentTo("velkor_component/pick")), 1);
  EXPECT_EQ(boxes(), 0);
}

}  // namespace

// The list of waiting rolls is drawn anew after each choice made from it.
TEST_F(Workshop, ARollFittedFromTheWaitingListLeavesIt) {
  CSave::SetInt("velkor_component_auto_grade", 2);
  press("VelkorComponent/autoBtn");
  press("VelkorComponentAutoPick/startBtn");
  // Two rolls are needed so that one still waits after the other is fitted; the list is expected
  // to stay open for it.
  driver.waitUntil([] { return VelkorComponentDataSet::GetComponentTempList().size() >= 2; }, "two waiting rolls");
  press("VelkorComponent/cancelBtn");
  // A pick under way at the cancel may still add a roll, so the number is read only after this
  // pause.
  driver.wait(3);
  const int waiting = static_cast<int>(VelkorComponentDataSet::GetComponentTempList().size());
  press("VelkorComponent/pickBtn");
  driver.expect(Type::VelkorComponentInventory);
  EXPECT_EQ(widget("VelkorComponentInventory/scroll").number("count"), waiting);
  press("VelkorComponentInventory/scroll/0");
  const auto popup = UIManager::isActive(Type::VelkorComponentChange) ? "VelkorComponentChange" : "VelkorComponentGet";
  press(fmt::format("{}/selectBtn", popup));
  driver.wait(0.5);
  ASSERT_TRUE(UIManager::isActive(Type::VelkorComponentInventory));
  EXPECT_EQ(widget("VelkorComponentInventory/scroll").number("count"), waiting - 1);
  // Counts the slots that are visible as well as the list's own number, since a slot may remain as
  // a hidden child. Each shown slot adds one.
  int shown = 0;
  for (const auto& slot : widget("VelkorComponentInventory/scroll").children()) shown += slot.isShown();
  EXPECT_EQ(shown, waiting - 1);
}

// A workshop grade that shares its name with a rarity of the knights' equipment shares its colour too.
TEST_F(Workshop, AGradeNamedAsAnEquipmentRarityWearsItsColour) {
  press("VelkorComponent/rateBtn");
  // A temporary equipment card serves as the reference: setting its "look" to a rarity gives it
  // that rarity's colour to compare with.
  const ui::Node card = widget("VelkorComponentLevel").instantiate("equipment/SlotEquipInfo");
  const auto colour = [](const ui::Node& node, const char* property) {
    return std::get<engine::Color>(node.item().get(property)).hex();
  };
  int compared = 0;
  for (int rarity = 0; rarity < 4; ++rarity) {
    const std::string name = Locale::get(fmt::format("EQUIP.RARITY_{}", rarity));
    for (int grade = 1; grade <= 6; ++grade) {
      // Grades and rarities are matched by their displayed names, not by their numbers, which need
      // not line up.
      if (Locale::get(fmt::format("VELKOR_COMPONENT.GRADE_{}", grade)) != name) continue;
      card.setProperty("look", rarity);
      EXPECT_EQ(colour(widget(fmt::format("VelkorComponentLevel/grades/{}/gradeText", grade)), "color"),
                colour(card, "tone"))
          << name;
      ++compared;
    }
  }
  // Without this count the test would pass even if no names matched and nothing was compared.
  EXPECT_GE(compared, 3) << "Rare, Epic and Legendary are named alike";
  card.object().destroy();
}

// Two parts of one kind that are alike show no gain between them; only a stronger roll has the green arrow.
TEST_F(Workshop, TheArrowOfAChangeFollowsThePowerOfTheRoll) {
  // Builds a part that differs from its siblings only in id and power, so the power alone decides
  // the arrow. The doubled braces are literal braces to the formatter.
  const auto part = [](int id, int power) {
    return Json::parse(fmt::format(R"({{"id": {}, "type": "Gear", "velkor_component_id": 3, "grade": 2, "level": 1,
                                       "battle_power": {}, "ability_type_1": "Atk", "ability_value_1": "0.02"}})",
                                   id, power));
  };
  VelkorComponentDataSet::SetComponent(part(90, 5000));
  // Against the fitted part's 5000: an equal roll has look 0, one point more look 1, one point
  // less look 2.
  const struct {
    int power, trend;
  } cases[] = {{5000, 0}, {5001, 1}, {4999, 2}};
  for (const auto& [power, trend] : cases) {
    // The trend doubles as an offset, giving the rolls ids 91, 92 and 93, apart from each other
    // and from the fitted part's 90.
    const auto roll = VelkorComponentDataSet::SetComponentTemp(part(91 + trend, power));
    UIManager::show(Type::VelkorComponentChange, ComponentScreen::RollParam(roll->id));
    driver.wait(0.3);
    EXPECT_EQ(look("VelkorComponentChange/compareIcon"), trend) << power;
    UIManager::hide(Type::VelkorComponentChange);
    driver.wait(0.3);
  }
}
