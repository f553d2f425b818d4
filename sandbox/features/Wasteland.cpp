/*
 * Runs the wasteland mode: a finished battle updates the best run and pays for the levels reached,
 * and the Core it pays buys upgrades of Velkor parts. The record under player_wasteland ties the
 * battle together: start hands it to beginBattle, and end hands it to endBattle, then compares the
 * level with the best one and with what was paid today. The parts and their bonus are separate
 * state, and the bonus is rebuilt from the parts after each upgrade attempt.
 */
#include <cmath>

#include "sandbox/core/Formula.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr auto Wasteland = "player_wasteland";
constexpr auto BestRun = "player_wasteland_party";
constexpr int MaxLevel = 5000;

/// The week's board, for the page and for the rankings.
void sendBoard(Call& call) {
  const Json& record = call.state(Wasteland);
  const Json own = playerCard(call).set("week_level", record["wasteland_level"]).set("week_damage", record["damage"]);
  sendRanking(call, "wasteland", "week_level", own, [](Json& card, int rival) {
    // Rivals follow a fixed curve: rival 5 stands at level 50 with about 1.17e11 damage.
    const int level = 5 + 9 * rival;
    card.set("week_level", level).set("week_damage", bigText(1e9 * std::pow(1.1, level)));
  });
}

void showPage(Call& call) {
  sendBoard(call);
  call.send(Wasteland);
}

void start(Call& call) {
  call.reply("wasteland_battle_id", beginBattle(call, call.state(Wasteland)));
  call.count("WastelandBattle");
  call.send(Wasteland);
}

void recordRun(Call& call, int level) {
  double total = call.number("captain_damage");
  Json run = viewOf(ownParty(call, "Wasteland"), call.state("hero"));
  run.set("wasteland_level", level).set("captain_damage", bigText(total));
  run.set("best_damage_hero_id", call.integer("best_damage_hero_id"))
      .set("best_damage", bigText(call.number("best_damage")));
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const double damage = call.number(fmt::format("damage_{}", slot));
    run.edit(fmt::format("hero_{}", slot)).set("damage", bigText(damage));
    total += damage;
  }
  require(std::isfinite(total), "bad_request");  // damages that no number holds in all
  // Written only after the total has passed the check, so a refused report does not replace the
  // best run here: two damages of 1e308 already add up to infinity.
  call.state(BestRun) = run;
  call.state(Wasteland).set("wasteland_level", level).set("damage", bigText(total));
}

/// Entry is free, and each level pays once a day.
void end(Call& call) {
  Json& record = call.state(Wasteland);
  endBattle(call, record);
  const int level = call.integer("level", 0, MaxLevel);
  // A tie with the best level replaces the earlier run too, whatever the damage of either.
  if (level >= record["wasteland_level"].asInt()) recordRun(call, level);
  // Pays only the levels above the highest one paid today: with 40 paid, reaching 55 pays 15
  // levels and reaching 30 pays none.
  if (const int unpaid = level - record["paid_level"].asInt(); unpaid > 0) {
    record.set("paid_level", level);
    const Json& table = call.table("wasteland");
    call.grant("Core", unpaid * table["core_per_level"].asLong());
    call.grant("Essence", unpaid * table["essence_per_level"].asLong());
    call.grant({.target = "Magicite", .bigAmount = unpaid * table["magicite_per_level"].asDouble()});
  }
  call.send(Wasteland);
  call.send(BestRun);
}

constexpr auto Parts = "velkor_parts";
constexpr auto PartsBonus = "velkor_parts_feature_data";

/// The player's record of a part, made at level 0 when he has none.
Json& ownPart(Call& call, int id) {
  for (Json& part : call.state(Parts).editElements()) {
    if (part["velkor_parts_id"].asInt() == id) return part;
  }
  return call.state(Parts).push(Json::object({{"velkor_parts_id", id}, {"level", 0}})).editElements().back();
}

/// The parts that raise a feature rather than a stat are the account's bonus source for it.
void rebuildPartsBonus(Call& call) {
  // Built anew rather than adjusted, so a part that has dropped to level 0 loses its bonus.
  Json bonus = Json::object({{"type", "VelkorParts"}});
  for (const Json& part : call.state(Parts)) {
    const Json& row = call.row("wasteland", "parts_model", "id", part["velkor_parts_id"]);
    if (row["feature_type"].text() == "NONE" || part["level"].asInt() == 0) continue;
    const Json levels = Json::array(
        rowsWhere(call.table("wasteland")["parts_level_model"], "velkor_parts_id", part["velkor_parts_id"]));
    const Json* level = findRow(levels, "level", part["level"]);
    if (level) bonus.set(row["feature_type"].text(), (*level)["stat_value"].asDouble());
  }
  call.state(PartsBonus) = bonus;
}

/// Each attempt costs its cores and may raise, keep or lower the level, as the row's weights say.
void upgradePart(Call& call) {
  const Json& row = call.row("wasteland", "parts_model", "id", call.integer("velkor_parts_id"));
  const int id = row["id"].asInt();
  const Json levels = Json::array(rowsWhere(call.table("wasteland")["parts_level_model"], "velkor_parts_id", id));
  Json& part = ownPart(call, id);
  const int level = part["level"].asInt();
  // The player's level matters only while the part is at 0, which includes a part that has fallen
  // back there.
  require(level > 0 || call.state("player")["level"].asInt() >= row["unlock_level"].asInt(), "velkor_parts_lock");
  require(findRow(levels, "level", level + 1), "velkor_parts_max_level");
  // This row prices the attempt and weighs its outcomes, so the table needs one for level 0 as
  // well.
  const Json& current = *findRow(levels, "level", level);
  // Paid after the checks and before the draw, so the cost is the same whatever comes of it.
  call.pay("Core", current["core_cost"].asInt());

  const Json outcomes =
      Json::array({Json::object({{"step", -current["down_level"].asInt()}, {"w", current["down_weight"]}}),
                   Json::object({{"step", 0}, {"w", current["keep_weight"]}}),
                   Json::object({{"step", 1}, {"w", current["up_weight"]}})});
  const int step = drawRow(outcomes.elements(), "w", call.random())["step"].asInt();
  // A drop stops at 0: a part at level 1 that loses 2 ends at 0, not -1.
  part.set("level", std::max(0, level + step));
  if (level == 0 && step > 0) call.count("VelkorPartsUnlock");
  call.reply(Parts, part);
  rebuildPartsBonus(call);
  call.send(PartsBonus);
}

const Feature wasteland({
    .open =
        [](Call& call) {
          call.state(Wasteland) = Json::object({{"wasteland_level", 0}, {"damage", bigText(0)}});
          call.state(Parts) = Json::array();
          call.state(PartsBonus) = Json::object({{"type", "VelkorParts"}});
        },
    .newDay =
        [](Call& call) {
          // The best level stays and only the paid one goes back to 0, so the next day's climb
          // pays from the first level again.
          call.state(Wasteland).set("paid_level", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
        },
    .main = sending({Wasteland, BestRun, Parts, PartsBonus}),
    .routes = {{"wasteland/page", showPage},
               {"ranking/ranking_wasteland", sendBoard},
               {"wasteland/battle_start", start},
               {"wasteland/battle_end", end},
               {"wasteland/upgrade_velkor_parts", upgradePart}},
});

}  // namespace
}  // namespace sandbox
