#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

constexpr int64_t Hour = SandboxPlayer::Hour;
constexpr int64_t Day = SandboxPlayer::Day;
/// The veteran signs in on Monday at 13:00: the game day turns on Tuesday at 12:00, the game week on next Monday's.
constexpr int64_t NextDay = SandboxPlayer::Monday + Day + 12 * Hour;
constexpr int64_t NextWeek = SandboxPlayer::Monday + 7 * Day + 12 * Hour;

/// Where the account keeps each kind of goods that the token shops take or give.
struct Goods {
  std::string_view target;
  std::string_view document;
  std::string_view member;
};

constexpr Goods Kept[] = {
    {"Cash", "player_cash", "cash1"},
    {"HonorCoin", "player_resource", "honor_coin"},
    {"FriendPoint", "player_resource", "friend_point"},
    {"GuildCoin", "player_resource", "guild_coin"},
    {"Mileage", "player_resource", "mileage"},
    {"SoulCoin", "player_resource", "soul_coin"},
    {"TowerCoin", "player_resource", "tower_coin"},
    {"CoastCoin", "player_starry_coast", "coast_coin"},
    {"GachaTicket", "player_resource", "gacha_ticket"},
    {"Essence", "player_resource", "essence"},
    {"Cube", "player_resource", "cube"},
    {"AwakenStone", "player_resource", "awaken_stone"},
};

const Goods& goods(std::string_view target) {
  for (const Goods& each : Kept) {
    if (each.target == target) return each;
  }
  ADD_FAILURE() << "no place for " << target;
  return Kept[0];
}

int64_t held(SandboxPlayer& player, std::string_view target) {
  const Goods& kept = goods(target);
  return player.document(kept.document)[kept.member].asLong(0);
}

/// So much of every kind that no price of the shops is ever short.
void fillUp(SandboxPlayer& player) {
  player.run([](Call& call) {
    for (const Goods& each : Kept) call.state(each.document).set(each.member, 1'000'000);
  });
}

Json offers() {
  SandboxPlayer player;
  Json table;
  player.run([&](Call& call) { table = call.table("shop")["shop_token_model"]; });
  return table;
}

}  // namespace

// Every offer of every token shop: each purchase takes its price and gives its goods, as many times as its limit says,
// and the limit starts over at the first second of its period and not a second before.
TEST(TokenShops, EveryOfferChargesItsPriceUpToItsLimitAndStartsOverAtItsPeriodsTurn) {
  int tried = 0;
  for (const Json& offer : offers().elements()) {
    const std::string& refresh = offer["refresh_type"].text();
    if (offer["reward_type"].text().starts_with("Pick") || refresh == "Monthly") continue;
    const std::string name = offer["shop_type"].text() + " " + offer["id"].dump();
    SCOPED_TRACE(name);
    ++tried;
    SandboxPlayer player;
    fillUp(player);
    const auto buy = [&] {
      return player.refused("shop/buy_token", fmt::format("shop_type={}&id={}&count=1&pick_id=0",
                                                          offer["shop_type"].text(), offer["id"].asInt()));
    };
    const std::string &paid = offer["cost_type"].text(), &got = offer["reward_type"].text();
    for (int i = 0; i < offer["buy_count"].asInt(); ++i) {
      const int64_t price = held(player, paid), gain = held(player, got);
      ASSERT_EQ(buy(), "") << "purchase " << i + 1;
      EXPECT_EQ(price - held(player, paid), offer["cost"].asLong()) << "purchase " << i + 1;
      EXPECT_EQ(held(player, got) - gain, offer["reward_value"].asLong()) << "purchase " << i + 1;
    }
    const int64_t before = held(player, paid);
    EXPECT_EQ(buy(), "lack_count") << "one past the limit";
    EXPECT_EQ(held(player, paid), before) << "nothing taken for a refusal";

    const int64_t turn = refresh == "Daily" ? NextDay : refresh == "Weekly" ? NextWeek : 0;
    player.now = (turn ? turn : NextWeek + 7 * Day) - 1;
    EXPECT_EQ(buy(), "lack_count") << "the last second of its period";
    if (!turn) continue;
    player.now = turn;
    EXPECT_EQ(buy(), "") << "the first second of the next";
  }
  EXPECT_GT(tried, 30);
}

// Each kind of price is met by exactly as much as it asks, and not by one less.
TEST(TokenShops, EachKindOfPriceIsPaidWithExactlyThePriceHeldAndNotWithOneLess) {
  for (const Json& offer : offers().elements()) {
    if (offer["id"].asInt() != 1) continue;
    const std::string& paid = offer["cost_type"].text();
    SCOPED_TRACE(offer["shop_type"].text());
    const int64_t price = offer["cost"].asLong();
    const auto buy = [&](int64_t holding) {
      SandboxPlayer player;
      const Goods& kept = goods(paid);
      player.run([&](Call& call) { call.state(kept.document).set(kept.member, holding); });
      const std::string refusal = player.refused(
          "shop/buy_token", fmt::format("shop_type={}&id=1&count=1&pick_id=0", offer["shop_type"].text()));
      return std::pair(refusal, held(player, paid));
    };
    EXPECT_EQ(buy(price), std::pair(std::string(), int64_t{0}));
    EXPECT_EQ(buy(price - 1), std::pair(std::string("lack_resource"), price - 1));
  }
}
