/*
 * Raises the player's engine through grades, and runs the cores that earn mana, with the parts
 * that strengthen them. Mana is not stored here: the handlers check the balance that the client
 * reports and reply with costs or earnings. Metal and tickets are counted in the charges document
 * and paid through the call. Part bonuses are summed from the owned parts whenever a price or an
 * income is asked for, so no total has to be refreshed. Timed charges are kept as a moment in
 * time, from which their number follows.
 */
#include "sandbox/features/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Voyage.h"

namespace sandbox {
namespace {

constexpr auto Engine = "player_engine";
constexpr auto Charges = "player_engine_core";
constexpr auto Cores = "engine_core";
constexpr auto Parts = "engine_core_parts";
constexpr int MaxAtOnce = 1000;

// The engine. The client pays its metal, and only when the reply shows the step.

enum class Step { Reinforce, Upgrade, PassUpgrade };

// One handler serves three routes. Reinforce takes a single step within a grade, Upgrade moves to
// the next grade once the steps are done, and PassUpgrade moves on whatever steps are left.
Handler raiseEngine(Step step) {
  return [step](Call& call) {
    Json& engine = call.state(Engine);
    call.send(Engine);
    const int grade = call.integer("grade");
    const int reinforce = call.integer("reinforce");
    // The request names the state it starts from. If the engine has already moved on, say from
    // reinforce 4 to 5, a repeated request for 4 changes nothing and just gets the current engine
    // back.
    if (grade != engine["grade"].asInt() || reinforce != engine["reinforce"].asInt()) return;

    const int stepsLeft = call.row("engine", "engine_model", "grade", grade)["reinforce_count"].asInt() - reinforce;
    // With a reinforce_count of 10, an engine at 9 can be reinforced but not upgraded, and one at
    // 10 the other way round. PassUpgrade is allowed in both cases.
    require(step == Step::PassUpgrade || (step == Step::Upgrade) == (stepsLeft == 0), "bad_request");
    if (step == Step::Reinforce) {
      increase(engine, "reinforce", 1);
      call.count("EngineLevelUpCount");
      return;
    }
    require(findRow(call.table("engine")["engine_model"], "grade", grade + 1), "engine_at_limit");
    engine.set("grade", grade + 1).set("reinforce", 0);
    // Steps that were skipped count as done: leaving a grade of 10 steps at reinforce 4 adds 6.
    // After an ordinary upgrade this adds 0.
    call.count("EngineLevelUpCount", stepsLeft);
    call.count("EngineUpgradeCount");
    call.reach("EngineGrade", grade + 1);
  };
}

// The cores and their parts.

const Json& coreRow(Call& call, const Json& id) { return call.row("engine_core", "core", "id", id); }
const Json& partRow(Call& call, const Json& id) { return call.row("engine_core", "parts", "id", id); }
double rule(Call& call, std::string_view name) { return call.table("engine_core")["const"][name].asDouble(); }

int coreLevel(Call& call, const Json& id) {
  const Json* core = findRow(call.state(Cores), "engine_core_id", id);
  // Level 0 stands for a core that isn't open, whether or not it has a row.
  return core ? (*core)["level"].asInt() : 0;
}

/// The summed strength of the owned parts with that effect: of one core, or with `coreId` 0 of all.
double effectSum(Call& call, std::string_view effect, int coreId = 0) {
  double sum = 0;
  for (const Json& part : call.state(Parts)) {
    const Json& row = partRow(call, part["engine_core_parts_id"]);
    if (row["effect_type"].text() == effect && (coreId == 0 || row["core_id"].asInt() == coreId)) {
      // Grows in a straight line with the level: a base of 0.05 at level 3 adds 0.15. A part at
      // level 0 adds nothing.
      sum += row["base_effect_value"].asDouble() * part["level"].asInt();
    }
  }
  return sum;
}

/// What `levels` more levels of a core at `level` cost.
double levelUpCost(Call& call, int id, int level, int levels) {
  // A float constant widened to double, so it isn't exactly 1.052; writing it as a double would
  // shift every price slightly.
  constexpr double Growth = 1.052f;
  // A geometric sum, so buying levels together costs the same as one by one. With a base cost of
  // 100 at level 1 and no reductions, one level costs 1000 x 0.052 = 52, the next 54.7, and both
  // at once 106.7. The parts' reduction goes through exp(-sum), which lowers the price but doesn't
  // turn it negative however large the sum: 0.1 leaves about 90%.
  return 10 * coreRow(call, id)["base_level_up_cost"].asDouble() * std::pow(Growth, level - 1) *
         (std::pow(Growth, levels) - 1) * std::exp(-effectSum(call, "DecCoreLevelUpCost", id)) *
         featureFactor(call, "DecEngineCost");
}

}  // namespace

// Read when it is paid, since the bonuses of other systems change without the engine's knowing.
double engineMana(Call& call, int64_t seconds) {
  double perTick = 0;
  for (const Json& core : call.state(Cores)) {
    const Json& row = coreRow(call, core["engine_core_id"]);
    perTick += row["base_mana_earn"].asDouble() * core["level"].asInt() *
               (1 + effectSum(call, "IncCoreManaEarnGroup" + row["group"].text()));
  }
  // Strengths of one effect add up, and the different effects then multiply. Two group parts of
  // 0.5 double a core, and 0.2 for all cores makes that 2.4 times.
  perTick *= (1 + effectSum(call, "IncAllManaEarn")) * featureFactor(call, "IncEngineManaEarn");
  const auto tick = static_cast<int64_t>(rule(call, "earn_mana_tick"));
  // Only whole ticks pay: with a tick of 10, 25 seconds earn two. A tick of 0 earns nothing, which
  // avoids dividing by zero.
  return tick == 0 ? 0 : perTick * static_cast<double>(seconds / tick);
}

// A level earns the same at every level of its core, and the first is the cheapest.
double fastestManaPayback(Call& call) {
  const double tick = rule(call, "earn_mana_tick");
  double fastest = std::numeric_limits<double>::infinity();
  for (const Json& row : call.table("engine_core")["core"]) {
    const double earnedPerSecond = row["base_mana_earn"].asDouble() / tick;
    // Seconds until the step from level 1 to 2 has earned back its price: a cost of 52 at 0.2 mana
    // a second takes 260. Price reductions count here, bonuses on the income do not. Without any
    // cores the result is infinity.
    fastest = std::min(fastest, levelUpCost(call, row["id"].asInt(), 1, 1) / earnedPerSecond);
  }
  return fastest;
}

// The opening's own reply carries no mission counts, so the count is told with the reports that carry them.
void countCoresOpened(Call& call) {
  const auto open =
      std::ranges::count_if(call.state(Cores), [](const Json& core) { return core["level"].asInt() > 0; });
  call.reach("CoreCount", std::max<int64_t>(0, open - 1));  // the first is open from the start
}

namespace {

Json setCoreLevel(Call& call, int id, int level) {
  // Replaces the whole row, so any further member stored on a core would be lost at its next
  // level.
  const Json core = Json::object({{"engine_core_id", id}, {"level", level}});
  rowFor(call.state(Cores), "engine_core_id", core["engine_core_id"]) = core;
  return core;
}

/// Mana is the client's to count; it reports its balance to seven digits.
void requireMana(Call& call, double cost) {
  // Rounding may put the reported balance just under a price it really covers. A report of 1234567
  // against a cost of 1234567.4 still passes.
  constexpr double Tolerance = 1.00001;
  require(call.number("have_mana") * Tolerance >= cost, "lack_resource");
}

/// A client that missed the reply has not paid yet, and asks again.
void openCore(Call& call) {
  const int id = call.integer("core_id");
  requireMana(call, coreRow(call, id)["open_cost"].asDouble());
  // Opening again keeps the level reached: a core at 30 stays at 30, and only a closed one is set
  // to 1.
  call.reply(Cores, setCoreLevel(call, id, std::max(coreLevel(call, id), 1)));
  countCoresOpened(call);
}

void levelUpCore(Call& call) {
  const int id = call.integer("core_id");
  const int levels = call.integer("add_level", 1, 100 * MaxAtOnce);
  const int level = coreLevel(call, id);
  // A closed core has to go through openCore first, which checks the opening price.
  require(level > 0, "engine_core_locked");
  const double cost = levelUpCost(call, id, level, levels);
  requireMana(call, cost);
  call.reply("cost", bigText(cost));
  call.reply(Cores, setCoreLevel(call, id, level + levels));
  call.count("EngineCoreLevelUpCount", levels);
  countCoresOpened(call);
}

// Hands out a copy, or a blank record for a part not owned yet. Changes count only once storePart
// has written them back, so a check that fails in between leaves the stored part as it was.
Json requestedPart(Call& call) {
  const Json& row = partRow(call, call.integer("parts_id"));
  // Applies to unlocking, levelling and buying pieces alike, since all three start here.
  require(coreLevel(call, row["core_id"]) >= row["unlock_core_level"].asInt(), "engine_core_locked");
  const Json* owned = findRow(call.state(Parts), "engine_core_parts_id", row["id"]);
  return owned ? *owned : Json::object({{"engine_core_parts_id", row["id"]}, {"piece", 0}, {"level", 0}});
}

void storePart(Call& call, const Json& part) {
  rowFor(call.state(Parts), "engine_core_parts_id", part["engine_core_parts_id"]) = part;
  call.reply(Parts, part);
}

void unlockPart(Call& call) {
  Json part = requestedPart(call);
  // Passes only for a part at level 0, so a part can't be unlocked twice. No pieces are needed for
  // it.
  require(increase(part, "level", 1) == 1, "bad_request");
  storePart(call, part);
}

void levelUpPart(Call& call) {
  Json part = requestedPart(call);
  const int level = part["level"].asInt();
  require(level > 0, "engine_core_locked");
  // Pieces are spent, and the price rises by 2 a level: 5 from level 1 to 2, then 7 from 2 to 3.
  require(increase(part, "piece", -(2 * level + 3)) >= 0, "lack_resource");
  storePart(call, part.set("level", level + 1));
}

void buyPieces(Call& call) {
  Json part = requestedPart(call);
  const int count = call.integer("count", 1, MaxAtOnce);
  // The price is read as a 64-bit number, so the product is 64-bit too.
  call.pay("CoreMetal", count * partRow(call, part["engine_core_parts_id"])["piece_cost"].asLong());
  increase(part, "piece", count);
  storePart(call, part);
}

/// Takes the requested charges of "mana" or "metal". Returns their number, times the bonus for an ad.
double takeCharges(Call& call, std::string_view kind) {
  const auto name = [&](std::string_view suffix) { return fmt::format("charge_{}_{}", kind, suffix); };
  const int count = call.integer("count", 1, MaxAtOnce);
  const auto tick = static_cast<int64_t>(rule(call, name("tick")));
  // The moment from which a full stock would have built up. Starting no earlier than this caps the
  // stock, however long the player was away.
  const auto fullSince = call.now() - tick * static_cast<int64_t>(rule(call, name("count")));
  Json& charges = call.state(Charges);
  // Taking charges moves the start forward by their ticks. With a tick of 600, a maximum of 5 and
  // a start 2000 seconds ago, 3 charges are ready: taking 3 leaves 200 seconds towards the next,
  // and taking 4 would put the start in the future and fails.
  const int64_t since = std::max(charges[name("at")].asLong(), fullSince) + count * tick;
  require(since <= call.now(), "lack_resource");
  charges.set(name("at"), since);
  call.send(Charges);
  if (!call.flag("is_adv")) return count;
  call.count("WatchAds");
  call.send("player_adv");
  // The ad multiplies what the charges yield, not how many are used up.
  return count * rule(call, name("adv_multiply"));
}

void chargeMana(Call& call) {
  double charges = takeCharges(call, "mana") * rule(call, "charge_mana_multiply");
  if (call.flag("is_use_metal")) {
    // Metal is paid for the requested count, without the ad's multiplier. takeCharges has already
    // checked the range of that count.
    call.pay("CoreMetal", call.integer("count") * static_cast<int64_t>(rule(call, "charge_mana_metal_cost")));
    charges *= rule(call, "charge_mana_metal_multiply");
  }
  // One charge is worth what the engine earns in charge_mana_reward_time seconds, in whole ticks.
  const double perCharge = engineMana(call, static_cast<int64_t>(rule(call, "charge_mana_reward_time")));
  const double mana = charges * perCharge * (1 + effectSum(call, "IncChargeManaReward"));
  notePayout(call, "mana", mana);
  call.reply("reward_value", bigText(mana));
}

void grantMetal(Call& call, double charges) {
  // Every core with a row counts, whatever its level: 3 rows at player level 7 give 3 x 7 + 100 =
  // 121.
  const int base = call.state(Cores).size() * call.state("player")["level"].asInt() + 100;
  // Rounded down for each charge, before multiplying: 121 with a bonus of 0.1 gives 133, so two
  // charges pay 266.
  const double perCharge = std::floor(base * (1 + effectSum(call, "IncChargeMetalReward")));
  call.grant("CoreMetal", static_cast<int64_t>(charges * perCharge));
  // Counts the requested charges and not the multiplied ones. The count is read from the request
  // again, so a caller must have checked it first.
  call.count("MetalChargeCount", call.integer("count"));
}

void useMetalTickets(Call& call) {
  const int count = call.integer("count", 1, MaxAtOnce);
  // Tickets leave the timed charges untouched and get no bonus for an ad.
  call.pay("ChargeMetalTicket", count);
  grantMetal(call, count);
}

void install(Call& call) {
  call.state(Engine) = Json::object({{"grade", 1}, {"reinforce", 0}});
  // A start of 0 lies far in the past, so takeCharges finds both kinds of charge full on the first
  // day.
  call.state(Charges) =
      Json::object({{"core_metal", 0}, {"charge_metal_ticket", 0}, {"charge_mana_at", 0}, {"charge_metal_at", 0}});
  call.state(Parts) = Json::array();
  setCoreLevel(call, 1, 1);
}

void runIn(Call& call) {
  constexpr int OpenCores = 14;
  // Levels fall by 8 from core to core, from 142 for the first to 38 for the fourteenth. With this
  // formula, opening more than 18 cores would give levels below 1.
  for (int id = 1; id <= OpenCores; ++id) setCoreLevel(call, id, 150 - 8 * id);
  call.state(Engine).set("grade", 5).set("reinforce", 2);
  call.state(Charges).set("core_metal", 50'000).set("charge_metal_ticket", 20);
}

const Feature engines({
    .open = install,
    .veteran = runIn,
    .main = sending({Engine, Charges, Cores, Parts}),
    .routes = {{"engine/page", sending({Engine})},
               {"engine/reinforce", raiseEngine(Step::Reinforce)},
               {"engine/upgrade", raiseEngine(Step::Upgrade)},
               {"engine/passupgrade", raiseEngine(Step::PassUpgrade)},
               {"engine_core/get_core", openCore},
               {"engine_core/level_up", levelUpCore},
               {"engine_core/unlock_parts", unlockPart},
               {"engine_core/level_up_parts", levelUpPart},
               {"engine_core/buy_parts_piece", buyPieces},
               {"engine_core/charge_mana", chargeMana},
               {"engine_core/charge_metal", [](Call& call) { grantMetal(call, takeCharges(call, "metal")); }},
               {"engine_core/use_charge_metal_ticket", useMetalTickets}},
    .goods = {countedIn(Charges, "core_metal", "CoreMetal"),
              countedIn(Charges, "charge_metal_ticket", "ChargeMetalTicket")},
});

}  // namespace
}  // namespace sandbox
