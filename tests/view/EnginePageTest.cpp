/*
 * Checks the engine page's upgrade button against the metal held: the look it takes, the request a
 * press sends and the engine that results. A test sets the engine's grade and reinforcement, holds
 * metal at or near a price from EngineDataSet, reads the look and presses. Metal is written
 * straight to the player's resources, while the engine is set in the server's state and the data
 * set together.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EngineLogic.h"
#include "game/screens/Screens.h"
#include "sandbox/core/Call.h"
#include "support/EnginePrices.h"
#include "support/Screens.h"

using UI::Type;

namespace {

struct EnginePage : testing::Test {
  EnginePage() {
    driver.start();
    UIManager::GuideShortCut(MissionModel::Objective::EngineGrade);
    driver.expect(Type::Engine);
    driver.wait(1);
  }
  ~EnginePage() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

  // The wait gives the request and its answer time to arrive before a test counts requests or
  // reads the engine.
  void press() {
    tap("Engine/upBtn");
    driver.wait(1);
  }
  static void holdMetal(BBNumber metal) { PlayerDataSet::playerResource()->SetMetal(metal); }
  void standAt(const EngineState& state) {
    driver.server().run([&](sandbox::Call& call) {
      EngineDataSet::SetPlayerEngine(
          call.state("player_engine").set("grade", state.grade).set("reinforce", state.reinforce));
    });
  }
  // Counts from the driver's start, so a test that presses repeatedly compares with an earlier
  // count.
  int sent(std::string_view path) { return countOf(driver.network().sentTo(path)); }
  // In these tests 0 goes with too little metal for a step, 1 with a reinforce, and 3 with the
  // upgrade step or a pass of the whole grade.
  int look() { return UITypeSetting(widget("Engine/upBtn")).currentId(); }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(EnginePage, OnePressTakesTheWholeGradeOnlyWithMoreMetalThanItCosts) {
  // A copy, since the presses below change the engine it is compared with.
  const PlayerEngine before = *EngineDataSet::playerEngine();
  holdMetal(EngineDataSet::GetUpPrice(before) * 2);
  driver.wait(0.1);
  EXPECT_EQ(look(), 1) << "less than the whole grade offers one step";
  press();
  EXPECT_EQ(sent("engine/reinforce"), 1);
  EXPECT_EQ(EngineDataSet::playerEngine()->reinforce, before.reinforce + 1);

  // Priced from the engine as it stands after the first step, so this is the cost of what is left
  // of the grade.
  holdMetal(EngineDataSet::GetUpGradePrice(*EngineDataSet::playerEngine()) * 2);
  driver.wait(0.1);
  EXPECT_EQ(look(), 3);
  EXPECT_EQ(textOf("Engine/upgradeStateText"), "Upgrade");
  // Auto has to be on before the press for the press to be seen switching it off.
  ui::Toggle(widget("Engine/autoToggle")).set(true);
  ASSERT_TRUE(EngineLogic::isAutoLevelUp());
  press();
  EXPECT_FALSE(EngineLogic::isAutoLevelUp()) << "a press switches auto off";
  EXPECT_EQ(sent("engine/passupgrade"), 1);
  EXPECT_EQ(EngineDataSet::playerEngine()->grade, before.grade + 1);
  EXPECT_EQ(EngineDataSet::playerEngine()->reinforce, 0);
  EXPECT_EQ(textOf("Engine/gradeText"), EngineDataSet::GetGradeStr(before.grade + 1));
}

TEST_F(EnginePage, WithoutMetalAPressOnlySaysSo) {
  holdMetal(0);
  EXPECT_EQ(look(), 0);
  press();
  EXPECT_EQ(sent("engine/reinforce") + sent("engine/upgrade") + sent("engine/passupgrade"), 0);
}

TEST_F(EnginePage, TheExactPriceBuysAStepAndOnlyMoreThanTheGradesPricePassesItWhole) {
  const auto just = [](BBNumber price) { return price; };
  // The factors move a price by a millionth, which seven digits can still hold: 1000 becomes
  // 999.999 or 1000.001.
  const auto below = [](BBNumber price) { return price * BBNumber(0.999999); };
  const auto above = [](BBNumber price) { return price * BBNumber(1.000001); };
  struct Case {
    const char* name;
    bool isGradePrice;  // else the price of one step
    std::function<BBNumber(BBNumber)> metal;
    int look;
    std::string_view path;  // what a press sends, or nothing
  };
  // The cases share one engine and depend on their order. From reinforce 0 the first buys nothing,
  // the second and third make it 1 and then 2, and the fourth passes the grade.
  const Case cases[] = {
      {"just under a step", false, below, 0, {}},
      {"a step's exact price", false, just, 1, "engine/reinforce"},
      {"just under the grade's price", true, below, 1, "engine/reinforce"},
      {"just over the grade's price", true, above, 3, "engine/passupgrade"},
  };
  const std::string_view paths[] = {"engine/reinforce", "engine/upgrade", "engine/passupgrade"};
  // Metal is kept to seven digits, so the exact price is tried at the first grade, whose steps cost whole numbers.
  driver.server().run([](sandbox::Call& call) {
    Json& engine = call.state("player_engine").set("grade", 1).set("reinforce", 0);
    EngineDataSet::SetPlayerEngine(engine);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerEngine before = *EngineDataSet::playerEngine();
    // The last case starts at reinforce 2, so the first grade needs a reinforce_count above 3 for
    // this to hold throughout.
    ASSERT_LT(before.reinforce + 1, before.Model->reinforce_count) << "every step here is a plain one";
    std::map<std::string_view, int> sentBefore;
    for (const auto path : paths) sentBefore[path] = sent(path);
    const BBNumber price = c.isGradePrice ? EngineDataSet::GetUpGradePrice(before) : EngineDataSet::GetUpPrice(before);
    holdMetal(c.metal(price));
    EXPECT_EQ(look(), c.look);
    press();
    // The other paths must stay at their old counts, and an empty path matches none, so the first
    // case expects no request at all.
    for (const auto path : paths) EXPECT_EQ(sent(path), sentBefore[path] + (path == c.path ? 1 : 0)) << path;
  }
  // Only the last case raises the grade, from 1 to 2.
  EXPECT_EQ(EngineDataSet::playerEngine()->grade, 2);
}

// With exactly the grade's price the button offers the next step alone: a reinforce, or at the upgrade step, whose
// price is then the grade's, the upgrade. Only more metal passes the grade whole.
TEST_F(EnginePage, TheGradesExactPriceBuysTheNextStepAlone) {
  // Either search can come back empty, so both are checked before they are dereferenced.
  const auto plain = findExactGradePrice(false), upgradeStep = findExactGradePrice(true);
  ASSERT_TRUE(plain && upgradeStep);
  // At the upgrade step the look is 3 with the exact price and with more, so only the path sent
  // tells the upgrade from the pass.
  const struct {
    const char* name;
    EngineState state;
    double share;  // of the grade's price
    int look;
    std::string_view path;
  } cases[] = {{"a reinforce", *plain, 1, 1, "engine/reinforce"},
               {"the upgrade step", *upgradeStep, 1, 3, "engine/upgrade"},
               {"just over at the upgrade step", *upgradeStep, 1.000001, 3, "engine/passupgrade"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    standAt(c.state);
    const BBNumber price = EngineDataSet::GetUpGradePrice(*EngineDataSet::playerEngine());
    holdMetal(price * BBNumber(c.share));
    // Rounding to the digits kept could move the metal onto or across the price. A share of 1 must
    // still compare equal, and 1.000001 above.
    ASSERT_EQ(PlayerDataSet::playerResource()->Metal().CompareTo(price), BBNumber(c.share).CompareTo(1))
        << "the metal kept is on the same side of the price";
    EXPECT_EQ(look(), c.look);
    const int sentBefore = sent(c.path);
    press();
    EXPECT_EQ(sent(c.path), sentBefore + 1);
  }
}

// The grade's marks fill one for each reinforcement made: none, one, and every one at the upgrade step.
TEST_F(EnginePage, TheMarksFillOneForEachReinforcement) {
  // Hidden marks are left out, so the filled and the empty ones together come to the grade's
  // reinforce_count.
  const auto marks = [](bool isFilled) {
    return countOf(filtered(widget("Engine/markers").children(), [&](const ui::Node& mark) {
      return mark.isShown() && (UITypeSetting(mark).currentId() == 1) == isFilled;
    }));
  };
  int count = 0;
  // The engine is put at grade 1 before the count is read, because the count comes from the model
  // of the engine's current grade.
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_engine").set("grade", 1);
    EngineDataSet::SetPlayerEngine(call.state("player_engine"));
    count = EngineDataSet::playerEngine()->Model->reinforce_count;
  });
  // With a count above 1, the rounds for 0, 1 and count are three different states.
  ASSERT_GT(count, 1);
  for (const int made : {0, 1, count}) {
    SCOPED_TRACE(made);
    driver.server().run([&](sandbox::Call& call) {
      EngineDataSet::SetPlayerEngine(call.state("player_engine").set("grade", 1).set("reinforce", made));
    });
    // The engine was changed without a press, so the page is closed and opened again to draw its
    // marks from the new state.
    UIManager::hide(Type::Engine);
    driver.wait(0.1);
    UIManager::show(Type::Engine);
    driver.wait(0.5);
    EXPECT_EQ(marks(true), made);
    EXPECT_EQ(marks(false), count - made);
  }
}
