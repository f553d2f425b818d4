/*
 * Drives the mine screen through its widgets against a sandboxed server, covering the stage
 * cursor, sweeping, starting and buying a ticket. Each test seeds the server's state, enters the
 * lobby through open(), taps widgets by path, then checks what the screen, the toasts or the
 * request log show. State has to be set before the lobby opens, because the cursor's first stage
 * is checked against it.
 */
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct Mine : testing::Test {
  Mine() { driver.start(); }
  // Runs after each test body, so a problem the driver collected fails the test even if its own
  // expectations held.
  ~Mine() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// As the world map's tile does it, with the player's record and level set first.
  void open(int cleared, int level, int tickets) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_magicite_mine").set("stage", cleared).set("ticket", tickets);
      call.state("player").set("level", level);
      // Only the player record is pushed into PlayerDataSet here; the mine record is just written
      // to the sandbox's state.
      PlayerDataSet::updatePlayer(call.state("player"));
    });
    ContentsLogic::worldmapPage([] {
      CombatLobbyMain::EnterLobby(
          CombatLobbyMain::MakeBaseParam(GameMode::MagiciteReady, Party::PartyType::MagiciteMine, Type::MagiciteMine));
    });
    driver.expect(Type::MagiciteMine);
    driver.wait(0.5);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Mine, TheCursorStartsPastTheClearedStageWhenTheLevelAllowsAndGoesNoFurther) {
  // Stage 5 opens at level 32.
  open(4, 32, 2);
  // Cleared 4 puts the cursor on 4 + 1 = 5, as level 32 just meets that stage's requirement.
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "5");
  driver.tap("MagiciteMine/nextStageBtn");
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "5") << "two past the cleared stage is refused";
  driver.tap("MagiciteMine/prevStageBtn");
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "4");
  EXPECT_TRUE(widget("MagiciteMine/receivedObj").isShown());
}

TEST_F(Mine, ALevelTooLowKeepsTheClearedStageAndAFirstStageStaysPut) {
  // One level short of stage 5's 32, so the cursor falls back to 4. That stage is cleared, which
  // leaves the missing ticket as the reason the sweep is refused.
  open(4, 31, 0);
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "4");
  driver.tap("MagiciteMine/sweepBtn");
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay)) << "no ticket, no sweep";

  // The first screen goes away before open() runs again, so its expect cannot be met by the old
  // one.
  UIManager::hide(Type::MagiciteMine);
  driver.wait(0.2);
  // With nothing cleared there is no stage 0 to fall back to, so the cursor stays on 1 despite the
  // level.
  open(0, 20, 2);  // even stage 1 wants level 28
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "1");
  EXPECT_FALSE(widget("MagiciteMine/prevStageBtn").isShown());
}

TEST_F(Mine, OnlyTheStageAfterTheClearedOneOpensAndOnlyAClearedStageIsSwept) {
  // The level would open stage 6 too: only the record keeps it shut.
  open(4, 40, 2);
  // An assert, because the taps below count their steps from stage 5.
  ASSERT_EQ(textOf("MagiciteMine/stageText"), "5");
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  driver.tap("MagiciteMine/nextStageBtn");
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "5") << "two past the cleared stage";
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("MAGICITEMINE.MUST_CLEAR_BEFORE")));

  // Emptied so that ElementsAre matches the sweep's toast alone.
  toasts.clear();
  driver.tap("MagiciteMine/sweepBtn");
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay)) << "stage 5 is not cleared yet";
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_magicitemine_sweep_lock")));
  driver.tap("MagiciteMine/prevStageBtn");
  driver.tap("MagiciteMine/sweepBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPay)) << "stage 4 is";
}

// A start takes one ticket: with exactly one it is sent, and without one it is refused before it is sent.
TEST_F(Mine, AStartNeedsOneTicketAndIsRefusedBeforeItIsSentWithout) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  // Zero goes first: both passes share one request log, so a count of 1 after the second shows
  // that the refused start added nothing.
  for (const int tickets : {0, 1}) {
    SCOPED_TRACE(fmt::format("{} tickets", tickets));
    open(4, 40, tickets);
    toasts.clear();
    driver.tap("MagiciteMine/startBtn");
    driver.wait(0.5);
    if (tickets > 0) {
      EXPECT_THAT(toasts, IsEmpty());
      EXPECT_EQ(driver.network().sentTo("magicite_mine/battle_start").size(), 1u);
      break;
    }
    EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_magicitemine_ticket")));
    EXPECT_THAT(driver.network().sentTo("magicite_mine/battle_start"), IsEmpty());
    EXPECT_TRUE(UIManager::isActive(Type::MagiciteMine));
    // Leaves the mine so that the next pass enters it afresh with its new ticket count.
    driver.back();
    driver.waitUntil([] { return !UIManager::isActive(Type::MagiciteMine); }, "the mine to close");
    driver.wait(1);
  }
}

// The day's last ticket is sold at the last row's price, for exactly that much cash, which it takes; after it the
// offer reads none left at that same price, and a press is refused.
TEST_F(Mine, TheDaysLastTicketIsSoldForExactlyItsPriceAndNoneAfterIt) {
  const int most = MagiciteMineDataSet::MaxBuyTicketCount();
  // Rows are indexed by tickets already bought: if the limit were 3, the record would say 2 bought
  // and the price would come from row 2.
  const int price = MagiciteMineDataSet::GetBuyTicketModel(most - 1)->cost;
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_magicite_mine").set("buy_ticket_count", most - 1);
    // The total equals the price exactly, so a balance of 0 after the sale proves the whole price
    // was taken and no more.
    call.state("player_cash").set("cash1", price).set("cash2", 0);
    PlayerDataSet::setPlayerCash(call.state("player_cash"));
  });
  open(4, 40, 1);
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  driver.tap("MagiciteMine/buyTicketBtn");
  driver.expect(Type::PayAdv);
  const std::string priceText = ResultItemUtil::getAmountStr(ResultItem::Target::Cash, price, true);
  EXPECT_EQ(ui::Text(widget("PayAdv/payBtn/costText")).get(), priceText);
  // The text reads left/limit, so the sale turns 1 into 0.
  EXPECT_EQ(textOf("PayAdv/buyCountText"), fmt::format("1/{}", most));
  EXPECT_TRUE(widget("PayAdv/payBtn").flag("available")) << "the last one";
  driver.tap("PayAdv/payBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), 0);
  // open() granted 1 ticket, so an add value of 2, say, would make 3.
  EXPECT_EQ(MagiciteMineDataSet::GetPlayerMagiciteMine()->ticket,
            1 + MagiciteMineDataSet::GetConstModel()->buy_ticket_add_value);
  UIManager::hide(Type::RewardList);
  driver.wait(0.3);

  EXPECT_EQ(ui::Text(widget("PayAdv/payBtn/costText")).get(), priceText);
  EXPECT_EQ(textOf("PayAdv/buyCountText"), fmt::format("0/{}", most));
  EXPECT_FALSE(widget("PayAdv/payBtn").flag("available"));
  // Pressed on the button itself, not through driver.tap, while its flag is off. The request count
  // staying at 1 shows that this press sent nothing.
  ui::Button(widget("PayAdv/payBtn")).invoke();
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_count")));
  EXPECT_EQ(driver.network().sentTo("magicite_mine/buy_ticket").size(), 1u);
}
