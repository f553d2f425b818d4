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
#include "util/TimeControl.h"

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
  EXPECT_FALSE(widget("GVG").flag("firstCleared")) << "the first floor's rewards are not received yet";
  driver.tap("GVG/battleBtn");
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultGVG); }, "the battle to end", 300);
  driver.tap("BattleResultGVG/confirmBtn");
  driver.expect(Type::GVG);
  EXPECT_EQ(GVGDataSet::playerGVG()->floor, 1);
  EXPECT_TRUE(GVGDataSet::GetPlayerFloor(1)->is_first_clear);
  EXPECT_EQ(GVGDataSet::playerGVG()->ticket, 4);
  driver.tap("GVG/scroll/0");
  EXPECT_TRUE(widget("GVG").flag("firstCleared")) << "the won floor's first rewards are marked received";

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
  ASSERT_GE(rows.size(), 3u);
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
  // What is left of each row's stock: none, the last one, and all of a row never bought from.
  for (const auto& [row, left] : {std::pair{0, 0}, {1, 1}, {2, rows[2]->max_buy_count}}) {
    EXPECT_EQ(textOf(fmt::format("GVGShop/scroll/{}/buyCountText", row)),
              fmt::format("{}/{}", left, rows[row]->max_buy_count));
  }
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
    if (isCounting) {
      // The last ticket came just now: the next is a whole period away.
      const int tick = GVGDataSet::GetConstModel()->ticket_tick;
      const auto at = [](int seconds) {
        return Locale::getValue("ENGINE.METAL_CHARGE_TIME_LEFT",
                                fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
      };
      EXPECT_THAT(textOf("GVG/ticketTimeText"), testing::AnyOf(at(tick), at(tick - 1)));
    }
    UIManager::hide(Type::GVG);
    driver.wait(0.3);
  }
}

// The floors are open up to the one above the cleared floor: that one is playable, the next one locked and refused
// with its message, and the chosen floor wears its own look.
TEST_F(FloorBattleRules, EachFloorIsOpenUpToTheOneAboveTheClearedFloor) {
  record(3, 0);
  open();
  driver.tap("GVG/scroll/1");
  for (int row = 0; row < 6; ++row) {
    const int floor = row + 1;
    const int look = floor == 2 ? 2 : floor <= 4 ? 1 : 0;
    EXPECT_EQ(UITypeSetting(widget(fmt::format("GVG/scroll/{}", row))).currentId(), look) << "floor " << floor;
  }
  driver.tap("GVG/scroll/4");
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("FLYISLAND.MUST_CLEAR_BEFORE"))) << "floor 5, two above";
  toasts.clear();
  driver.tap("GVG/scroll/3");
  EXPECT_THAT(toasts, IsEmpty()) << "floor 4, just above";
  EXPECT_TRUE(widget("GVG/battleBtn").flag("available"));
}

// The sweep's look follows the floor's first clear: a floor fought but never won, and one without a record, offer
// none.
TEST_F(FloorBattleRules, OnlyAFloorWonOnceOffersItsSweep) {
  record(3, 0);
  open();
  GVGDataSet::SetPlayerFloor(Json::array({Json::object({{"floor", 1}, {"is_first_clear", true}, {"level", 4}}),
                                          Json::object({{"floor", 2}, {"is_first_clear", false}, {"level", 2}})}));
  for (const auto& [row, isOffered] : {std::pair{0, true}, {1, false}, {2, false}}) {
    driver.tap(fmt::format("GVG/scroll/{}", row));
    EXPECT_EQ(widget("GVG/sweepBtn").flag("available"), isOffered) << "floor " << row + 1;
  }
}

// Each pass row's two tracks, read on the row of level 2: locked one token short, claimable with exactly its tokens,
// claimed at exactly its level, and the gold track's own look while it is not bought.
TEST_F(FloorBattleRules, APassRowShowsEachTrackLockedClaimableClaimedOrNotBought) {
  const int score = GVGDataSet::GetPassGVGModel()->level_score;
  open();
  const struct {
    int tokens, baseLevel, goldLevel;
    bool isGold;
    int baseLook, goldLook;
  } cases[] = {{2 * score - 1, 0, 0, true, 0, 0}, {2 * score, 0, 0, true, 1, 1},  {2 * score, 2, 1, true, 2, 1},
               {2 * score, 1, 2, true, 1, 2},     {2 * score, 2, 2, false, 2, 3}, {2 * score, 1, 0, false, 1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} tokens, base {}, gold {}{}", c.tokens, c.baseLevel, c.goldLevel,
                             c.isGold ? "" : " not bought"));
    GVGDataSet::playerGVG()->accumulate_token = c.tokens;
    GVGDataSet::SetPlayerGVGPass(
        Json::object({{"base_level", c.baseLevel}, {"gold_level", c.goldLevel}, {"is_gold", c.isGold}}));
    UIManager::show(Type::GVGPass);
    driver.expect(Type::GVGPass);
    driver.wait(0.3);
    EXPECT_EQ(UITypeSetting(widget("GVGPass/scroll/1/baseRewardBtn")).currentId(), c.baseLook);
    EXPECT_EQ(UITypeSetting(widget("GVGPass/scroll/1/goldRewardBtn")).currentId(), c.goldLook);
    UIManager::hide(Type::GVGPass);
    driver.wait(0.3);
  }
}

// Both of the season's countdowns, the pass's and the shop's, read the time left to its end, and "-" once it is past.
TEST_F(FloorBattleRules, ThePassAndTheShopCountDownToTheSeasonsEnd) {
  open();
  const int64_t left = 86400 + 2 * 3600 + 3 * 60 + 4;
  const auto day = Locale::get("COMMON.DAY");
  for (const auto& [screen, path] :
       {std::pair{Type::GVGPass, "GVGPass/remainTimeText"}, std::pair{Type::GVGShop, "GVGShop/timeText"}}) {
    for (const int64_t offset : {left, int64_t{-1}}) {
      GVGDataSet::GetConstModel()->end_at = TimeControl::getCurrentServerTime() + offset;
      UIManager::show(screen);
      driver.expect(screen);
      if (offset < 0) {
        EXPECT_EQ(textOf(path), "-") << path;
      } else {
        EXPECT_THAT(textOf(path), testing::AnyOf("1" + day + " 02:03:04", "1" + day + " 02:03:03")) << path;
      }
      UIManager::hide(screen);
      driver.wait(0.3);
    }
  }
}

// Each floor's boss stands inside its frame while it idles: the Thunder Ram's tail, which swings as it stands, and the
// reach of the others stay clear of the frame's sides.
TEST_F(FloorBattleRules, EachFloorsBossIdlesInsideItsFrame) {
  record(6, 0);
  open();
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(fmt::format("floor {}", row + 1));
    driver.tap(fmt::format("GVG/scroll/{}", row));
    driver.wait(0.3);
    const ui::Node figure = widget("GVG/bossSD");
    const auto rim = sideColumns(widget("GVG/bossFrame").bounds(), 4);
    int covered = 0;
    // Over one turn of the idle, a frame in every third of it.
    for (int moment = 0; moment < 3; ++moment, driver.wait(0.8)) covered += pointsCovered(figure, rim);
    EXPECT_EQ(covered, 0) << "of " << 3 * rim.size() << " points by the frame's sides";
  }
}
