// What rewarded ads lead to: the stamp card and the fortune wheel.

#include "base/Containers.h"
#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

constexpr auto Adv = "player_adv";

void stampReward(Call& call) {
  const Json& model = call.table("adv_contents").at("stamp_model");
  // The model may be a list or a single card; of a list, only the first card counts.
  const Json& card = model.isArray() ? model.at(size_t{0}) : model;
  const int64_t size = card["max_reward_count"].asLong();
  Json& adv = call.state(Adv);
  // A card of size 0 would be full with no stamps at all and could be cashed in without end, so it
  // is refused.
  require(size > 0 && adv["stamp_count"].asLong() >= size, "raid_cannot_get_reward");
  // Only one card's worth is taken, so stamps beyond it count towards the next: 12 stamps on a
  // card of 10 leave 2.
  increase(adv, "stamp_count", -size);
  call.grant(card["reward_type"].text(), card["reward_amount"].asLong(), card["reward_id"].asInt());
  call.send(Adv);
}

constexpr auto Wheel = "player_fortune_wheel";

const Json& rules(Call& call) { return call.table("adv_contents").at("const_model").at(size_t{0}); }

/// A spin of the day: the free ones first, then those that an ad pays for, each after a cooldown.
void spin(Call& call) {
  const Json& rule = rules(call);
  Json& wheel = call.state(Wheel);
  if (call.oneOf("type", {"Free", "Adv"}) == "Free") {
    call.requireTimePassed(wheel["free_count"].asInt() < rule["fortune_wheel_free_count"].asInt(), "lack_count");
    increase(wheel, "free_count", 1);
  } else {
    call.requireTimePassed(wheel["adv_count"].asInt() < rule["fortune_wheel_adv_count"].asInt(), "lack_count");
    call.requireTimePassed(call.now() >= wheel["adv_refresh_at"].asLong(0), "ad_cooldown");
    increase(wheel, "adv_count", 1);
    wheel.set("adv_refresh_at", call.now() + rule["fortune_wheel_adv_tick"].asLong());
    call.count("WatchAds");
    call.send(Adv);
  }
  const auto sectors =
      rowsWhere(call.table("adv_contents")["fortune_wheel_reward_model"], "id", rule["fortune_wheel_id"]);
  int64_t total = 0;
  for (const Json& sector : sectors) total += sector["weight"].asLong();
  // A draw by weight: each sector takes its weight off the roll, and the one that brings it below
  // 0 wins. With weights 10, 20 and 70, a roll of 25 goes to 15, then to -5, so the second sector
  // is granted. The upper bound is exclusive and at least 1, which keeps the range from being
  // empty.
  int64_t roll = call.random().range(0, static_cast<int>(std::max<int64_t>(total, 1)));
  for (const Json& sector : sectors) {
    roll -= sector["weight"].asLong();
    if (roll >= 0) continue;
    call.grant(sector["reward_type"].text(), sector["reward_amount"].asLong(), sector["reward_id"].asInt());
    break;
  }
  call.send(Wheel);
}

const Feature adContents({
    .open =
        [](Call& call) {
          call.state(Wheel) =
              Json::object({{"free_count", 0}, {"adv_count", 0}, {"refresh_at", 0}, {"adv_refresh_at", 0}});
        },
    .newDay =
        [](Call& call) {
          // `adv_refresh_at` is left alone, so a cooldown begun before the day changed still runs
          // its full length.
          call.state(Wheel).set("free_count", 0).set("adv_count", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
        },
    .main = [](Call& call) { call.send(Wheel); },
    .routes = {{"adv_contents/get_reward", stampReward}, {"adv_contents/fortune_wheel", spin}},
});

}  // namespace
}  // namespace sandbox
