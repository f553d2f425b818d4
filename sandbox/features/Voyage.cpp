#include "sandbox/features/Voyage.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

void startRun(Call& call, int stage = 1, double mana = 3000, int enchantLevel = 1) {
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

void sync(Call& call) {
  takeProgress(call);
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

double pioneerBonus(Call& call) {
  const int64_t start = call.state("player_return")["pioneer_start_at"].asLong();
  if (start == 0) return 0;
  const Json rules = call.table("player")["return_const_model"];
  const int64_t minutes = (call.now() - start) / 60;
  return std::min(minutes * rules["pioneer_per_min"].asDouble(), rules["max_pioneer_percent"].asDouble());
}

double returnMagicite(Call& call, int stage) {
  return baseReturnMagicite(call, stage) * (1 + pioneerBonus(call)) * eventBoost(call, "ReturnMagiciteBonus") *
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

void takeProgress(Call& call) {
  Json& progress = call.state(Progress);
  const int stage = call.integer("stage", 1, MaxStage);
  // The copy is dated when the device made it, as the device compares it with its own saves; never in the future.
  const auto madeAt =
      call.has("change_at")
          ? static_cast<int64_t>(std::clamp(call.number("change_at"), 0.0, static_cast<double>(call.now())))
          : call.now();
  // Reports may pass each other on the way. One that the device made before the copy held, or before a return to base
  // that it had not yet heard of, is older than what it would replace, and is let go. Within one second the device's
  // count of changes tells the order; of reports that count none, the later arrival is the later.
  const bool isBeforeReturn =
      call.has("return_count") && call.integer("return_count") < call.state("player")["return_count"].asInt(0);
  const auto changes = call.has("change_count") ? std::optional(changeCount(call)) : std::nullopt;
  const int64_t heldAt = progress["change_at"].asLong(0);
  const bool isOlderInTheSecond = madeAt == heldAt && changes && *changes < progress["change_count"].asLong(0);
  if (madeAt < heldAt || isOlderInTheSecond || isBeforeReturn) return;
  call.count("StageClearCount", std::max(0, stage - progress["stage"].asInt()));
  recordClear(call, stage - 1);
  progress.set("stage", stage).set("change_at", madeAt);
  progress.set("change_count", changes.value_or(0));
  for (const auto currency : {"mana", "metal"}) progress.set(currency, bigText(std::max(0.0, call.number(currency))));
  for (const auto counter : {"guide_count", "play_time"}) progress.set(counter, call.integer(counter));

  for (const auto& enchant : enchants) progress.set(enchant.field, call.integer(enchant.field, 1));
  standEnchants(call);
  countCoresOpened(call);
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
