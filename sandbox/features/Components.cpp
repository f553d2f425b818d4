/*
 * Spends a box on each random roll and keeps the results in two lists, one waiting and one fitted.
 * Picking puts a roll in the waiting list or, with autoPick, may sell it on the spot; select and
 * sellAll empty that list again. The metal from sales pays for levelUp, and the workshop's level
 * in turn sets the level of later rolls and the weights of their grades. The bonus document is
 * derived from the fitted list, so whatever changes that list has to call refreshBonus afterwards.
 */
#include <cmath>

#include "sandbox/core/Call.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/Voyage.h"

// The vessel's component workshop: boxes opened into rolls that wait, are fitted one of each kind or sold for metal.
namespace sandbox {
namespace {

constexpr auto Workshop = "player_velkor_component";
constexpr auto Fitted = "velkor_component";
constexpr auto Waiting = "velkor_component_temp";
constexpr auto Bonus = "velkor_component_feature_data";
constexpr auto BadRequest = "bad_request";
// Models and components number their abilities from 1 to this, as in "ability_type_1" and
// "ability_value_1".
constexpr int Abilities = 3;

const Json& tables(Call& call) { return call.table("velkor_component"); }

// A workshop without a stored level counts as level 1.
int workshopLevel(Call& call) { return call.state(Workshop)["level"].asInt(1); }

/// A grade by the weights of the workshop's level.
int drawGrade(Call& call) {
  const Json::Array rows = rowsWhere(tables(call).at("grade_model"), "level", workshopLevel(call));
  require(!rows.empty(), BadRequest);
  return drawRow(rows, "prob", call.random())["grade"].asInt();
}

/// A model of a kind whose content is open.
Json drawModel(Call& call) {
  Json::Array open;
  for (const Json& model : tables(call).at("model")) {
    // Closed types are left out before the draw, so their weight falls away and the open models
    // share the whole chance.
    if (isContentOpen(call, "VelkorComponent" + model["type"].text())) open.push_back(model);
  }
  require(!open.empty(), "contents_not_open");
  return drawRow(open, "prob", call.random());
}

// Grade outweighs level: grade 3 at level 5 gives 9000 + 500 = 9500, while grade 4 at level 1
// gives 16100. The LL constants make the arithmetic 64-bit.
int64_t battlePower(int grade, int level) { return 1000LL * grade * grade + 100LL * level; }

/// As the client reckons it: grade ^ 2.2 x level + 100, raised by the metal bonus.
int64_t sellMetal(Call& call, const Json& component) {
  const float base =
      std::pow(static_cast<float>(component["grade"].asInt()), 2.2f) * static_cast<float>(component["level"].asInt()) +
      100;
  // Rounded down once, after the bonus. Grade 1 at level 7 gives 107; a factor of 1.1 makes that
  // 117.7, which pays 117.
  return static_cast<int64_t>(std::floor(base * featureFactor(call, "IncMetalEarn")));
}

// Builds a component without putting it in any list; the caller decides whether it waits or is
// sold.
Json roll(Call& call) {
  const Json model = drawModel(call);
  const int grade = drawGrade(call);
  const int level = workshopLevel(call);
  // The counter lives in the workshop's document, so ids go on rising across calls, and select can
  // tell apart two waiting rolls of the same model.
  Json component = Json::object({{"id", increase(call.state(Workshop), "next_roll_id", 1)},
                                 {"type", model["type"]},
                                 {"velkor_component_id", model["id"]},
                                 {"grade", grade},
                                 {"level", level},
                                 {"battle_power", battlePower(grade, level)},
                                 {"sub_stat_type", model["sub_stat_type"]},
                                 {"sub_stat_value", model["sub_stat_value"].asDouble() * grade}});
  for (int n = 1; n <= Abilities; ++n) {
    const std::string type = fmt::format("ability_type_{}", n), value = fmt::format("ability_value_{}", n);
    // A model may have fewer abilities than the maximum; the component then lacks those members,
    // and refreshBonus reads them as 0.
    if (!model[type]) continue;
    // At grade 4, a base of 1.05 becomes 1 + 0.05 x 4 = 1.2, and a base of 0.02 becomes 0.08.
    const double base = model[value].asDouble();
    // A factor above 1 grows by its excess; a share grows whole.
    component.set(type, model[type]).set(value, base > 1 ? 1 + (base - 1) * grade : base * grade);
  }
  return component;
}

void takeBox(Call& call) {
  // Checked before paying, so that an empty stock is answered with its own error code.
  require(call.state(Workshop)["box"].asInt(0) > 0, "lack_velkor_component_box");
  call.pay("ComponentBox", 1);
}

/// The fitted components' features, multiplied together.
void refreshBonus(Call& call) {
  // Built from nothing each time, so the share of a component that has been replaced disappears.
  Json bonus = Json::object();
  for (const Json& component : call.state(Fitted)) {
    for (int n = 1; n <= Abilities; ++n) {
      const std::string type = component[fmt::format("ability_type_{}", n)].text("");
      const double value = component[fmt::format("ability_value_{}", n)].asDouble(0);
      // Only factors above 1 enter the product; smaller values and missing abilities are passed
      // over. Two components with 1.2 and 1.1 of the same type give 1.32.
      if (value > 1) bonus.set(type, bonus[type].asDouble(1) * value);
    }
  }
  call.state(Bonus) = bonus;
}

void pick(Call& call) {
  takeBox(call);
  const Json component = roll(call);
  call.state(Waiting).push(component);
  call.reply(Waiting, component);
  call.send(Workshop);
}

/// Opens one box. A roll below the chosen grade, and not stronger than the one fitted when that is asked for, is sold
/// at once; any other waits.
void autoPick(Call& call) {
  takeBox(call);
  const Json component = roll(call);
  const Json* fitted = findRow(call.state(Fitted), "type", component["type"]);
  // With nothing of that type fitted the comparison is against 0, so any roll then counts as
  // stronger, provided the request sets the flag.
  const bool isStronger = call.flag("is_battle_power") &&
                          component["battle_power"].asLong() > (fitted ? (*fitted)["battle_power"].asLong() : 0);
  // Holds the roll if it waits and stays empty if it was sold, which is how the reply tells the
  // two apart.
  Json kept = Json::array();
  if (component["grade"].asInt() >= call.integer("grade", 1) || isStronger) {
    call.state(Waiting).push(component);
    kept.push(component);
  } else {
    call.grant("VelkorComponentMetal", sellMetal(call, component));
  }
  call.reply(Waiting, kept);
  call.send(Workshop);
}

void select(Call& call) {
  const int64_t id = call.integer("component_id", 1);
  Json& waiting = call.state(Waiting);
  const Json* found = findRow(waiting, "id", id);
  require(found != nullptr, BadRequest);
  // Copied, because `found` points into the list that is replaced below.
  const Json component = *found;
  Json::Array rest;
  for (const Json& other : waiting) {
    if (other["id"].asLong() != id) rest.push_back(other);
  }
  waiting = Json::array(rest);
  if (call.flag("is_select_temp")) {
    // Takes the place of the fitted component of the same type, for which no metal is paid.
    rowFor(call.state(Fitted), "type", component["type"]) = component;
    refreshBonus(call);
    call.reach("VelkorComponentBest", component["grade"].asInt());
    call.reply(Fitted, component);
    call.send(Bonus);
  } else {
    call.grant("VelkorComponentMetal", sellMetal(call, component));
  }
}

void sellAll(Call& call) {
  int64_t metal = 0;
  // Each component is rounded down on its own, as in a single sale: two worth 117.7 pay 234, not
  // 235.
  for (const Json& component : call.state(Waiting)) metal += sellMetal(call, component);
  require(call.state(Waiting).size() > 0, "no_temp_component");
  call.state(Waiting) = Json::array();
  call.grant("VelkorComponentMetal", metal);
}

void levelUp(Call& call) {
  const int level = workshopLevel(call);
  // The next level must have a row, while the price is read from the current one. The last row
  // therefore marks the highest level, and its own price is not charged.
  require(findRow(tables(call).at("level_model"), "level", level + 1), "max_level");
  call.pay("VelkorComponentMetal",
           call.row("velkor_component", "level_model", "level", level)["level_up_metal"].asInt());
  call.state(Workshop).set("level", level + 1);
  call.send(Workshop);
}

const Feature components({
    .order = 10,  // after the vessel, which starts the workshop's document
    .open =
        [](Call& call) {
          call.state(Fitted) = Json::array();
          call.state(Waiting) = Json::array();
          call.state(Bonus) = Json::object();
        },
    .veteran =
        [](Call& call) {
          call.grant("ComponentBox", 20);
          call.grant("VelkorComponentMetal", 3000);
        },
    .main =
        [](Call& call) {
          call.send(Fitted);
          call.send(Waiting);
          call.send(Bonus);
        },
    .routes = {{"velkor_component/pick", pick},
               {"velkor_component/auto_pick", autoPick},
               {"velkor_component/select", select},
               {"velkor_component/sell_component_temp", sellAll},
               {"velkor_component/level_up", levelUp}},
});

}  // namespace
}  // namespace sandbox
