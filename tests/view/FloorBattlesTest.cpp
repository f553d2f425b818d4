#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data_set/GVGDataSet.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/MissionLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct FloorBattles : testing::Test {
  FloorBattles() { driver.start(); }
  ~FloorBattles() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void open() {
    GVGLogic::Page([] { UIManager::show(Type::GVG); });
    driver.expect(Type::GVG);
    driver.wait(0.5);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(FloorBattles, AWonBattleClearsItsFloorAndOpensTheNext) {
  open();
  driver.tap("GVG/battleBtn");
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultGVG); }, "the battle to end", 300);
  driver.tap("BattleResultGVG/confirmBtn");
  driver.expect(Type::GVG);
  EXPECT_EQ(GVGDataSet::playerGVG()->floor, 1);
  EXPECT_TRUE(GVGDataSet::GetPlayerFloor(1)->is_first_clear);
  EXPECT_EQ(GVGDataSet::playerGVG()->ticket, 4);

  // The missions' counters that the battle moved are all objectives that the client knows.
  bool isLoaded = false;
  MissionLogic::Page([&] { isLoaded = true; });
  driver.waitUntil([&] { return isLoaded; }, "the missions");
}

namespace {

struct FloorBattleRules : FloorBattles {
  FloorBattleRules() {
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }

  /// The player's record on the server, as the page will read it.
  void record(int floor, int ticketsBought, int accumulated = 0) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_gvg")
          .set("floor", floor)
          .set("ticket", 3)
          .set("last_ticket_at", call.now())
          .set("ticket_buy", ticketsBought)
          .set("refresh_at", call.dayStart() + 86400)
          .set("accumulate_token", accumulated);
    });
  }

  std::vector<std::string> toasts;
};

}  // namespace

TEST_F(FloorBattleRules, OnlyTheClearedFloorIsSweptAndTheLastTicketPurchaseIsTheLast) {
  record(2, GVGDataSet::GetConstModel()->max_ticket_buy);
  open();
  driver.tap("GVG/scroll/2");
  driver.tap("GVG/sweepBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("FLYISLAND.MUST_CLEAR_CURRENT"))) << "floor 3 is open, not won";
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay));
  driver.tap("GVG/scroll/1");
  driver.tap("GVG/sweepBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPay));
  UIManager::hide(Type::MultiPay);
  driver.wait(0.3);

  toasts.clear();
  driver.tap("GVG/ticketBuyBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("GVG.CANNOT_BUY_TICKET"))) << "every purchase of the day made";
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay));
  GVGDataSet::playerGVG()->ticket_buy -= 1;
  driver.tap("GVG/ticketBuyBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPay)) << "one left";
}

TEST_F(FloorBattleRules, ThePassShowsTheTokensPastTheLastLevelReachedAndOpensOnIt) {
  const int score = GVGDataSet::GetPassGVGModel()->level_score;
  open();
  for (const auto& [tokens, rest] : {std::pair{2 * score + score / 4, score / 4}, std::pair{2 * score, 0}}) {
    GVGDataSet::playerGVG()->accumulate_token = tokens;
    UIManager::show(Type::GVGPass);
    driver.expect(Type::GVGPass);
    driver.wait(0.3);
    EXPECT_EQ(textOf("GVGPass/tokenText"), fmt::format("{} / {}", rest, score)) << tokens;
    EXPECT_EQ(textOf("GVGPass/levelText"), Locale::getValue("PASS.RANK", "2")) << tokens;
    EXPECT_FALSE(widget("GVGPass/scroll").find("0")) << "the list opens on level 2, reached with " << tokens;
    UIManager::hide(Type::GVGPass);
    driver.wait(0.3);
  }
}

TEST_F(FloorBattleRules, AShopRowIsSoldOutAtItsLastPurchaseAndNotBefore) {
  const auto rows = GVGDataSet::GetShopModelList();
  ASSERT_GE(rows.size(), 2u);
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_gvg_shop") =
        Json::array({Json::object({{"shop_id", rows[0]->shop_id}, {"buy_count", rows[0]->max_buy_count}}),
                     Json::object({{"shop_id", rows[1]->shop_id}, {"buy_count", rows[1]->max_buy_count - 1}})});
  });
  open();
  UIManager::show(Type::GVGShop);
  driver.expect(Type::GVGShop);
  driver.wait(0.3);
  EXPECT_EQ(UITypeSetting(widget("GVGShop/scroll/0")).currentId(), 1) << "sold out";
  EXPECT_EQ(UITypeSetting(widget("GVGShop/scroll/1")).currentId(), 0) << "one left";
}

TEST_F(FloorBattleRules, AShopRowIsBoughtWithItsExactPriceAndRefusedOneTokenShort) {
  record(1, 0);
  open();
  UIManager::show(Type::GVGShop);
  driver.expect(Type::GVGShop);
  driver.wait(0.3);
  const auto row = GVGDataSet::GetShopModelList().at(0);
  GVGDataSet::playerGVG()->token = row->cost - 1;
  driver.tap("GVGShop/scroll/0/buyBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_resource")));
  EXPECT_FALSE(UIManager::isActive(Type::MultiPayItem));
  GVGDataSet::playerGVG()->token = row->cost;
  driver.tap("GVGShop/scroll/0/buyBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPayItem)) << "the exact price";
}

TEST_F(FloorBattleRules, ASweepWithoutATicketIsRefusedBeforeItsCountIsAsked) {
  record(2, 0);
  open();
  driver.tap("GVG/scroll/1");
  GVGDataSet::playerGVG()->ticket = 0;
  driver.tap("GVG/sweepBtn");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_ticket")));
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay));
}

TEST_F(FloorBattleRules, TheTicketsClockStopsAtTheirCapAndRunsOneBelowIt) {
  const int cap = GVGDataSet::GetConstModel()->max_ticket;
  for (const auto& [tickets, isCounting] : {std::pair{cap, false}, std::pair{cap - 1, true}}) {
    record(1, 0);
    driver.server().run([&](sandbox::Call& call) { call.state("player_gvg").set("ticket", tickets); });
    open();
    EXPECT_EQ(textOf("GVG/ticketTimeText").empty(), !isCounting) << tickets;
    UIManager::hide(Type::GVG);
    driver.wait(0.3);
  }
}
