// The in-app shop: its catalogue, the counters of what the player bought, purchases for red diamonds, gifts and ads,
// and receipts of the stand-in store, which are checked and never delivered twice.

#include <algorithm>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Holiday.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Missions.h"

namespace sandbox {
namespace {

// One row for each catalogue entry touched so far, found by shop_inapp_id. Go through counterOf to
// read a count, since it first starts an outdated period over.
constexpr auto Counters = "inapp_user";
constexpr auto Receipts = "inapp_receipts";  // the orders delivered, one text
constexpr auto FirstPurchase = "player_shop_first_purchase";
constexpr auto RepeatPurchase = "player_shop_repeat_purchase";
constexpr auto RepeatSteps = "player_shop_repeat_purchase_mission";
// The rows of shop_repeat_purchase with this id become the player's steps when the account is
// opened.
constexpr int RepeatId = 1;

Json catalogue(const Call& call) { return call.table("shop")["in_app_data_set"]; }

/// The catalogue with the sale windows laid over the days around today.
Json catalogueNow(const Call& call) {
  Json set = catalogue(call);
  // An entry with any other window text, or none, keeps the start_at and end_at of the table.
  for (Json& entry : set.edit("shop_in_app_model").editElements()) {
    const std::string& window = entry["sale_window"].text("");
    if (window == "today") {
      entry.set("start_at", call.dayStart());
      entry.set("end_at", call.dayStart() + SecondsPerDay);
    } else if (window == "closed") {
      // The closed window lies in the past instead of being 0, because checkOnSale takes a 0 bound
      // to mean that there is no window at all.
      entry.set("start_at", call.dayStart() - 2 * SecondsPerDay);
      entry.set("end_at", call.dayStart() - SecondsPerDay);
    } else if (window == "holiday") {
      // The festival's own run, or, between runs, the one that has ended.
      const Json festival = holidayEvent(call);
      // Without a festival the entry gets the same past window as a closed one, so checkOnSale
      // refuses it.
      entry.set("start_at", festival ? festival["start_at"].asLong() : call.dayStart() - 2 * SecondsPerDay);
      entry.set("end_at", festival ? festival["end_at"].asLong() : call.dayStart() - SecondsPerDay);
    }
  }
  return set;
}

// Serves ids from requests as well as ids stored in counters. An entry that players have a counter
// for must therefore stay in the catalogue, or sendCounters and payMonthlyCards would refuse the
// whole call.
const Json& entryOf(const Call& call, int id) {
  const Json* entry = findRow(catalogue(call)["shop_in_app_model"], "id", id);
  require(entry, "bad_request");
  return *entry;
}

const Json& productOf(const Call& call, const Json& entry) {
  const Json* product = findRow(catalogue(call)["shop_in_app_product_model"], "id", entry["product_id"]);
  require(product, "bad_request");
  return *product;
}

/// When the counter of an entry starts over; 0 for never.
int64_t nextRefresh(const Call& call, const std::string& refreshType) {
  // Only the ending of the type counts, so types with different beginnings share a period. The
  // month is thirty days from the start of today, not a calendar month.
  if (refreshType.ends_with("Daily")) return call.dayStart() + SecondsPerDay;
  if (refreshType.ends_with("Weekly")) return call.weekStart() + 7 * SecondsPerDay;
  if (refreshType.ends_with("Monthly")) return call.dayStart() + 30 * SecondsPerDay;
  return 0;
}

/// The player's counter of an entry, started over when its period has passed.
Json& counterOf(Call& call, const Json& entry) {
  Json& counter = rowFor(call.state(Counters), "shop_inapp_id", entry["id"]);
  for (const auto member : {"buy_count", "acc_count", "daily_count", "is_view"}) {
    // A new row gets its zeros here, so the client and the later increases find each member
    // present.
    if (!counter.has(member)) counter.set(member, 0);
  }
  // A period is counted from when it began: a month started today ends thirty days on, however often it is asked.
  const int64_t refreshAt = counter["refresh_at"].asLong(0);
  // A refresh_at of 0 marks a new row or an entry that never starts over, so nothing is reset.
  // acc_count is left out of the reset on purpose of its meaning: it counts over all periods, and
  // countPurchase tells a first purchase by it.
  if (refreshAt > 0 && refreshAt <= call.now()) {
    counter.set("buy_count", 0);
    counter.set("daily_count", 0);
  }
  // The next period is set only when the old one is over or none was set. A daily counter read at
  // noon gets tomorrow's day start, and further reads today leave it there.
  if (refreshAt <= call.now()) counter.set("refresh_at", nextRefresh(call, entry["refresh_type"].text()));
  return counter;
}

void sendCounters(Call& call) {
  // The ids are gathered first because counterOf edits the same list. Going through all of them
  // before sending means the client sees no count from a period that has passed.
  const auto ids =
      mapped(call.state(Counters).elements(), [](const Json& row) { return row["shop_inapp_id"].asInt(); });
  for (const int id : ids) counterOf(call, entryOf(call, id));
  call.send(Counters);
}

void checkLimit(Call& call, const Json& entry) {
  // In the entry buy_count is the limit, in the counter it is the number bought. A limit of 3 lets
  // a counter of 2 through and refuses 3; a limit below 1 means none.
  const int limit = entry["buy_count"].asInt();
  require(limit < 1 || counterOf(call, entry)["buy_count"].asInt() < limit, "lack_count");
}

/// Refuses what the shop's own checks refuse: a used-up limit, a closed sale, an unreached objective.
void checkOnSale(Call& call, const Json& entry) {
  checkLimit(call, entry);
  const Json& window = catalogueNow(call)["shop_in_app_model"];
  const Json& now = *findRow(window, "id", entry["id"]);
  // A window applies only if both bounds are above 0. The end is exclusive: an entry sold today is
  // refused from the very second the next day starts.
  if (now["start_at"].asLong(0) > 0 && now["end_at"].asLong(0) > 0)
    require(now["start_at"].asLong() <= call.now() && call.now() < now["end_at"].asLong(), "inapp_no_valid_time");
  if (entry["step_up_id"].asInt() > 0) {
    // The earlier step must have been bought in its own current period, since counterOf sets its
    // buy_count to 0 when that period ends.
    const Json& previous = entryOf(call, entry["step_up_id"].asInt());
    require(counterOf(call, previous)["buy_count"].asInt() > 0, "inapp_lack_objective_count");
  }
  const std::string& objective = entry["objective"].text("");
  if (!objective.empty()) {
    // The objective is measured by the player's total count, and an entry without an
    // objective_value asks for 0.
    require(totalCount(call, objective) >= entry["objective_value"].asLong(0), "inapp_lack_objective_count");
  }
}

bool isMonthlyCard(const Call& call, const Json& entry) {
  return productOf(call, entry)["product_type"].text() == "Premium";
}

/// A running monthly card mails its daily share once a game day, the day it is bought included.
void payMonthlyCards(Call& call) {
  for (Json& counter : call.state(Counters).editElements()) {
    const Json& entry = entryOf(call, counter["shop_inapp_id"].asInt());
    // A counter without these members reads as 0 and so is not running.
    const bool isRunning = counter["start_at"].asLong(0) > 0 && call.now() < counter["end_at"].asLong(0);
    // The product type has to be checked as well, because openPersonalWindows writes start_at and
    // end_at to counters of other offers. A daily_at from today means that the share is already
    // mailed. Days on which this never ran are not made up for: after three days away the player
    // gets one share.
    if (!isMonthlyCard(call, entry) || !isRunning || counter["daily_at"].asLong(0) >= call.dayStart()) continue;
    counter.set("daily_at", call.now());
    for (const Json& item :
         rowsWhere(catalogue(call)["shop_in_app_premium_item_model"], "product_id", entry["product_id"])) {
      postReward(call, "Captain's monthly", "Today's share of your monthly card.", item["reward_type"].text(),
                 item["reward_value"].asLong(), item["reward_id"].asInt());
    }
  }
}

void grantProduct(Call& call, const Json& entry, bool isFirst) {
  const Json& product = productOf(call, entry);
  const std::string& type = product["product_type"].text();
  const std::string& rewardType = product["reward_type"].text();
  if (rewardType != "None") {
    // Only the very first purchase of a Cash entry is doubled: a reward_value of 500 gives 1000
    // once and 500 from then on, also after the counter has started over.
    const int64_t amount = product["reward_value"].asLong() * (type == "Cash" && isFirst ? 2 : 1);
    call.grant(rewardType, amount, product["reward_id"].asInt());
  }
  // A Cash product consists of its main reward alone; the other types add the rows of the item
  // table to it.
  if (type != "Cash") {
    for (const Json& item :
         rowsWhere(catalogue(call)["shop_in_app_product_item_model"], "product_id", entry["product_id"])) {
      call.grant(item["reward_type"].text(), item["reward_value"].asLong(), item["reward_id"].asInt());
    }
  }
  if (entry["mileage"].asInt() > 0) call.grant("Mileage", entry["mileage"].asInt());
}

/// Counts one purchase of the entry and replies with its counter. The limit is checked again here, since a payment
/// made on one road may be delivered after the same entry was bought on another, or after other payments for it.
void countPurchase(Call& call, const Json& entry) {
  checkLimit(call, entry);
  Json& counter = counterOf(call, entry);
  // This has to be read before acc_count is increased below, or no purchase would ever count as
  // the first.
  const bool isFirst = counter["acc_count"].asInt(0) == 0;
  increase(counter, "buy_count", 1);
  increase(counter, "acc_count", 1);
  increase(counter, "daily_count", 1);
  counter.set("buy_at", call.now());
  // A monthly card runs for its period, and is sold again once it is over.
  if (isMonthlyCard(call, entry)) {
    // This replaces the date that counterOf set when the row was first read, so the card's period
    // begins with the purchase. With a monthly type, a card bought at any hour of day 1 ends at
    // the start of day 31, which makes 30 daily shares.
    counter.set("refresh_at", nextRefresh(call, entry["refresh_type"].text()));
    counter.set("start_at", call.now());
    counter.set("end_at", counter["refresh_at"].asLong());
    // Clearing daily_at lets payMonthlyCards, a few lines down, mail the first share within this
    // same call.
    counter.set("daily_at", 0);
  }
  grantProduct(call, entry, isFirst);
  payMonthlyCards(call);
  call.reply(Counters, counter);
  if (entry["tab_type"].text() != "Chain") return;
  Json::Array steps;
  // A purchase in a chain answers with the counters of all steps in its group, and counterOf
  // creates those that the player has not touched yet.
  for (const Json& step : rowsWhere(catalogue(call)["shop_in_app_model"], "group_id", entry["group_id"])) {
    if (step["tab_type"].text() == "Chain") steps.push_back(counterOf(call, step));
  }
  call.reply("chain_inapp_user_list", Json::array(steps));
}

/// The contents offers' personal sale windows open with the first paid purchase, for as many hours as their
/// `limit_time`.
void openPersonalWindows(Call& call) {
  for (const Json& entry : catalogue(call)["shop_in_app_model"]) {
    // Entries without a limit_time have no personal window and get no counter here.
    if (entry["limit_time"].asInt(0) <= 0) continue;
    Json& counter = counterOf(call, entry);
    counter.set("start_at", call.now());
    // The limit is in hours and the clock in seconds: 48 makes a window of 172800 seconds from
    // now.
    counter.set("end_at", call.now() + entry["limit_time"].asLong() * 3600);
  }
}

/// What a paid purchase adds: the first-purchase bonus days, and a day towards the repeat-purchase steps.
void notePaid(Call& call) {
  // Runs after countPurchase for receipts and wallet payments. Purchases for red diamonds, gifts
  // and ads do not come here, so they open no bonus.
  Json& first = call.state(FirstPurchase);
  if (!first["is_purchase"].asBool(false)) {
    openPersonalWindows(call);
    first.set("is_purchase", true);
    first.set("first_purchase_at", call.now());
    first.set("reward_day", 0);
  }
  Json& repeat = call.state(RepeatPurchase);
  // Several paid purchases on one game day add a single day. The days need not follow each other,
  // as nothing sets reward_day back.
  if (repeat["last_purchase_at"].asLong(0) < call.dayStart()) {
    increase(repeat, "reward_day", 1);
    repeat.set("last_purchase_at", call.now());
    for (Json& step : call.state(RepeatSteps).editElements()) {
      // A step goes from Ready to CanClear here and from CanClear to Clear in clearRepeatStep, so
      // a step that is already cleared is not opened again.
      if (step["state"].text() == "Ready" && repeat["reward_day"].asInt() >= step["objective_value"].asInt())
        step.set("state", "CanClear");
    }
  }
  call.count("InAppCount");
  call.send(FirstPurchase);
  call.send(RepeatPurchase);
  call.send(RepeatSteps);
  call.send("player_adv");
}

void page(Call& call) {
  call.reply("in_app_data_set", catalogueNow(call));
  sendCounters(call);
}

// Goes from an entry to its store code, the other way round from storeRowOf. An entry without a
// store row gives an empty code instead of a refusal.
std::string storeCodeOf(const Call& call, const Json& entry) {
  const Json* row = findRow(catalogue(call)["in_app_provider_model"], "key", entry["key"]);
  return row ? (*row)["code"].text() : "";
}

const Json& storeRowOf(const Call& call, const std::string& code) {
  const Json* row = findRow(catalogue(call)["in_app_provider_model"], "code", code);
  // An unknown code and one not marked available are refused alike; a row without the mark counts
  // as not available.
  require(row && (*row)["available"].asBool(false), "inapp_invalid_product");
  return *row;
}

// The answer lies in whether the call is refused; a code that can be bought adds nothing to the
// reply.
void checkInApp(Call& call) { storeRowOf(call, call.text("code")); }

void buyRed(Call& call) {
  const Json& entry = entryOf(call, call.integer("id"));
  // Entries with buy_type 1 are the ones paid for in red diamonds. buyInApp passes over them for
  // the same reason.
  require(entry["buy_type"].asInt() == 1, "bad_request");
  // The code must belong to the entry asked for, since id and code arrive as two separate values.
  require(storeRowOf(call, call.text("code"))["key"] == entry["key"], "bad_request");
  checkOnSale(call, entry);
  // The price is taken after the sale checks and before anything is granted.
  call.pay("RCash", entry["price"].asInt());
  countPurchase(call, entry);
  call.reply("id", entry["id"]);
  call.send("player_cash");
}

std::string decodeBase64(std::string_view text) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  int bits = 0, value = 0;
  for (const char letter : text) {
    if (letter == '=') break;
    const auto digit = Alphabet.find(letter);
    // Letters outside the standard alphabet are refused, line breaks and the URL variant's - and _
    // among them.
    require(digit != std::string_view::npos, "inapp_invalid_receipt");
    // Each letter adds six bits, and a byte is written as soon as eight are there. For "TWFu" the
    // first two letters, 19 and 22, make 1238; shifted right by 4 that is 77, the M of "Man", and
    // four bits wait for the next letter. Bits already written stay above them until the mask
    // drops them.
    value = (value << 6) | static_cast<int>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return bytes;
}

/// A receipt of the stand-in store names the product and an order that is delivered once.
void buyInApp(Call& call) {
  Json receipt;
  try {
    // Text that decodes but is not JSON is refused as a bad receipt too.
    receipt = Json::parse(decodeBase64(call.text("data")));
  } catch (const std::exception&) {
    refuse("inapp_invalid_receipt");
  }
  require(receipt.isObject() && receipt["store"].text("") == "stand-in", "inapp_invalid_receipt");
  const std::string& order = receipt["order_id"].text("");
  // A space would break the stored list, in which spaces separate the orders.
  require(!order.empty() && order.find(' ') == std::string::npos, "inapp_invalid_receipt");
  Json& delivered = call.state(Receipts);
  // The spaces around both texts make whole orders match: with "a12" delivered, "a1" is still new,
  // while a plain search would find it inside.
  require(!text::contains(" " + delivered["orders"].text("") + " ", " " + order + " "), "inapp_already_delivered");
  delivered.set("orders", text::trim(delivered["orders"].text("") + " " + order));

  const std::string& code = receipt["code"].text("");
  const Json& storeRow = storeRowOf(call, code);
  const Json* entry = nullptr;
  for (const Json& row : catalogue(call)["shop_in_app_model"].elements()) {
    // The key ties the store's code to the entry. The first match in catalogue order is taken, so
    // two store entries with one key would always deliver the earlier one.
    if (row["key"] == storeRow["key"] && row["buy_type"].asInt() != 1) {
      entry = &row;
      break;
    }
  }
  require(entry, "inapp_invalid_product");
  checkOnSale(call, *entry);
  countPurchase(call, *entry);
  notePaid(call);
  call.reply("code", code);
}

void buyFree(Call& call) {
  const Json& entry = entryOf(call, call.integer("id"));
  const std::string& type = productOf(call, entry)["product_type"].text();
  // A chain's step without a price or a store product is one of its gifts.
  const bool isFreeStep =
      entry["tab_type"].text() == "Chain" && entry["price"].asInt() == 0 && entry["key"].text().empty();
  // Everything that costs something is turned away here, as this route takes no payment.
  require(type == "Free" || type == "Ad" || isFreeStep, "bad_request");
  checkOnSale(call, entry);
  const bool isAd = call.flag("is_adv");
  // A gift's first claim of a period is free; every ad product, and a gift's later claims, need the ad.
  const bool needsAd = type == "Ad" || (type == "Free" && counterOf(call, entry)["buy_count"].asInt() > 0);
  // With a daily gift, the first claim passes without an ad, the second needs is_adv, and the next
  // day's first is free again. A free chain step does not need the ad at all.
  require(isAd || !needsAd, "bad_request");
  if (isAd) call.count("WatchAds");
  countPurchase(call, entry);
  call.send("player_adv");
}

/// Every bonus day that has come and is not yet claimed.
void firstPaidReward(Call& call) {
  Json& first = call.state(FirstPurchase);
  require(first["is_purchase"].asBool(false), "inapp_no_first_purchase");
  // Numbers the days with the change half a day off the multiples of SecondsPerDay. A purchase an
  // hour before that change and a call an hour after it are thus one day apart.
  const auto gameDay = [](int64_t time) { return (time - SecondsPerDay / 2) / SecondsPerDay; };
  int lastDay = 0;
  for (const Json& row : catalogue(call)["shop_first_purchase_model"]) lastDay = std::max(lastDay, row["day"].asInt());
  // The day of the purchase is day 1, so the first reward can be claimed at once. The cap at the
  // last row matters later: with 3 rows, the sixth day gives 3, and a player who has claimed them
  // all is refused.
  const int reached = static_cast<int>(
      std::min<int64_t>(gameDay(call.now()) - gameDay(first["first_purchase_at"].asLong()) + 1, lastDay));
  require(first["reward_day"].asInt() < reached, "already_received");
  Json::Array claimed;
  for (const Json& row : catalogue(call)["shop_first_purchase_model"].elements()) {
    const int day = row["day"].asInt();
    // Days that were missed are paid together: with reward_day 1 and day 3 reached, days 2 and 3
    // are granted.
    if (day <= first["reward_day"].asInt() || day > reached) continue;
    call.grant(row["reward_type"].text(), row["reward_value"].asLong(), row["reward_id"].asInt());
    claimed.push_back(row);
  }
  first.set("reward_day", reached);
  call.reply("reward_list", Json::array(claimed));
  call.send(FirstPurchase);
}

void clearRepeatStep(Call& call) {
  Json* step = nullptr;
  for (Json& row : call.state(RepeatSteps).editElements()) {
    // A step is named by id and idx together, as the steps of one series share their id.
    if (row["id"].asInt() == call.integer("id") && row["idx"].asInt() == call.integer("idx")) step = &row;
  }
  // Steps that are missing, not reached or already cleared are refused alike, so each pays once.
  require(step && (*step)["state"].text() == "CanClear", "not_clear_mission");
  const Json* reward = nullptr;
  for (const Json& row : catalogue(call)["shop_repeat_purchase"].elements()) {
    if (row["id"] == (*step)["id"] && row["idx"] == (*step)["idx"]) reward = &row;
  }
  require(reward, "bad_request");
  call.grant((*reward)["reward_type"].text(), (*reward)["reward_value"].asLong(), (*reward)["reward_id"].asInt());
  step->set("state", "Clear");
  call.reply(RepeatSteps, *step);
}

void viewPopup(Call& call) {
  Json& counter = counterOf(call, entryOf(call, call.integer("id")));
  // The mark outlasts the period, since counterOf does not reset it.
  counter.set("is_view", 1);
  call.reply(Counters, counter);
}

constexpr auto Payments = "inapp_wallet_payments";
// webglBuy writes this status and afterPayment demands it, so the two must keep using the same
// value.
constexpr int PaymentComplete = 8;

/// A wallet payment of the web build. The stand-in wallet has paid by the time it is registered.
void webglBuy(Call& call) {
  const Json& entry = entryOf(call, call.integer("id"));
  require(storeRowOf(call, call.text("code"))["key"] == entry["key"], "bad_request");
  // A wallet purchase takes three calls: this one registers the payment, checkPayment reports its
  // status, and afterPayment delivers. Nothing is counted or granted yet.
  checkOnSale(call, entry);
  Json& payments = call.state(Payments);
  // open does not create this list, so it becomes an array on first use, here or in paymentOf.
  if (!payments.isArray()) payments = Json::array();
  // The list only grows, so its size keeps two payments of the same second apart: the third one at
  // 1000 is wallet-1000-3.
  const auto pid = fmt::format("wallet-{}-{}", call.now(), payments.size() + 1);
  payments.push(Json::object({{"pid", pid}, {"id", entry["id"]}, {"status", PaymentComplete}, {"delivered", false}}));
  call.reply("paymentId", pid);
}

Json& paymentOf(Call& call) {
  Json& payments = call.state(Payments);
  if (!payments.isArray()) payments = Json::array();
  Json* payment = editRow(payments, "pid", call.text("pid"));
  require(payment, "inapp_no_payment");
  return *payment;
}

void checkPayment(Call& call) { call.reply("status", paymentOf(call)["status"]); }

void afterPayment(Call& call) {
  Json& payment = paymentOf(call);
  // The delivered mark is what makes a repeated call with the same pid fail instead of granting
  // twice.
  require(payment["status"].asInt() == PaymentComplete && !payment["delivered"].asBool(), "inapp_already_delivered");
  payment.set("delivered", true);
  const Json& entry = entryOf(call, payment["id"].asInt());
  // Only the limit is checked again, not the sale window, so a payment registered in time is still
  // delivered after the sale has closed.
  countPurchase(call, entry);
  notePaid(call);
  call.reply("code", storeCodeOf(call, entry));
}

void open(Call& call) {
  call.state(Counters) = Json::array();
  call.state(Receipts) = Json::object({{"orders", ""}});
  call.state(FirstPurchase) = Json::object({{"is_purchase", false}, {"first_purchase_at", 0}, {"reward_day", 0}});
  call.state(RepeatPurchase) = Json::object({{"last_purchase_at", 0}, {"reward_day", 0}});
  // The objective is stored with the player's step, while clearRepeatStep looks up the reward in
  // the table. A later change of the table's objectives does not reach players who already have
  // their steps.
  call.state(RepeatSteps) = Json::array(mapped(
      rowsWhere(call.table("shop")["in_app_data_set"]["shop_repeat_purchase"], "id", RepeatId), [](const Json& row) {
        return Json::object(
            {{"id", row["id"]}, {"idx", row["idx"]}, {"objective_value", row["objective_value"]}, {"state", "Ready"}});
      }));
}

void sendMain(Call& call) {
  // The cards come first so that the counters sent by page already show today's daily_at.
  payMonthlyCards(call);
  page(call);
  call.send(FirstPurchase);
  call.send(RepeatPurchase);
  call.send(RepeatSteps);
}

// There is no handler for a new day: counters start over when counterOf next reads them.
const Feature inApp({
    .open = open,
    .main = sendMain,
    .routes = {{"in_app/page", page},
               {"in_app/check_in_app", checkInApp},
               {"in_app/buy_red", buyRed},
               {"in_app/buy_in_app", buyInApp},
               {"in_app/buy_free_inapp", buyFree},
               {"in_app/first_paid_reward", firstPaidReward},
               {"in_app/clear_repeat_purchase_mission", clearRepeatStep},
               {"in_app/view_popup", viewPopup},
               {"in_app/webgl_buy", webglBuy},
               {"in_app/check_payment", checkPayment},
               {"in_app/after_payment", afterPayment}},
});

}  // namespace
}  // namespace sandbox
