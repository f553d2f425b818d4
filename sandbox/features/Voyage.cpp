#include "sandbox/features/Voyage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/Engine.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Player.h"

namespace sandbox {
namespace {

constexpr auto Progress = "player_sync_data";
constexpr int MaxStage = 1'000'000;
constexpr int ReturnBuffId = 4;
constexpr double StartingMana = 3000;
/// The device's play time stops here, which is what a report's fields hold.
constexpr int64_t MostPlayTime = std::numeric_limits<int32_t>::max();

struct Enchant {
  const char* field;
  const char* objective;
};

constexpr Enchant enchants[] = {{"enchant_tanker", "EnchantTanker"},
                                {"enchant_melee_dealer", "EnchantMeleeDealer"},
                                {"enchant_range_dealer", "EnchantRangeDealer"},
                                {"enchant_supporter", "EnchantSupporter"}};

/// The enchant goals are conditions on the levels as they stand, which a return to base takes back to where it starts.
void standEnchants(Call& call) {
  const Json& progress = call.state(Progress);
  int64_t highest = 0, total = 0;
  for (const auto& [field, objective] : enchants) {
    const int level = progress[field].asInt(1);
    call.stand(objective, level);
    highest = std::max<int64_t>(highest, level);
    total += level;
  }
  call.stand("EnchantMaxLevel", highest);
  call.stand("EnchantTotal", total);
}

void startRun(Call& call, int stage = 1, double mana = StartingMana, int enchantLevel = 1) {
  Json& progress = call.state(Progress);
  progress.set("stage", stage).set("mana", bigText(mana)).set("change_at", call.now());
  for (const auto& enchant : enchants) progress.set(enchant.field, enchantLevel);
  standEnchants(call);
}

void recordClear(Call& call, int stage) {
  Json& player = call.state("player");
  player.set("max_stage", std::max(stage, player["max_stage"].asInt()));
  call.reach("StageClearBest", stage);
  call.reach("StageClearCheck", stage);
}

void recordBoss(Call& call, int bossId) {
  call.state("player").set("last_boss_id", bossId).set("level", bossId + 1);
  call.reach("BossStageClearCheck", bossId);
  call.reach("PlayerLevelUp", bossId + 1);
}

/// Counted by the device, and held to what every JSON reader keeps exactly.
int64_t changeCount(Call& call) {
  constexpr double Most = 1e15;
  return static_cast<int64_t>(std::clamp(call.number("change_count"), 0.0, Most));
}

/// Whether the report tells of a later point of play than the copy held. Reports may pass each other on the way, and
/// the device's clock may have been moved between two of them, so they are ordered by what they say of play and not by
/// their dates: one made before a return to base that it had not yet heard of is the older, and otherwise the device's
/// count of changes tells. Of reports that count none, and of two of one count, the later arrival is the later.
bool isLaterThanHeld(Call& call) {
  const bool isBeforeReturn =
      call.has("return_count") && call.integer("return_count") < call.state("player")["return_count"].asInt(0);
  if (isBeforeReturn) return false;
  return !call.has("change_count") || changeCount(call) >= call.state(Progress)["change_count"].asLong(0);
}

// What play can bring in a second of play time, generous rather than tight, since a report refused as a lie ends the
// game. A stage opens with a wait of 0.8 s of game time, which the ship's speed buff halves and the fast mode halves
// again, and a clear may skip the next stage: ten stages a second is more than any fight allows.
constexpr double MostStagesPerSecond = 2 / (0.8 / 2 / 2);
/// For the part of a second that the play time has not counted yet, and a stage's set-up around it.
constexpr int StageLeeway = 50;
/// The engine earns its cores' mana by itself; the stage buff doubles it, and knights' skills earn more of its ticks.
constexpr double EngineLeeway = 20;
constexpr int64_t LeewaySeconds = 60;
/// Mana spent on the engine's levels comes back as fast as the cheapest level pays for itself, with bonuses or buffs
/// that may shorten that: mana grows at most by a factor of e in this share of the fastest payback.
constexpr double CompoundingLeeway = 4;
/// Reports carry big numbers to seven digits.
constexpr double TextPrecision = 1e-5;

/// What the server paid out since the copy held was taken, and before it, in case a report made before a payout
/// arrives after it. The device adds these to its balances on the server's word.
constexpr auto Paid = "paid_since_report";
constexpr auto PaidBefore = "paid_before_report";

/// Refuses, as the lie that it is, a report of a stage or a balance that play could not have reached from the copy held
/// in the play time that passed since. Once the play time has reached its bound it no longer tells how long was played.
void requireReachable(Call& call, int stage) {
  const Json& held = call.state(Progress);
  const int64_t playTime = call.integer("play_time");
  if (playTime >= MostPlayTime) return;
  const auto played = static_cast<double>(std::max<int64_t>(0, playTime - held["play_time"].asLong(0)));
  const Json& payouts = call.state("voyage");
  const auto paid = [&](std::string_view currency) {
    return payouts[Paid][currency].asDouble(0) + payouts[PaidBefore][currency].asDouble(0);
  };

  const double stages = held["stage"].asInt(1) + played * MostStagesPerSecond + StageLeeway;
  const auto engineSeconds = static_cast<int64_t>((played + LeewaySeconds) * EngineLeeway);
  const double mana = (held["mana"].asDouble(0) + paid("mana") + StartingMana + engineMana(call, engineSeconds)) *
                      std::exp(played * CompoundingLeeway / fastestManaPayback(call));
  const double metal = held["metal"].asDouble(0) + paid("metal");
  const auto isWithin = [&](std::string_view currency, double most) {
    return call.number(currency) <= most * (1 + TextPrecision);
  };
  require(stage <= stages && isWithin("mana", mana) && isWithin("metal", metal), "stage_error");
}

/// A report older than the copy held is refused, so that the device does not count it as kept.
void sync(Call& call) {
  require(takeProgress(call), "progress_outdated");
  call.send("player");
}

void reportStage(Call& call) {
  const int stage = call.integer("stage_id", 1, MaxStage);
  if (call.flag("is_win")) recordClear(call, stage);
}

void reportElite(Call& call) {
  const int stage = call.integer("stage", 1, MaxStage);
  if (call.flag("is_win")) {
    recordClear(call, stage);
    call.count("EliteStageClearCount");
    Json& voyage = call.state("voyage");
    if (stage > voyage["best_elite"].asInt()) {
      voyage.set("best_elite", stage);
      call.grant("Cash", call.table("stage")["first_elite_cash"].asInt());
    }
  }
  openContents(call);
  call.send("player");
}

/// The stage that the client is on may be ahead of its last report, so only the order of the bosses is checked.
void startBoss(Call& call) {
  const Json& boss = call.row("stage", "stage_boss_model", "id", call.integer("stage_id"));
  require(boss["id"].asInt() == call.state("player")["last_boss_id"].asInt() + 1, "boss_stage_unable_battle");
  Json& voyage = call.state("voyage");
  call.reply("battle_id", increase(voyage, "battle_id", 1));
  voyage.set("fighting_boss", boss["id"]);
}

void endBoss(Call& call) {
  Json& voyage = call.state("voyage");
  require(call.integer("battle_id") == voyage["battle_id"].asInt(), "bad_request");
  const Json& boss = call.row("stage", "stage_boss_model", "id", voyage["fighting_boss"]);
  voyage.set("fighting_boss", 0);
  if (call.flag("is_win")) {
    recordBoss(call, boss["id"].asInt());
    call.count("BossStageClearCount");
    call.grant({.target = "Magicite", .bigAmount = boss["reward_magicite"].asDouble()});
    call.grant("Essence", boss["reward_essence"].asInt());
  }
  openContents(call);
  call.send("player");
}

/// The spirit as it stood at `at`, a moment of the run so far.
double pioneerBonus(Call& call, int64_t at) {
  const int64_t start = call.state("player_return")["pioneer_start_at"].asLong();
  if (start == 0) return 0;
  const Json rules = call.table("player")["return_const_model"];
  const int64_t minutes = std::max<int64_t>(0, std::min(at, call.now()) - start) / 60;
  return std::min(minutes * rules["pioneer_per_min"].asDouble(), rules["max_pioneer_percent"].asDouble());
}

/// The return pays the spirit as the player read it, at the moment that the client names, when he chose to return:
/// it grows by the minute while he reads the question. A moment to come counts as now.
double returnMagicite(Call& call, int stage) {
  const int64_t readAt = call.has("pioneer_at") ? static_cast<int64_t>(call.number("pioneer_at")) : call.now();
  return baseReturnMagicite(call, stage) * (1 + pioneerBonus(call, readAt)) * eventBoost(call, "ReturnMagiciteBonus") *
         (1 + seasonalGrowthBonus(call, "ReturnMagicite"));
}

void returnToBase(Call& call) {
  const Json& tier = call.row("captain", "return_bonus_model", "id", call.integer("return_type"));
  Json& record = call.state("player_return");
  const int64_t coolTime = call.table("player")["return_const_model"]["return_cool_time"].asLong() * 60;
  require(isContentOpen(call, "Return") && call.now() >= record["last_return_at"].asLong() + coolTime,
          "return_cannot_get_reward");
  takeProgress(call);
  call.pay("Cash", tier["cash"].asInt());
  call.grant({.target = "Magicite", .bigAmount = returnMagicite(call, call.integer("stage")) * tier["bonus"].asInt()});

  startRun(call);
  increase(call.state("player"), "return_count", 1);
  call.count("ReturnCount");
  openContents(call);
  record.set("last_return_at", call.now());
  record.set("pioneer_start_at", isContentOpen(call, "PioneerBuff") ? call.now() : 0);
  const Json& tailwind = call.row("player", "player_buff_base_model", "id", ReturnBuffId);
  call.reply("player_buff", extendBuff(call, ReturnBuffId, tailwind["duration"].asLong()));
  call.send("player_stage_info", Progress);
  for (const auto name : {"player", "player_return", "engine_core"}) call.send(name);
}

void openVoyage(Call& call) {
  const Json id = call.state("account")["id"];
  call.state(Progress) = Json::object({{"player_id", id}, {"metal", bigText(0)}, {"guide_count", 0}, {"play_time", 0}});
  startRun(call);
  call.state("player_return") = Json::object({{"player_id", id}, {"last_return_at", 0}, {"pioneer_start_at", 0}});
  call.state("voyage") = Json::object({{"best_elite", 0}, {"battle_id", 0}, {"fighting_boss", 0}});
}

void sailFar(Call& call) {
  constexpr int Stage = 301;
  startRun(call, Stage, 1e20, 300);
  call.state(Progress).set("metal", bigText(1e12));
  call.state("voyage").set("best_elite", Stage - 1);
  call.state("player").set("return_count", 12);
  // The last return was a while ago, so the tailwind of the next one has been growing since.
  constexpr int64_t SinceReturn = 90 * 60;
  call.state("player_return")
      .set("last_return_at", call.now() - SinceReturn)
      .set("pioneer_start_at", call.now() - SinceReturn);
  recordClear(call, Stage - 1);
  recordBoss(call, 29);  // which leaves one to fight
}

const Feature voyage({
    .order = -80,
    .open = openVoyage,
    .veteran = sailFar,
    .main =
        [](Call& call) {
          call.send(Progress);
          call.send("player_return");
        },
    .routes = {{"player/sync", sync},
               {"stage/stage_progression", reportStage},
               {"stage/elite_progression", reportElite},
               {"stage/boss_start", startBoss},
               {"stage/boss_end", endBoss},
               {"captain/return_base", returnToBase}},
});

}  // namespace

bool takeProgress(Call& call) {
  const int stage = call.integer("stage", 1, MaxStage);
  if (!isLaterThanHeld(call)) return false;
  requireReachable(call, stage);
  Json& progress = call.state(Progress);
  // The copy is dated when the device made it, as the device compares it with its own saves; never in the future.
  const auto madeAt =
      call.has("change_at")
          ? static_cast<int64_t>(std::clamp(call.number("change_at"), 0.0, static_cast<double>(call.now())))
          : call.now();
  call.count("StageClearCount", std::max(0, stage - progress["stage"].asInt()));
  recordClear(call, stage - 1);
  progress.set("stage", stage).set("change_at", madeAt);
  progress.set("change_count", call.has("change_count") ? changeCount(call) : 0);
  for (const auto currency : {"mana", "metal"}) progress.set(currency, bigText(std::max(0.0, call.number(currency))));
  for (const auto counter : {"guide_count", "play_time"}) progress.set(counter, call.integer(counter));

  for (const auto& enchant : enchants) progress.set(enchant.field, call.integer(enchant.field, 1));
  standEnchants(call);
  countCoresOpened(call);
  Json& payouts = call.state("voyage");
  payouts.set(PaidBefore, payouts[Paid] ? payouts[Paid] : Json::object()).set(Paid, Json::object());
  return true;
}

void notePayout(Call& call, std::string_view currency, double amount) {
  if (amount <= 0) return;
  Json& payouts = call.state("voyage");
  Json paid = payouts[Paid] ? payouts[Paid] : Json::object();
  payouts.set(Paid, paid.set(currency, paid[currency].asDouble(0) + amount));
}

double baseReturnMagicite(Call& call, int stage) {
  const int steps = stage / 10 + 1;
  return (100.0 * steps + 100) * std::pow(1.1, steps / 10) * featureFactor(call, "IncMagiciteEarn");
}

double freeReturnMagicite(Call& call, int stage) {
  return baseReturnMagicite(call, stage) * call.row("captain", "return_bonus_model", "id", 0)["bonus"].asDouble();
}

double featureFactor(Call& call, std::string_view featureType) {
  double factor = 1;
  for (const auto system :
       {"laboratory", "facility", "carrying_effect", "velkor_parts", "familiar", "velkor_component", "captain_skin"}) {
    factor *= call.state(fmt::format("{}_feature_data", system))[featureType].asDouble(1);
  }
  return factor;
}

}  // namespace sandbox
