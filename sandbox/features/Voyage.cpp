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
/// How far the play time of the reports taken may run ahead of the server's clock: a report that waited on the way as
/// long as the client waits for a reply (15 s), was taken after one made later, and the seconds that the two clocks
/// round away at either end.
constexpr int64_t PlayTimeAllowance = 20;
/// For the part of a second that the play time has not counted yet, and a stage's set-up around it.
constexpr double StageLeeway = 50;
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
/// When the copy held was taken, as the account's "clock_run" counted it then.
constexpr auto TakenAt = "report_taken_at_run";
/// How far the reports taken have run ahead of what play could bring, each measure without its leeway: "play_time" in
/// seconds ahead of the server's clock, "stage" in stages, "mana" and "metal" in their amounts. The leeway bounds what
/// they add up to over any run of reports, however quickly they come, rather than being granted again to each.
constexpr auto Ahead = "reports_ahead";

int64_t clockRun(Call& call) { return call.state("account")["clock_run"].asLong(0); }

/// The play time that the report may add to the copy held: what it claims, but no more than the server's clock has
/// moved since that copy was taken, with the allowance once. A counter that has reached its bound no longer tells how
/// long was played, and the server's clock alone does.
int64_t creditedPlayTime(Call& call, Json& ahead) {
  const Json& held = call.state(Progress);
  const int64_t run = clockRun(call);
  const Json& takenAt = call.state("voyage")[TakenAt];
  const int64_t elapsed = takenAt ? std::max<int64_t>(0, run - takenAt.asLong())
                                  : std::max<int64_t>(0, call.now() - held["change_at"].asLong(0));
  const int64_t playTime = call.integer("play_time");
  const int64_t claimed = playTime >= MostPlayTime ? elapsed + PlayTimeAllowance
                                                   : std::max<int64_t>(0, playTime - held["play_time"].asLong(0));
  const int64_t lead = std::clamp<int64_t>(ahead["play_time"].asLong(0), 0, PlayTimeAllowance);
  const int64_t credited = std::min(claimed, std::max<int64_t>(0, elapsed + PlayTimeAllowance - lead));
  ahead.set("play_time", std::max<int64_t>(0, lead + credited - elapsed));
  return credited;
}

/// Adds to how far the reports have run ahead of `bound`, what play could bring from the copy held; `growth` is what
/// that bound multiplies the copy held by, which it does to what ran ahead with it. Refuses, as the lie that it is, a
/// report that has run further ahead than the leeway.
void requireWithin(Json& ahead, std::string_view measure, double reported, double bound, double growth, double leeway) {
  const double lead = std::max(0.0, reported - bound + growth * ahead[measure].asDouble(0));
  require(lead <= leeway, "stage_error");
  // Hours of play grow mana past any bound that a number holds, and then nothing has run ahead of it.
  ahead.set(measure, std::isfinite(lead) ? lead : 0.0);
}

/// Refuses, as the lie that it is, a report of a stage or a balance that play could not have reached from the copy held
/// in the play time that passed since, as the server's clock counts it.
void requireReachable(Call& call, int stage) {
  const Json& held = call.state(Progress);
  Json& payouts = call.state("voyage");
  Json ahead = payouts[Ahead] ? payouts[Ahead] : Json::object();
  const auto played = static_cast<double>(creditedPlayTime(call, ahead));
  const auto paid = [&](std::string_view currency) {
    return payouts[Paid][currency].asDouble(0) + payouts[PaidBefore][currency].asDouble(0);
  };

  requireWithin(ahead, "stage", stage, held["stage"].asInt(1) + played * MostStagesPerSecond, 1, StageLeeway);
  const double growth = std::exp(played * CompoundingLeeway / fastestManaPayback(call));
  const auto engineSeconds = [](double seconds) { return static_cast<int64_t>(seconds * EngineLeeway); };
  const double mana = (held["mana"].asDouble(0) + paid("mana") + engineMana(call, engineSeconds(played))) * growth;
  const double manaLeeway = (StartingMana + engineMana(call, engineSeconds(LeewaySeconds))) * growth;
  const double reportedMana = call.number("mana");
  requireWithin(ahead, "mana", reportedMana, mana, growth, manaLeeway + reportedMana * TextPrecision);
  const double metal = held["metal"].asDouble(0) + paid("metal");
  const double reportedMetal = call.number("metal");
  requireWithin(ahead, "metal", reportedMetal, metal, 1, reportedMetal * TextPrecision);
  payouts.set(Ahead, ahead).set(TakenAt, clockRun(call));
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
  // Paid on the stage held once the report has been judged: one older than the copy held tells of no stage.
  takeProgress(call);
  call.pay("Cash", tier["cash"].asInt());
  const double magicite = returnMagicite(call, call.state(Progress)["stage"].asInt(1)) * tier["bonus"].asInt();
  call.grant({.target = "Magicite", .bigAmount = magicite});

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
  call.state("voyage") =
      Json::object({{"best_elite", 0}, {"battle_id", 0}, {"fighting_boss", 0}, {TakenAt, clockRun(call)}});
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
