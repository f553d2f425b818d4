/*
 * Opens popups by calling UIManager::show directly and compares what they draw with the rules
 * models, the sandbox server's documents and the requests sent. The engine object is shown inside
 * a small host page, which one test registers and removes again. The fixture starts a driver with
 * a veteran account for each test, and its destructor fails the test if the driver has recorded
 * problems. The rules models are shared state, so the test that edits them puts the old values
 * back.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "game/data/engine/PlayerEngine.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "view/engine/UIEngineObj.h"

using testing::IsEmpty;
using UI::Type;

// Screens that nothing in the game opens yet, opened as a screen would open them.
namespace {

struct UnopenedPopups : testing::Test {
  UnopenedPopups() : driver({.veteran = true}) { driver.start(); }
  // Runs even when an ASSERT has left the test body early, so problems recorded up to then are
  // still reported.
  ~UnopenedPopups() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  drive::Driver driver;
};

class EngineObjHost final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _engineObj->onCreate(0);
  }

  // Bound while the host is constructed, so it is set by the time onCreate calls into it.
  ui::Nested<UIEngineObj> _engineObj = child("engineObj");
};

TEST_F(UnopenedPopups, TheEngineRoomsEngineLightsAFireAndBoltsOnPartsByGrade) {
  // The widget paths below begin with this number, so both have to change together.
  constexpr Type Host{904};
  UIMeta::page<EngineObjHost>(Host, "testing/EngineObjHost").add();
  UIManager::show(Host);
  driver.wait(0.2);
  auto* host = UIManager::get<EngineObjHost>(Host);
  ASSERT_TRUE(host);
  struct Case {
    int grade;
    int lit;
    int parts;
  };
  // The fires repeat every 5 grades and the parts every 20. Grade 23 is the third of its twenty:
  // fire 3, and 3 / 5 = 0 parts. Grade 40 is the twentieth: fire 5, and 20 / 5 = 4 parts.
  for (const auto& [grade, lit, parts] :
       {Case{1, 1, 0}, Case{5, 5, 1}, Case{6, 1, 1}, Case{19, 4, 3}, Case{20, 5, 4}, Case{23, 3, 0}, Case{40, 5, 4}}) {
    host->_engineObj->Build(grade);
    driver.wait(0.05);
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(ui::Toggle(widget(fmt::format("904/ToggleCtrl/engine_0{}", i))).isOn(), i == lit)
          << "grade " << grade << ", fire " << i;
    }
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(widget(fmt::format("904/engineroom/engine_0{}", i)).isShown(), i <= parts)
          << "grade " << grade << ", part " << i;
    }
  }
  // The host is closed while its type is still registered; the registration goes afterwards.
  UIManager::reset();
  UIMeta::remove(Host);
}

TEST_F(UnopenedPopups, TheManaBoostShowsTheEnginesRules) {
  UIManager::show(Type::EngineManaTwice);
  driver.wait(0.3);
  const auto rules = EngineDataSet::ConstModel();
  ASSERT_TRUE(rules);
  EXPECT_EQ(widget("EngineManaTwice/offObj").isShown(), rules->mana_twice_multiple < 2);
  EXPECT_THAT(textOf("EngineManaTwice/advCountText"), testing::HasSubstr(std::to_string(rules->mana_twice_count)));
  driver.tap("EngineManaTwice/okBtn");
  driver.wait(0.3);
  EXPECT_FALSE(UIManager::isActive(Type::EngineManaTwice));
}

TEST_F(UnopenedPopups, TheMinesTicketShopSellsUntilTheDaysPurchasesAreUsed) {
  bool loaded = false;
  ContentsLogic::worldmapPage([&] { loaded = true; });
  driver.waitUntil([&] { return loaded; }, "the map's data");
  // Reads the server's document anew at each call, so the tickets are counted there and not in the
  // client's record.
  const auto mineOnServer = [&] {
    Json mine;
    driver.server().run([&](sandbox::Call& call) { mine = call.state("player_magicite_mine"); });
    return mine;
  };
  const int tickets = mineOnServer()["ticket"].asInt();
  const int purchases = MagiciteMineDataSet::MaxBuyTicketCount();
  UIManager::show(Type::MagiciteMinePay);
  driver.wait(0.3);
  EXPECT_EQ(textOf("MagiciteMinePay/buyCountText"), fmt::format("{}/{}", purchases, purchases));

  for (int bought = 1; bought <= purchases; ++bought) {
    driver.tap("MagiciteMinePay/buyBtn");
    driver.wait(0.5);
    UIManager::hide(Type::RewardList);
    driver.wait(0.3);
    EXPECT_EQ(mineOnServer()["ticket"].asInt(), tickets + bought);
  }
  EXPECT_EQ(textOf("MagiciteMinePay/buyCountText"), fmt::format("0/{}", purchases));
  EXPECT_FALSE(widget("MagiciteMinePay/buyBtn").flag("available")) << "none left today";
  // Counted before the tap, so the check shows that a tap with no purchases left sends nothing.
  const auto sent = driver.network().sentTo("magicite_mine/buy_ticket").size();
  driver.tap("MagiciteMinePay/buyBtn");
  driver.wait(0.3);
  EXPECT_EQ(driver.network().sentTo("magicite_mine/buy_ticket").size(), sent);
  EXPECT_EQ(MagiciteMineDataSet::GetPlayerMagiciteMine()->ticket, tickets + purchases);
}

}  // namespace

// The mana boost's notes follow the engine's rules at their edges: off below a double, and free boosts from one.
TEST_F(UnopenedPopups, TheManaBoostsNotesFollowTheRulesAtTheirEdges) {
  // A reference to the model itself, so the popup sees these edits at its next opening.
  auto& rules = *EngineDataSet::ConstModel();
  const int multiple = rules.mana_twice_multiple, free = rules.mana_twice_free_count;
  for (const auto& [twice, frees] : {std::pair{1, 0}, std::pair{2, 1}}) {
    rules.mana_twice_multiple = twice;
    rules.mana_twice_free_count = frees;
    UIManager::show(Type::EngineManaTwice);
    driver.wait(0.3);
    EXPECT_EQ(widget("EngineManaTwice/offObj").isShown(), twice < 2) << twice;
    EXPECT_EQ(widget("EngineManaTwice/freeObj").isShown(), frees > 0) << frees;
    UIManager::hide(Type::EngineManaTwice);
    driver.wait(0.3);
  }
  // The loop checks with EXPECT, which does not return, so a failed check still reaches this
  // restore.
  rules.mana_twice_multiple = multiple;
  rules.mana_twice_free_count = free;
}
