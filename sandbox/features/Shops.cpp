/*
 * Sells token items, skins and roulette spins against limits that start over by period. State
 * keeps one row an offer with what remains and when that ends; no timer runs, so a row is renewed
 * when a page or purchase reaches it through `purchasesOf` or `skinStockOf`. Purchases check the
 * request, take from the limit, then pay and grant. The roulette counts upwards in a single record
 * instead, and `shops` at the end ties the handlers to their routes.
 */
#include <chrono>

#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Modes.h"

namespace sandbox {
namespace {

/// The Unix time of the first day of the month after the one of `time`, at 00:00 UTC.
int64_t firstOfNextMonth(int64_t time) {
  const std::chrono::sys_days day{
      std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{time}})};
  const std::chrono::year_month_day date{day};
  // Stepping from day 1 keeps the date real: 31 January becomes 1 January, then 1 February, where
  // adding a month to the 31st would give 31 February.
  const auto next = std::chrono::year_month_day{date.year() / date.month() / 1} + std::chrono::months{1};
  return std::chrono::sys_days{next}.time_since_epoch() / std::chrono::seconds{1};
}

/// The purchases in the token shops, one row a "shop_type" and "id", each with the time when its limit starts over.
constexpr auto Bought = "player_shop_token";

/// When a limit of that refresh type that runs now starts over; 0 for a limit that never does.
int64_t nextRefresh(const Call& call, const std::string& refreshType) {
  if (refreshType == "Daily") return call.dayStart() + SecondsPerDay;
  if (refreshType == "Weekly") return call.weekStart() + 7 * SecondsPerDay;
  // Monthly limits start over half a day into the first of the month, not at its midnight.
  if (refreshType == "Monthly") return firstOfNextMonth(call.now()) + SecondsPerDay / 2;
  return 0;
}

// Returns a copy, since `found` points into the local `shop`, which ends with this call.
Json tokenItem(const Call& call, const std::string& shopType, int id) {
  const Json shop = Json::array(rowsWhere(call.table("shop")["shop_token_model"], "shop_type", shopType));
  const Json* found = findRow(shop, "id", id);
  require(found, "bad_request");
  return *found;
}

/// The player's row of a token item, its count started over when its period has passed.
Json& purchasesOf(Call& call, const Json& item) {
  Json& rows = call.state(Bought);
  if (!rows.isArray()) rows = Json::array();
  Json* row = nullptr;
  for (Json& each : rows.editElements()) {
    // Both fields must match, as an id is looked up only within its shop type.
    if (each["shop_type"] == item["shop_type"] && each["id"] == item["id"]) row = &each;
  }
  if (!row) {
    rows.push(Json::object({{"shop_type", item["shop_type"]}, {"id", item["id"]}, {"refresh_at", 0}}));
    // Taken after the push, so that it points to the element now in the list. A later call may
    // push again, so don't hold the returned reference across one.
    row = &rows.editElements().back();
  }
  const int64_t refreshAt = (*row)["refresh_at"].asLong(0);
  // A new row has no `remain_count` and is filled at once. A `refresh_at` of 0 never passes, so
  // such a limit stays used up for good.
  if (!(*row).has("remain_count") || (refreshAt > 0 && refreshAt <= call.now())) {
    row->set("remain_count", item["buy_count"].asInt());
    row->set("refresh_at", nextRefresh(call, item["refresh_type"].text()));
  }
  return *row;
}

void buyToken(Call& call) {
  const int count = call.integer("count", 1);
  const Json item = tokenItem(call, call.text("shop_type"), call.integer("id"));
  const std::string& rewardType = item["reward_type"].text();
  // A "Pick" reward needs a chosen id and is sold one at a time.
  if (rewardType.starts_with("Pick")) require(call.integer("pick_id", 0) > 0 && count == 1, "bad_request");

  Json& row = purchasesOf(call, item);
  // A `buy_count` of 0 means no limit. Otherwise the count is lowered first and the result judged:
  // with 3 left, buying 2 leaves 1 and passes, buying 4 gives -1 and is refused.
  if (item["buy_count"].asInt() > 0) require(increase(row, "remain_count", -count) >= 0, "lack_count");
  call.reply("player_shop_token", row);
  call.pay(item["cost_type"].text(), item["cost"].asLong() * count);
  call.grant(rewardType, item["reward_value"].asLong() * count, item["reward_id"].asInt());
  call.count("ShopTokenUse", count);
}

void page(Call& call) {
  // Called for its effect on the state: it adds missing rows and renews those whose period has
  // passed, so the list sent below is current.
  for (const Json& item : call.table("shop")["shop_token_model"]) purchasesOf(call, item);
  call.send(Bought);
}

constexpr auto SkinStock = "player_shop_skin";

const Json& skinOffer(const Call& call, int id) { return call.row("shop", "shop_skin_model", "id", id); }

Json& skinStockOf(Call& call, const Json& offer) {
  Json& rows = call.state(SkinStock);
  if (!rows.isArray()) rows = Json::array();
  Json& row = rowFor(rows, "shop_id", offer["id"]);
  const int64_t refreshAt = row["refresh_at"].asLong(0);
  if (!row.has("remain_count") || (refreshAt > 0 && refreshAt <= call.now())) {
    row.set("remain_count", offer["buy_count"].asInt());
    row.set("refresh_at", nextRefresh(call, offer["refresh_type"].text()));
    // The mark is cleared with each new period, not just when the row is first made.
    row.set("is_view", false);
  }
  return row;
}

void pageSkinShop(Call& call) {
  for (const Json& offer : call.table("shop")["shop_skin_model"]) skinStockOf(call, offer);
  call.send(SkinStock);
}

// Tells whether the player has the look an item grants. Other reward types give false, so they
// never block a purchase.
bool ownsLook(Call& call, const Json& item) {
  const std::string& type = item["reward_type"].text();
  if (type == "CaptainSkin") return listHas(call.state("player_captain"), "skin_list", item["reward_id"].asInt());
  if (type != "HeroSkin") return false;
  // The reward id is the skin's `idx` in the table, while a hero's list holds `skin_id`, so the
  // table row translates one into the other and names the hero to search.
  const Json& skin = call.row("hero", "hero_skin_model", "idx", item["reward_id"]);
  for (const Json& hero : call.state("hero")) {
    if (hero["hero_id"] == skin["hero_id"]) return listHas(hero, "skin_list", skin["skin_id"].asInt());
  }
  return false;
}

/// Refuses an offer that is off sale, sold out, or whose look the player has.
void buySkin(Call& call) {
  const Json& offer = skinOffer(call, call.integer("shop_id"));
  require(offer["is_active"].asBool(false), "bad_request");
  const int64_t start = offer["start_at"].asLong(0), end = offer["end_at"].asLong(0);
  // The window counts only when both ends are set. It includes `start` and excludes `end`: for 100
  // to 200, 100 and 199 pass, 200 does not.
  if (start > 0 && end > 0) require(start <= call.now() && call.now() < end, "inapp_no_valid_time");
  const auto items = rowsWhere(call.table("shop")["shop_skin_item_model"], "shop_id", offer["id"]);
  // One look already owned refuses the whole offer, before stock or payment is touched.
  for (const Json& item : items) require(!ownsLook(call, item), "already_have_skin");
  Json& row = skinStockOf(call, offer);
  require(increase(row, "remain_count", -1) >= 0, "lack_count");
  call.reply(SkinStock, row);
  call.pay(offer["cost_type"].text(), offer["cost"].asLong());
  for (const Json& item : items) {
    call.grant(item["reward_type"].text(), item["reward_value"].asLong(), item["reward_id"].asInt());
  }
}

constexpr auto Roulette = "player_shop_mileage_roulette";

/// Spins drawn by the sectors' weights. The spins used start over daily; a ten-spin shows one sector, its first.
void mileageRoulette(Call& call) {
  const Json constants = call.table("shop")["shop_const_model"];
  Json& record = call.state(Roulette);
  // A record without `refresh_at` reads as 0 and so is started here too.
  if (record["refresh_at"].asLong(0) <= call.now()) {
    record = Json::object({{"count", 0}, {"refresh_at", call.dayStart() + SecondsPerDay}});
  }
  const int spins = call.flag("use_multi") ? 10 : 1;
  // A ten-spin must fit whole: with a limit of 30 and 25 used, it would reach 35 and is refused,
  // while a single spin reaches 26 and passes.
  require(increase(record, "count", spins) <= constants["mileage_roulette_limit"].asInt(), "lack_count");
  call.pay("Mileage", constants["mileage_roulette_cost"].asLong() * spins);
  const auto sectors = rowsWhere(call.table("shop")["mileage_roulette_model"], "id", constants["mileage_roulette_id"]);
  int first = 0;
  for (int i = 0; i < spins; ++i) {
    const Json& won = drawRow(sectors, "weight", call.random());
    // Only the first sector is kept for the reply, but each spin's reward is granted.
    if (i == 0) first = won["idx"].asInt();
    call.grant(won["reward_type"].text(), won["reward_value"].asLong(), won["reward_id"].asInt());
  }
  call.reply("roulette_slot_id", first);
  call.send(Roulette);
}

void review(Call& call) {
  call.state("player_contents").set("review_time", call.now());
  call.send("player_contents");
}

void sendMain(Call& call) {
  const int64_t tomorrow = call.dayStart() + SecondsPerDay;
  // `open` makes no roulette record, so it is made here when absent. An expired one is sent as it
  // stands; `mileageRoulette` restarts it at the next spin.
  if (!call.state(Roulette).has("count")) call.state(Roulette) = Json::object({{"count", 0}, {"refresh_at", tomorrow}});
  call.send(Roulette);
  call.send("player_adv");
}

void stampAd(Call& call, const Deed& deed) {
  // Deeds with other objectives pass through without effect.
  if (deed.objective == "WatchAds") increase(call.state("player_adv"), "stamp_count", deed.amount);
}

// The lists start empty because their rows are made on demand, from the offers in the table.
const Feature shops({
    .open =
        [](Call& call) {
          call.state("player_adv") = Json::object({{"adv_removed", 0}, {"stamp_count", 0}});
          call.state(Bought) = Json::array();
          call.state(SkinStock) = Json::array();
        },
    .main = sendMain,
    .onDeed = stampAd,
    .routes = {{"shop/page", page},
               {"shop/page_skin_shop", pageSkinShop},
               {"shop/buy_skin", buySkin},
               {"shop/mileage_roulette", mileageRoulette},
               {"shop/buy_token", buyToken},
               {"in_app/review", review},
               {"adv_contents/get_player_adv", [](Call& call) { call.send("player_adv"); }}},
    .goods = {countedIn("player_adv", "adv_removed", "AdsRemove")},
});

}  // namespace
}  // namespace sandbox
