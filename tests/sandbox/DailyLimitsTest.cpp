#include <optional>

#include <gtest/gtest.h>

#include "base/Text.h"
#include "support/SandboxPlayer.h"

namespace {

constexpr int64_t Hour = SandboxPlayer::Hour;
constexpr int64_t Day = SandboxPlayer::Day;
/// The veteran signs in on Monday at 13:00; the game day turns on Tuesday at 12:00.
constexpr int64_t NextDay = SandboxPlayer::Monday + Day + 12 * Hour;

/// A whole-number member of one of the account's documents.
struct Holding {
  std::string_view document;
  std::string_view member;

  int64_t in(SandboxPlayer& player) const { return player.document(document)[member].asLong(0); }
};

constexpr Holding Diamonds{"player_cash", "cash1"};

/// What the device reports of its run with every claim of the idle haul and every return to base.
const std::string RunReport =
    "stage=300&mana=0&metal=0&guide_count=1&play_time=36&enchant_tanker=1&enchant_melee_dealer=1&"
    "enchant_range_dealer=1&enchant_supporter=1";

/// The form with its run report made a hundred seconds of play after the one before, since the server refuses a run
/// that play could not have reached since the last report, as a second run of 300 stages in no time would be.
std::string later(const std::string& form) {
  static int64_t playTime = 36;
  playTime += 100;
  return text::replaceAll(form, "play_time=36", fmt::format("play_time={}", playTime));
}

/// What one use costs and brings, as the tables show it.
struct Trade {
  Holding paid;
  std::vector<int64_t> prices;  // of each use in turn; the last one holds for the rest
  Holding got = {};
  int64_t amount = 0;  // 0 where what it brings is not counted here
};

/// Something a player may do a number of times a game day, maybe with a wait between two.
struct DailyLimit {
  std::string_view name;
  std::string_view path;
  std::string form;
  int uses;
  int64_t cooldown;        // 0 for none
  std::string_view spent;  // the refusal once the day's uses are spent
  std::optional<Trade> trade;
};

std::vector<DailyLimit> dailyLimits() {
  return {
      {"the free spin", "adv_contents/fortune_wheel", "type=Free", 1, 0, "lack_count", {}},
      {"an ad spin", "adv_contents/fortune_wheel", "type=Adv", 3, 300, "lack_count", {}},
      {"an ad's idle haul", "idle_reward/base_reward_adv", RunReport, 3, 300, "lack_idle_reward_count", {}},
      {"an ad's buff", "player/player_buff", "buff_id=1", 5, 60, "lack_count", {}},
      {"a raid search by ad", "raid/search_adv", "", 3, 600, "lack_count", {}},
      {"a raid summoned by ad", "raid/summon", "tier=1&level=1&use_adv=True", 2, 0, "lack_ticket", {}},
      {"an ad's pull", "gacha/pick", "type=1&count=1&cost_type=Adv", 3, 0, "lack_count", {}},
      {"an ad's mine ticket", "magicite_mine/buy_ticket_adv", "", 1, 0, "lack_count",
       Trade{Diamonds, {0}, {"player_magicite_mine", "ticket"}, 1}},
      {"a bought mine ticket", "magicite_mine/buy_ticket", "", 3, 0, "lack_count",
       Trade{Diamonds, {100, 200, 300}, {"player_magicite_mine", "ticket"}, 1}},
      {"a soul dungeon refresh", "soul_dungeon/refresh", "", 2, 0, "lack_refresh_count", {}},
      {"a bought arena ticket", "arena/buy_ticket", "buy_count=1", 15, 0, "lack_count",
       Trade{Diamonds, {30}, {"player_arena", "ticket_count"}, 1}},
      {"a bought fly island ticket", "fly_island/buy_ticket", "buy_count=1", 10, 0, "lack_buy_count",
       Trade{Diamonds, {30}, {"player_fly_island", "ticket_count"}, 1}},
      {"a bought floor battle ticket", "gvg/buy_ticket", "count=1", 5, 0, "lack_count",
       Trade{Diamonds, {50}, {"player_gvg", "ticket"}, 1}},
      {"bought shovels", "starry_coast/buy_coast_shovel", "", 3, 0, "coast_lack_shovel_buy_count",
       Trade{Diamonds, {100}, {"player_starry_coast", "coast_shovel"}, 10}},
      {"a ruby deal of the day", "in_app/buy_red", "id=7&code=velkor.pouch", 5, 0, "lack_count",
       Trade{{"player_cash", "rcash_free"}, {30}}},
  };
}

}  // namespace

// Each use is refused one second before its cooldown is over and taken at its end; the day's last use is taken and the
// one after it refused until the day turns. What a use costs and brings is what the tables say, with plenty held.
TEST(DailyLimits, EachDailyCountAndCooldownHoldsToItsLastUseAndStartsOverWithTheDay) {
  for (const DailyLimit& limit : dailyLimits()) {
    SCOPED_TRACE(limit.name);
    SandboxPlayer player;
    for (int use = 1; use <= limit.uses; ++use) {
      if (use > 1 && limit.cooldown > 0) {
        player.now += limit.cooldown - 1;
        EXPECT_EQ(player.refused(limit.path, later(limit.form)), "ad_cooldown") << "use " << use;
        player.now += 1;
      }
      if (!limit.trade) {
        EXPECT_EQ(player.refused(limit.path, later(limit.form)), "") << "use " << use;
        continue;
      }
      const Trade& trade = *limit.trade;
      player.ask("player/main");  // the stocks that grow by the clock grow before they are read
      const int64_t paid = trade.paid.in(player), got = trade.amount ? trade.got.in(player) : 0;
      EXPECT_EQ(player.refused(limit.path, later(limit.form)), "") << "use " << use;
      const int64_t price = trade.prices.at(std::min<size_t>(use, trade.prices.size()) - 1);
      EXPECT_EQ(paid - trade.paid.in(player), price) << "use " << use;
      if (trade.amount) EXPECT_EQ(trade.got.in(player)-got, trade.amount) << "use " << use;
    }
    player.now += limit.cooldown;
    EXPECT_EQ(player.refused(limit.path, later(limit.form)), limit.spent) << "one past the day's last";
    player.now = NextDay - 1;
    EXPECT_EQ(player.refused(limit.path, later(limit.form)), limit.spent) << "the last second of the day";
    player.now = NextDay;
    EXPECT_EQ(player.refused(limit.path, later(limit.form)), "") << "the next day";
  }
}

// The engine's charges: five held at most of each kind, each one taken coming back a whole tick after the last.
TEST(DailyLimits, AnEnginesChargeComesBackAtItsWholeTickAndNotASecondBefore) {
  const std::pair<std::string_view, int64_t> kinds[] = {{"mana", 1200}, {"metal", 1800}};
  for (const auto& [kind, tick] : kinds) {
    SCOPED_TRACE(kind);
    SandboxPlayer player;
    const std::string path = fmt::format("engine_core/charge_{}", kind);
    const std::string form = kind == "mana" ? "count=1&is_adv=False&is_use_metal=False" : "count=1&is_adv=False";
    for (int charge = 1; charge <= 5; ++charge) EXPECT_EQ(player.refused(path, form), "") << charge;
    EXPECT_EQ(player.refused(path, form), "lack_resource") << "a sixth";
    player.now += tick - 1;
    EXPECT_EQ(player.refused(path, form), "lack_resource") << "a second short of its tick";
    player.now += 1;
    EXPECT_EQ(player.refused(path, form), "") << "at its tick";
    EXPECT_EQ(player.refused(path, form), "lack_resource") << "only one has come back";
  }
}

// The tailwind of a return to base grows a point a whole minute since the last return, up to two hundred points.
TEST(DailyLimits, AReturnsTailwindGrowsEachWholeMinuteUpToItsCap) {
  const auto haul = [](int64_t since) {
    SandboxPlayer player;
    player.run([&](sandbox::Call& call) { call.state("player_return").set("pioneer_start_at", player.now - since); });
    return SandboxPlayer::bigChange(player.ask("captain/return_base", RunReport + "&return_type=0"), "Magicite");
  };
  const double still = haul(0);
  ASSERT_GT(still, 0);
  for (const auto [since, bonus] :
       {std::pair<int64_t, double>(59, 0), {119, 0.01}, {30 * 60, 0.3}, {200 * 60, 2}, {300 * 60, 2}}) {
    EXPECT_THAT(haul(since), about(still * (1 + bonus))) << since << " seconds since the last return";
  }
}

// The return pays the tailwind as it stood at the moment that the client names, when the player chose to return and
// the question stood while he read it: a moment to come counts as now, and one before the last return as none.
TEST(DailyLimits, AReturnPaysTheTailwindAsItStoodWhenThePlayerChose) {
  constexpr int64_t Since = 30 * 60;
  const auto haul = [](std::optional<int64_t> readBefore) {
    SandboxPlayer player;
    player.run([&](sandbox::Call& call) { call.state("player_return").set("pioneer_start_at", player.now - Since); });
    const std::string read = readBefore ? fmt::format("&pioneer_at={}", player.now - *readBefore) : "";
    return SandboxPlayer::bigChange(player.ask("captain/return_base", RunReport + "&return_type=0" + read), "Magicite");
  };
  const double now = haul(std::nullopt);
  ASSERT_GT(now, 0);
  for (const auto [readBefore, minutes] :
       {std::pair<int64_t, int>(0, 30), {10 * 60, 20}, {10 * 60 + 1, 19}, {-Hour, 30}, {Since, 0}, {Since + Hour, 0}}) {
    EXPECT_THAT(haul(readBefore), about(now / 1.3 * (1 + minutes * 0.01))) << readBefore << " seconds before";
  }
}

// A wait without a daily count: refused, with its message, one second before its end, and taken at it.
TEST(DailyLimits, EachWaitIsRefusedUpToItsLastSecondAndTakenAtItsEnd) {
  struct Wait {
    std::string_view name;
    std::string_view path;
    std::string form;
    int64_t wait;
    std::string_view refusal;
    int64_t price;  // in diamonds
  };
  const Wait waits[] = {
      {"a free return", "captain/return_base", RunReport + "&return_type=0", 120, "return_cannot_get_reward", 0},
      {"a return with a bonus", "captain/return_base", RunReport + "&return_type=1", 120, "return_cannot_get_reward",
       300},
      {"a return with the top bonus", "captain/return_base", RunReport + "&return_type=2", 120,
       "return_cannot_get_reward", 600},
      {"new arena rivals", "arena/refresh_target", "", 600, "refresh_cool_time", 0},
      {"the idle haul", "idle_reward/base_reward", RunReport, 60, "idle_reward_min_limit_time", 0},
  };
  for (const Wait& wait : waits) {
    SCOPED_TRACE(wait.name);
    SandboxPlayer player;
    for (int use = 1; use <= 2; ++use) {
      const int64_t held = Diamonds.in(player);
      ASSERT_EQ(player.refused(wait.path, later(wait.form)), "") << "use " << use;
      EXPECT_EQ(held - Diamonds.in(player), wait.price) << "use " << use;
      player.now += wait.wait - 1;
      EXPECT_EQ(player.refused(wait.path, later(wait.form)), wait.refusal) << "use " << use;
      EXPECT_EQ(Diamonds.in(player), held - wait.price) << "nothing paid for a refusal";
      player.now += 1;
    }
  }
}

namespace {

/// What a reply gave of one target, its costs left out.
int64_t gainsIn(const Json& reply, std::string_view target) {
  int64_t sum = 0;
  for (const Json& entry : reply["result"].elements()) {
    if (entry["target"].text() == target && entry["type"].text() != "Consume") sum += entry["amount"].asLong();
  }
  return sum;
}

}  // namespace

// With plenty held, a purchase takes its price to the unit: the balance after is the balance before, less the price
// that the tables show, plus whatever the purchase itself drew of the same goods.
TEST(DailyLimits, APurchaseTakesThePriceTheTablesShowAndNoMore) {
  struct Purchase {
    std::string_view name;
    std::string_view path;
    std::string form;
    Holding paid;
    std::string_view target;
    int64_t price;
  };
  const Holding raidPoints{"player_resource", "raid_point"}, cubes{"player_resource", "cube"},
      tickets{"player_resource", "gacha_ticket"}, mileage{"player_resource", "mileage"};
  const Purchase purchases[] = {
      {"a pull", "gacha/pick", "type=1&count=1&cost_type=Cash", Diamonds, "Cash", 100},
      {"eleven pulls", "gacha/pick", "type=1&count=11&cost_type=Cash", Diamonds, "Cash", 1000},
      {"a pull for a ticket", "gacha/pick", "type=1&count=1&cost_type=GachaTicket", tickets, "GachaTicket", 1},
      {"eleven pulls for ten tickets", "gacha/pick", "type=1&count=11&cost_type=GachaTicket", tickets, "GachaTicket",
       10},
      {"three raid searches", "raid/search", "count=3", raidPoints, "RaidPoint", 300},
      {"three raid searches for diamonds", "raid/search_dia", "count=3", Diamonds, "Cash", 150},
      {"ghosts for cubes", "soul_dungeon/refresh_cube", "", cubes, "Cube", 50},
      {"three arena tickets", "arena/buy_ticket", "buy_count=3", Diamonds, "Cash", 90},
      {"three fly island tickets", "fly_island/buy_ticket", "buy_count=3", Diamonds, "Cash", 90},
      {"three floor battle tickets", "gvg/buy_ticket", "count=3", Diamonds, "Cash", 150},
      {"a mileage spin", "shop/mileage_roulette", "use_multi=False", mileage, "Mileage", 100},
      {"ten mileage spins", "shop/mileage_roulette", "use_multi=True", mileage, "Mileage", 1000},
  };
  for (const Purchase& purchase : purchases) {
    SCOPED_TRACE(purchase.name);
    SandboxPlayer player;
    player.run([&](sandbox::Call& call) { call.state(purchase.paid.document).set(purchase.paid.member, 100'000); });
    const Json reply = player.ask(purchase.path, purchase.form);
    ASSERT_EQ(player.refusal, "");
    EXPECT_EQ(100'000 - purchase.paid.in(player), purchase.price - gainsIn(reply, purchase.target));
  }
}

// Diamonds and rubies spent count for the missions, each by the amount and under a name of its own.
TEST(DailyLimits, DiamondsAndRubiesSpentCountEachByItsAmount) {
  SandboxPlayer player;
  const auto spent = [&](std::string_view objective) {
    const Json counters = player.document("mission_count_list");
    const Json* counter = sandbox::findRow(counters, "objective", objective);
    return counter ? (*counter)["total_count"].asLong() : 0;
  };
  const int64_t diamonds = spent("DiaSpent"), rubies = spent("RedDiaSpent");
  ASSERT_EQ(player.refused("arena/buy_ticket", "buy_count=3"), "");
  EXPECT_EQ(spent("DiaSpent") - diamonds, 90);
  EXPECT_EQ(spent("RedDiaSpent"), rubies);
  ASSERT_EQ(player.refused("in_app/buy_red", "id=7&code=velkor.pouch"), "");
  EXPECT_EQ(spent("RedDiaSpent") - rubies, 30);
  EXPECT_EQ(spent("DiaSpent") - diamonds, 90);
}

// Every stock that grows by the clock: one more at each whole tick, a part of a tick kept, and none past its cap.
TEST(DailyLimits, EveryTicketStockGrowsAtEachWholeTickUpToItsOwnCap) {
  struct Stock {
    std::string_view name;
    std::string_view page;
    Holding count;
    std::string_view grewAt;
    int cap;
    int64_t tick;
  };
  const Stock stocks[] = {
      {"arena tickets", "arena/info", {"player_arena", "ticket_count"}, "ticket_update_at", 5, Hour},
      {"fly island tickets", "fly_island/page", {"player_fly_island", "ticket_count"}, "refresh_at", 10, Hour},
      {"tower tickets", "tower/page", {"player_tower", "ticket_count"}, "ticket_update_at", 10, Hour / 2},
      {"floor battle tickets", "gvg/page", {"player_gvg", "ticket"}, "last_ticket_at", 5, 2 * Hour},
      {"summon stones", "raid/page", {"player_raid", "summon_stone"}, "last_summon_stone_at", 5, 2 * Hour},
      {"shovels",
       "contents/worldmap_page",
       {"player_starry_coast", "coast_shovel"},
       "last_coast_shovel_at",
       30,
       Hour / 4},
  };
  for (const Stock& stock : stocks) {
    SCOPED_TRACE(stock.name);
    SandboxPlayer player;
    const int64_t start = player.now;
    player.run([&](sandbox::Call& call) {
      call.state(stock.count.document).set(stock.count.member, stock.cap - 2).set(stock.grewAt, start);
    });
    const auto heldAt = [&](int64_t after) {
      player.now = start + after;
      EXPECT_EQ(player.refused(stock.page), "");
      return stock.count.in(player);
    };
    EXPECT_EQ(heldAt(stock.tick - 1), stock.cap - 2);
    EXPECT_EQ(heldAt(stock.tick), stock.cap - 1);
    EXPECT_EQ(heldAt(2 * stock.tick - 1), stock.cap - 1) << "the part of a tick after a whole one is kept";
    EXPECT_EQ(heldAt(2 * stock.tick), stock.cap);
    EXPECT_EQ(heldAt(10 * stock.tick), stock.cap);
  }
}
