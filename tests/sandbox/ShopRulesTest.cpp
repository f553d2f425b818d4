#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

constexpr int64_t Hour = SandboxPlayer::Hour;

/// A veteran's server whose clock the test moves.
struct ShopRules : testing::Test {
  /// The refusal of one of the arena's token offers, "" when it is sold.
  std::string buyToken(int id, const std::string& more = "") {
    return player.refused("shop/buy_token", fmt::format("shop_type=Arena&id={}&count=1&pick_id=0{}", id, more));
  }

  SandboxPlayer player;
};

std::string base64(std::string_view bytes) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  int value = 0, bits = -6;
  for (const unsigned char byte : bytes) {
    value = (value << 8) + byte;
    for (bits += 8; bits >= 0; bits -= 6) out += Alphabet[(value >> bits) & 0x3f];
  }
  if (bits > -6) out += Alphabet[((value << 8) >> (bits + 8)) & 0x3f];
  while (out.size() % 4) out += '=';
  return out;
}

/// The form of a stand-in store's receipt for one order of the product `code`.
std::string receipt(std::string_view code, std::string_view order) {
  return "provider=googleplay&extra_data=&data=" +
         text::percentEncoded(
             base64(fmt::format(R"({{"store":"stand-in","code":"{}","order_id":"{}"}})", code, order)));
}

}  // namespace

TEST_F(ShopRules, EachTokenLimitStartsOverInItsOwnPeriod) {
  // Offer 1 is daily (5), 4 weekly (3), 6 never starts over (1).
  for (int i = 0; i < 5; ++i) ASSERT_EQ(buyToken(1), "");
  for (int i = 0; i < 3; ++i) ASSERT_EQ(buyToken(4), "");
  ASSERT_EQ(buyToken(6), "");
  EXPECT_EQ(buyToken(1), "lack_count");
  EXPECT_EQ(buyToken(4), "lack_count");
  EXPECT_EQ(buyToken(6), "lack_count");

  player.now += 24 * Hour;  // Tuesday: the day has turned, the week has not
  EXPECT_EQ(buyToken(1), "");
  EXPECT_EQ(buyToken(4), "lack_count");
  player.now += 6 * 24 * Hour;  // the next Monday after noon
  EXPECT_EQ(buyToken(4), "");
  EXPECT_EQ(buyToken(6), "lack_count");
}

// Offer 5 is sold once a month: it starts over at the game day's turn on the first, not at that day's midnight.
TEST_F(ShopRules, AMonthlyOfferStartsOverAtTheTurnOfTheMonthsFirstDay) {
  constexpr int64_t Turn = SandboxPlayer::Monday + 4 * SandboxPlayer::Day + 12 * Hour;  // 1 January
  const auto pick = [&] { return player.refused("shop/buy_token", "shop_type=Arena&id=5&count=1&pick_id=1003"); };
  ASSERT_EQ(pick(), "");
  EXPECT_EQ(pick(), "lack_count");
  player.now = Turn - 1;
  EXPECT_EQ(pick(), "lack_count") << "the month's last second";
  player.now = Turn;
  EXPECT_EQ(pick(), "") << "the next month's first";
}

TEST_F(ShopRules, APickOfferGrantsTheKnightPicked) {
  EXPECT_EQ(buyToken(5), "bad_request") << "a pick offer needs a pick";
  const Json reply = player.ask("shop/buy_token", "shop_type=Arena&id=5&count=1&pick_id=1003");
  ASSERT_EQ(player.refusal, "");
  EXPECT_NE(reply.dump().find("1003"), std::string::npos);
  EXPECT_EQ(reply["player_shop_token"]["remain_count"].asInt(), 0);
}

TEST_F(ShopRules, AReceiptIsDeliveredOnceAndOnlyForAProductOnSale) {
  const Json first = player.ask("in_app/buy_in_app", receipt("velkor.pouch", "a1"));
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(first["inapp_user"]["buy_count"].asInt(), 1);
  EXPECT_TRUE(first["player_shop_first_purchase"]["is_purchase"].asBool());
  // The first paid purchase opens the engineer's limited offer to this player for two days.
  const Json counters = player.document("inapp_user");
  const Json* limited = sandbox::findRow(counters, "shop_inapp_id", 500);
  ASSERT_TRUE(limited);
  EXPECT_EQ((*limited)["start_at"].asLong(), player.now);
  EXPECT_EQ((*limited)["end_at"].asLong(), player.now + 48 * Hour);

  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.pouch", "a1")), "inapp_already_delivered")
      << "the same order again";
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.unknown", "a2")), "inapp_invalid_product");
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.closed_deal", "a3")), "inapp_no_valid_time")
      << "its sale ended yesterday";
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.engineer", "a4")), "inapp_lack_objective_count")
      << "its stage is not reached";
  EXPECT_EQ(player.refused("in_app/buy_in_app", "provider=googleplay&extra_data=&data=bm90IGpzb24="),
            "inapp_invalid_receipt");
}

// Payments registered while the package was still on sale are delivered one at a time, and the limit holds for each.
TEST_F(ShopRules, AOnceOnlyPackageIsDeliveredOnceWhateverRoadItsPaymentsTook) {
  std::vector<std::string> payments;
  for (int i = 0; i < 3; ++i) {
    payments.push_back(player.ask("in_app/webgl_buy", "id=200&code=velkor.quiet_skies")["paymentId"].text());
    ASSERT_EQ(player.refusal, "");
  }
  std::vector<std::string> delivered;
  for (const auto& pid : payments) delivered.push_back(player.refused("in_app/after_payment", "pid=" + pid));
  EXPECT_EQ(delivered, (std::vector<std::string>{"", "lack_count", "lack_count"}));
  const Json counters = player.document("inapp_user");
  int bought = 0;
  for (const Json& counter : counters) {
    if (counter["shop_inapp_id"].asInt() == 200) bought = counter["buy_count"].asInt();
  }
  EXPECT_EQ(bought, 1);

  // A wallet payment for a package bought since through the store is not delivered either.
  const auto pid = player.ask("in_app/webgl_buy", "id=101&code=velkor.starter")["paymentId"].text();
  ASSERT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.starter", "s1")), "");
  EXPECT_EQ(player.refused("in_app/after_payment", "pid=" + pid), "lack_count");
}

// The captain's monthly card runs thirty days from its purchase, mails its share once a day, and is sold again only
// once it is over.
TEST_F(ShopRules, AMonthlyCardRunsItsMonthAndIsSoldAgainOnlyAfterIt) {
  const auto shares = [&] {
    int count = 0;
    for (const Json& mail : player.document("mailbox")["mails"].elements())
      count += mail["title"].text() == "Captain's monthly";
    return count;
  };
  const auto card = [&] {
    for (const Json& counter : player.document("inapp_user").elements()) {
      if (counter["shop_inapp_id"].asInt() == 201) return counter;
    }
    return Json();
  };
  const int before = shares();
  const Json bought = player.ask("in_app/buy_in_app", receipt("velkor.captain_daily", "m1"));
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(bought, "Cash"), 300) << "what comes at once";
  const int64_t ends = card()["end_at"].asLong();
  EXPECT_EQ(ends, SandboxPlayer::Monday + 12 * Hour + 30 * SandboxPlayer::Day)
      << "thirty days from the game day's noon";
  EXPECT_EQ(card()["start_at"].asLong(), player.now);
  const int perDay = shares() - before;
  EXPECT_EQ(perDay, 2) << "the first day's share of diamonds and essence";
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.captain_daily", "m2")), "lack_count");

  player.ask("player/main");
  EXPECT_EQ(shares() - before, perDay) << "a share a day";
  player.now += 29 * SandboxPlayer::Day;
  player.ask("player/main");
  EXPECT_EQ(shares() - before, 2 * perDay);
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.captain_daily", "m3")), "lack_count") << "its last day";
  player.now = ends;
  player.ask("player/main");
  EXPECT_EQ(shares() - before, 2 * perDay) << "over";
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.captain_daily", "m4")), "");
  EXPECT_EQ(card()["end_at"].asLong(), ends + 30 * SandboxPlayer::Day);
}

TEST_F(ShopRules, AGiftIsFreeOnceAPeriodAndAnAdProductNeedsItsAd) {
  const auto claim = [&](int id, bool isAd) {
    return player.refused("in_app/buy_free_inapp", fmt::format("id={}&is_adv={}", id, isAd ? "True" : "False"));
  };
  EXPECT_EQ(claim(105, false), "");
  EXPECT_EQ(claim(105, false), "bad_request") << "the second claim of the day needs an ad";
  EXPECT_EQ(claim(105, true), "");
  EXPECT_EQ(claim(106, false), "bad_request");
  EXPECT_EQ(claim(106, true), "");
  EXPECT_EQ(claim(1, true), "bad_request") << "diamonds are never free";
  player.now += 24 * Hour;
  EXPECT_EQ(claim(105, false), "");
}

TEST_F(ShopRules, TheStarryCoastShopTakesCoastCoinsAndRefusesWhenTheyAreShort) {
  const auto coins = [&] { return player.document("player_starry_coast")["coast_coin"].asInt(); };
  const auto buy = [&](int count) {
    const Json reply =
        player.ask("shop/buy_token", fmt::format("shop_type=StarryCoast&id=1&count={}&pick_id=0", count));
    return std::pair(player.refusal, reply);
  };
  const int held = coins();
  const auto [refusal, reply] = buy(2);
  ASSERT_EQ(refusal, "");
  EXPECT_EQ(coins(), held - 200);
  EXPECT_EQ(reply["player_shop_token"]["remain_count"].asInt(), 3);
  EXPECT_NE(reply["result"].dump().find("CoastCoin"), std::string::npos) << "the client learns what it paid";

  player.run([](Call& call) { call.state("player_starry_coast").set("coast_coin", 150); });
  EXPECT_EQ(buy(2).first, "lack_resource");
  EXPECT_EQ(coins(), 150) << "nothing kept of a refused purchase";
  const auto [paid, after] = buy(1);
  EXPECT_EQ(paid, "");
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(after["player_shop_token"]["remain_count"].asInt(), 2) << "the refused two were not counted";
}

// The crate that Kite Day's package promises is sold while the festival runs, from the 1st to the 14th, and pays its
// ribbons, which leave the day's allowance from elite monsters whole.
TEST_F(ShopRules, KiteDaysCrateIsSoldWhileTheFestivalRunsAndPaysItsRibbons) {
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.kite_crate", "k1")), "inapp_no_valid_time")
      << "the 28th: the festival is over";
  player.now = SandboxPlayer::Monday + 5 * SandboxPlayer::Day + 12 * Hour;  // 2027-01-02
  const Json bought = player.ask("in_app/buy_in_app", receipt("velkor.kite_crate", "k2"));
  ASSERT_EQ(player.refusal, "");
  EXPECT_EQ(SandboxPlayer::change(bought, "HolidayEventToken"), 300);
  EXPECT_EQ(SandboxPlayer::change(bought, "GachaTicket"), 5);
  const Json festival = player.document("player_holiday_event");
  EXPECT_EQ(festival["point"].asInt(), 1000 + 300) << "the veteran's ribbons and the crate's";
  EXPECT_EQ(festival["daily_point"].asInt(), 0);
  EXPECT_EQ(player.refused("in_app/buy_in_app", receipt("velkor.kite_crate", "k3")), "lack_count") << "one a run";
}
