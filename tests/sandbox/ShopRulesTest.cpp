#include <gtest/gtest.h>

#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Server.h"

using namespace sandbox;

namespace {

constexpr int64_t Monday = 1'798'416'000;  // 2026-12-28, 00:00 UTC
constexpr int64_t Hour = 3600;

/// A veteran's server whose clock the test moves.
struct ShopRules : testing::Test {
  ShopRules() { token = "login_token=" + answer("auth/login", "device_uid=shop")["login_token"].text(); }

  Json answer(std::string_view path, const std::string& form) {
    const auto reply = server.handle(path, form);
    last = reply.status;
    return Json::parse(reply.body)["response"];
  }
  Json ask(std::string_view path, const std::string& form) { return answer(path, token + "&" + form); }

  int buyToken(int id, const std::string& more = "") {
    ask("shop/buy_token", fmt::format("shop_type=Arena&id={}&count=1&pick_id=0{}", id, more));
    return last;
  }

  int64_t now = Monday + 13 * Hour;
  Server server{{.veteran = true, .seed = 1, .now = [this] { return now; }}};
  std::string token;
  int last = 0;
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

}  // namespace

TEST_F(ShopRules, EachTokenLimitStartsOverInItsOwnPeriod) {
  // Offer 1 is daily (5), 4 weekly (3), 6 never starts over (1).
  for (int i = 0; i < 5; ++i) ASSERT_EQ(buyToken(1), 200);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(buyToken(4), 200);
  ASSERT_EQ(buyToken(6), 200);
  EXPECT_EQ(buyToken(1), 406);
  EXPECT_EQ(buyToken(4), 406);
  EXPECT_EQ(buyToken(6), 406);

  now += 24 * Hour;  // Tuesday: the day has turned, the week has not
  EXPECT_EQ(buyToken(1), 200);
  EXPECT_EQ(buyToken(4), 406);
  now += 6 * 24 * Hour;  // the next Monday after noon
  EXPECT_EQ(buyToken(4), 200);
  EXPECT_EQ(buyToken(6), 406);
}

TEST_F(ShopRules, APickOfferGrantsTheKnightPicked) {
  EXPECT_EQ(buyToken(5), 406) << "a pick offer needs a pick";
  const Json reply = ask("shop/buy_token", "shop_type=Arena&id=5&count=1&pick_id=1003");
  ASSERT_EQ(last, 200);
  EXPECT_NE(reply.dump().find("1003"), std::string::npos);
  EXPECT_EQ(reply["player_shop_token"]["remain_count"].asInt(), 0);
}

TEST_F(ShopRules, AReceiptIsDeliveredOnceAndOnlyForAProductOnSale) {
  const auto receipt = [](std::string_view code, std::string_view order) {
    return "provider=googleplay&extra_data=&data=" +
           text::percentEncoded(
               base64(fmt::format(R"({{"store":"stand-in","code":"{}","order_id":"{}"}})", code, order)));
  };
  const Json first = ask("in_app/buy_in_app", receipt("velkor.pouch", "a1"));
  ASSERT_EQ(last, 200);
  EXPECT_EQ(first["inapp_user"]["buy_count"].asInt(), 1);
  EXPECT_TRUE(first["player_shop_first_purchase"]["is_purchase"].asBool());

  ask("in_app/buy_in_app", receipt("velkor.pouch", "a1"));
  EXPECT_EQ(last, 406) << "the same order again";
  ask("in_app/buy_in_app", receipt("velkor.unknown", "a2"));
  EXPECT_EQ(last, 406);
  ask("in_app/buy_in_app", receipt("velkor.closed_deal", "a3"));
  EXPECT_EQ(last, 406) << "its sale ended yesterday";
  ask("in_app/buy_in_app", "provider=googleplay&extra_data=&data=bm90IGpzb24=");
  EXPECT_EQ(last, 406);
}

// Payments registered while the package was still on sale are delivered one at a time, and the limit holds for each.
TEST_F(ShopRules, AOnceOnlyPackageIsDeliveredOnceWhateverRoadItsPaymentsTook) {
  std::vector<std::string> payments;
  for (int i = 0; i < 3; ++i) {
    payments.push_back(ask("in_app/webgl_buy", "id=200&code=velkor.quiet_skies")["paymentId"].text());
    ASSERT_EQ(last, 200);
  }
  std::vector<int> delivered;
  for (const auto& pid : payments) {
    ask("in_app/after_payment", "pid=" + pid);
    delivered.push_back(last);
  }
  EXPECT_EQ(delivered, (std::vector<int>{200, 406, 406}));
  const Json counters = server.run([](Call& call) { call.send("inapp_user"); })["inapp_user"];
  int bought = 0;
  for (const Json& counter : counters) {
    if (counter["shop_inapp_id"].asInt() == 200) bought = counter["buy_count"].asInt();
  }
  EXPECT_EQ(bought, 1);

  // A wallet payment for a package bought since through the store is not delivered either.
  const auto pid = ask("in_app/webgl_buy", "id=101&code=velkor.starter")["paymentId"].text();
  ask("in_app/buy_in_app",
      "provider=googleplay&extra_data=&data=" +
          text::percentEncoded(base64(R"({"store":"stand-in","code":"velkor.starter","order_id":"s1"})")));
  ASSERT_EQ(last, 200);
  ask("in_app/after_payment", "pid=" + pid);
  EXPECT_EQ(last, 406);
}

TEST_F(ShopRules, AGiftIsFreeOnceAPeriodAndAnAdProductNeedsItsAd) {
  const auto claim = [&](int id, bool isAd) {
    ask("in_app/buy_free_inapp", fmt::format("id={}&is_adv={}", id, isAd ? "True" : "False"));
    return last;
  };
  EXPECT_EQ(claim(105, false), 200);
  EXPECT_EQ(claim(105, false), 406) << "the second claim of the day needs an ad";
  EXPECT_EQ(claim(105, true), 200);
  EXPECT_EQ(claim(106, false), 406);
  EXPECT_EQ(claim(106, true), 200);
  EXPECT_EQ(claim(1, true), 406) << "diamonds are never free";
  now += 24 * Hour;
  EXPECT_EQ(claim(105, false), 200);
}

TEST_F(ShopRules, TheStarryCoastShopTakesCoastCoinsAndRefusesWhenTheyAreShort) {
  const auto coins = [&] {
    return server.run([](Call& call) { call.send("player_starry_coast"); })["player_starry_coast"]["coast_coin"]
        .asInt();
  };
  const auto buy = [&](int count) {
    const Json reply = ask("shop/buy_token", fmt::format("shop_type=StarryCoast&id=1&count={}&pick_id=0", count));
    return std::pair(last, reply);
  };
  const int held = coins();
  const auto [status, reply] = buy(2);
  ASSERT_EQ(status, 200);
  EXPECT_EQ(coins(), held - 200);
  EXPECT_EQ(reply["player_shop_token"]["remain_count"].asInt(), 3);
  EXPECT_NE(reply["result"].dump().find("CoastCoin"), std::string::npos) << "the client learns what it paid";

  server.run([](Call& call) { call.state("player_starry_coast").set("coast_coin", 150); });
  EXPECT_EQ(buy(2).first, 406);
  EXPECT_EQ(coins(), 150) << "nothing kept of a refused purchase";
  const auto [paid, after] = buy(1);
  EXPECT_EQ(paid, 200);
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(after["player_shop_token"]["remain_count"].asInt(), 2) << "the refused two were not counted";
}
