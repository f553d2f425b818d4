/*
 * Pays the player in Magicite, Essence and mana for a span of seconds. The timed, ad and item
 * claims each work out their own span and hand it to payFor, which holds the formulas. The state
 * under Document keeps the time of the last timed claim, the day's ad count and cooldown, and the
 * items held. The offline reward goes its own way: it pays mana alone, for the time since seen_at,
 * which is written after player/main and player/sync.
 */
#include <cmath>

#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Engine.h"
#include "sandbox/features/Voyage.h"

namespace sandbox {
namespace {

constexpr auto Document = "player_idle_reward_base";
constexpr int64_t ItemSeconds = 2 * 3600;

int64_t rule(Call& call, std::string_view name) { return call.table("idle_reward")["const"][name].asLong(); }

void payFor(Call& call, int64_t seconds) {
  takeProgress(call);
  const int level = call.state("player")["level"].asInt();
  const auto time = static_cast<double>(seconds);
  // Magicite starts at 2 a second and grows by a tenth with each level: 7200 seconds at level 3
  // give 2 * 7200 * 1.21 = 17424 before the feature factor.
  call.grant({.target = "Magicite",
              .bigAmount = 2 * time * std::pow(1.1, level - 1) * featureFactor(call, "IncMagiciteEarn")});
  // The cast drops the fraction: level 10 and 7200 seconds give 0.00256 * 7200 = 18.432, so 18.
  call.grant("Essence", static_cast<int64_t>((level * 0.000006 + 0.0025) * time));
  const double mana = engineMana(call, seconds);
  notePayout(call, "mana", mana);
  call.reply("reward_mana", bigText(mana));
  call.send(Document);
}

void claim(Call& call) {
  Json& record = call.state(Document);
  // Time beyond the cap is lost, since reward_at moves to now however much was paid.
  const int64_t seconds = std::min(call.now() - record["reward_at"].asLong(), rule(call, "base_reward_time"));
  call.requireTimePassed(seconds >= rule(call, "base_min_limit_time"), "idle_reward_min_limit_time");
  record.set("reward_at", call.now());
  payFor(call, seconds);
  call.count("IdleRewardClaim");
}

void claimForAd(Call& call) {
  Json& record = call.state(Document);
  // The count compared already includes this claim, so exactly base_adv_count claims pass until
  // newDay sets it back to 0.
  call.requireTimePassed(increase(record, "adv_count", 1) <= rule(call, "base_adv_count"), "lack_idle_reward_count");
  call.requireTimePassed(call.now() >= record["adv_refresh_tick_at"].asLong(0), "ad_cooldown");
  record.set("adv_refresh_tick_at", call.now() + rule(call, "base_adv_tick"));
  payFor(call, rule(call, "base_adv_time"));
  call.count("IdleRewardGenerate");
  call.count("WatchAds");
  call.send("player_adv");
}

void claimForItems(Call& call) {
  const int count = call.integer("count", 1);
  call.pay("IdleReward2H", count);
  payFor(call, count * ItemSeconds);
  call.count("IdleRewardGenerate", count);
}

void changeItems(Call& call, const Reward& change) {
  Json& record = call.state(Document);
  // The new total is checked, so a change that would take more than the player holds is refused.
  require(increase(record, "two_hours_item_count", change.amount) >= 0, "lack_count");
  call.report(change, record);
}

void sendOfflineReward(Call& call) {
  // A player without seen_at counts as seen just now, which makes the absence 0.
  const int64_t absence = call.now() - call.state("seen_at").asLong(call.now());
  if (absence < rule(call, "offline_min_limit_time")) return;
  const int64_t seconds = std::min(absence, rule(call, "offline_max_time"));
  const Json stage = call.state("player_sync_data")["stage"];
  const double mana = engineMana(call, seconds);
  notePayout(call, "mana", mana);
  call.reply("offline_reward", Json::object({{"before_stage", stage},
                                             {"stage_reward", stage},
                                             {"offline_time", seconds},
                                             {"mana_reward", bigText(mana)}}));
}

const Feature idleRewards({
    .open =
        [](Call& call) {
          call.state(Document) = Json::object({{"reward_at", call.now()}, {"two_hours_item_count", 0}});
        },
    .veteran =
        [](Call& call) {
          call.state(Document).set("reward_at", call.now() - 3 * 3600).set("two_hours_item_count", 20);
        },
    .newDay =
        [](Call& call) {
          // The cooldown in adv_refresh_tick_at is left alone, so it runs on across the change of
          // day.
          call.state(Document).set("adv_count", 0).set("adv_refresh_at", call.dayStart() + SecondsPerDay);
        },
    .main =
        [](Call& call) {
          call.send(Document);
          sendOfflineReward(call);
        },
    // An absence ends when it has been paid for, and begins with the last sync.
    .afterEach =
        [](Call& call) {
          if (call.path() == "player/main" || call.path() == "player/sync") call.state("seen_at") = call.now();
        },
    .routes = {{"idle_reward/page", [](Call& call) { call.send(Document); }},
               {"idle_reward/base_reward", claim},
               {"idle_reward/base_reward_adv", claimForAd},
               {"idle_reward/base_reward_item", claimForItems}},
    .goods = {{{"IdleReward2H"}, changeItems}},
});

}  // namespace
}  // namespace sandbox
