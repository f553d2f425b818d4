#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Modes.h"

namespace sandbox {
namespace {

/// Today's purchases in the token shops, by "Arena 1" and the like.
constexpr auto Bought = "token_purchases";

void buyToken(Call& call) {
  const int count = call.integer("count", 1);
  const Json shop = Json::array(rowsWhere(call.table("shop")["shop_token_model"], "shop_type", call.text("shop_type")));
  const Json* found = findRow(shop, "id", call.integer("id"));
  require(found, "bad_request");
  const Json& item = *found;

  const auto key = fmt::format("{} {}", item["shop_type"].text(), item["id"].asInt());
  const int64_t remaining = item["buy_count"].asInt() - increase(call.state(Bought), key, count);
  require(remaining >= 0, "lack_count");
  call.pay(item["cost_type"].text(), item["cost"].asLong() * count);
  call.grant(item["reward_type"].text(), item["reward_value"].asLong() * count, item["reward_id"].asInt());
  call.count("ShopTokenUse", count);
  call.reply("player_shop_token", Json::object({{"shop_type", item["shop_type"]},
                                                {"id", item["id"]},
                                                {"remain_count", remaining},
                                                {"refresh_at", call.dayStart() + SecondsPerDay}}));
}

void review(Call& call) {
  call.state("player_contents").set("review_time", call.now());
  call.send("player_contents");
}

void sendMain(Call& call) {
  const int64_t tomorrow = call.dayStart() + SecondsPerDay;
  call.reply("in_app_data_set", call.table("shop")["in_app_data_set"]);
  call.reply("player_shop_first_purchase", Json::object({{"is_purchase", false}}));
  call.reply("player_shop_repeat_purchase", Json::object({{"reward_day", 0}}));
  call.reply("player_shop_repeat_purchase_mission", Json::array());
  call.reply("player_shop_mileage_roulette", Json::object({{"count", 0}, {"refresh_at", tomorrow}}));
  call.send("player_adv");
}

void stampAd(Call& call, const Deed& deed) {
  if (deed.objective == "WatchAds") increase(call.state("player_adv"), "stamp_count", deed.amount);
}

const Feature shops({
    .open = [](Call& call) { call.state("player_adv") = Json::object({{"adv_removed", 0}, {"stamp_count", 0}}); },
    .newDay = [](Call& call) { call.state(Bought) = Json::object(); },
    .main = sendMain,
    .onDeed = stampAd,
    .routes = {{"shop/buy_token", buyToken},
               {"in_app/review", review},
               {"adv_contents/get_player_adv", [](Call& call) { call.send("player_adv"); }}},
    .goods = {countedIn("player_adv", "adv_removed", "AdsRemove")},
});

}  // namespace
}  // namespace sandbox
