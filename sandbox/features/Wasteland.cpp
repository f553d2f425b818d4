#include <cmath>

#include "sandbox/core/Formula.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr auto Wasteland = "player_wasteland";
constexpr auto BestRun = "player_wasteland_party";
constexpr int MaxLevel = 5000;

void showPage(Call& call) {
  const Json& record = call.state(Wasteland);
  const Json own = playerCard(call).set("week_level", record["wasteland_level"]).set("week_damage", record["damage"]);
  sendRanking(call, "wasteland", "week_level", own, [](Json& card, int rival) {
    const int level = 5 + 9 * rival;
    card.set("week_level", level).set("week_damage", bigText(1e9 * std::pow(1.1, level)));
  });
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
  call.state(BestRun) = run;
  call.state(Wasteland).set("wasteland_level", level).set("damage", bigText(total));
}

/// Entry is free, and each level pays once a day.
void end(Call& call) {
  Json& record = call.state(Wasteland);
  endBattle(call, record);
  const int level = call.integer("level", 0, MaxLevel);
  if (level >= record["wasteland_level"].asInt()) recordRun(call, level);
  if (const int unpaid = level - record["paid_level"].asInt(); unpaid > 0) {
    record.set("paid_level", level);
    call.grant("Core", unpaid * call.table("wasteland")["core_per_level"].asLong());
  }
  call.send(Wasteland);
  call.send(BestRun);
}

const Feature wasteland({
    .open = [](Call& call) { call.state(Wasteland) = Json::object({{"wasteland_level", 0}, {"damage", bigText(0)}}); },
    .newDay =
        [](Call& call) {
          call.state(Wasteland).set("paid_level", 0).set("refresh_at", call.dayStart() + SecondsPerDay);
        },
    .main = sending({Wasteland, BestRun}),
    .routes = {{"wasteland/page", showPage}, {"wasteland/battle_start", start}, {"wasteland/battle_end", end}},
});

}  // namespace
}  // namespace sandbox
