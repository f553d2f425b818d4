// Boxes open as they are granted: a random one by its weights, a pick box by the request's "pick_id".

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Equipment.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";

/// What one box yields, given the rows of its table that bear its id.
using Opener = Reward (*)(Call&, const Json::Array& rows);

// The start of the target's name selects the table, and `list` the list inside it. The returned
// handler keeps copies of what it needs, since it runs long after this function has returned.
// Boxes in one reward are opened one by one: three random boxes make three separate draws, while
// three pick boxes all read the same "pick_id" and yield the same thing.
Goods box(std::string target, std::string list, Opener open) {
  const auto table = target.starts_with("Pick") ? "pick_item" : "random_item";
  return {{std::move(target)}, [=](Call& call, const Reward& boxes) {
            const auto rows = rowsWhere(call.table(table).at(list), "id", boxes.id);
            // An id without rows is refused here, which is why the openers may use the first row
            // without a check.
            require(!rows.empty(), BadRequest);
            for (int i = 0; i < boxes.amount; ++i) call.grant(open(call, rows));
          }};
}

// The equipment id is split into its last digit and the rest, so 123 is passed on as 12 and 3.
// `quality` can be any row with the columns "tier" and "rarity"; the rarity is passed as its
// position in Rarities.
Reward piece(const Json& equipmentId, const Json& quality) {
  const int id = equipmentId.asInt();
  return {"Equipment", 1,
          equipmentRewardId(id / 10, id % 10, quality["tier"].asInt(), indexOf(Rarities, quality["rarity"].text()))};
}

// Pick boxes.

Json picked(const Call& call, const Json::Array& rows, std::string_view column) {
  // `rows` holds only what this box offers, so a pick from outside the box finds no match and is
  // refused.
  const auto matches = rowsWhere(Json::array(rows), column, call.integer("pick_id"));
  require(!matches.empty(), BadRequest);
  return matches.front();
}

// The request may name any hero, so the condition row must allow both its attribute and its grade.
// An attribute "Fire" with base grade 3 needs "is_fire" and "is_grade3"; a column that is absent
// counts as not allowed.
int pickedHero(const Call& call, const Json& condition) {
  const Json& hero = heroModel(call, call.integer("pick_id"));
  require(condition["is_" + text::lower(hero["attribute"].text())].asBool(false) &&
              condition["is_grade" + hero["base_grade"].text()].asBool(false),
          BadRequest);
  return hero["id"].asInt();
}

// Here each row is one choice. The openers named OfKind instead read the first row alone, as a
// condition on what may come out.
Reward pickHero(Call& call, const Json::Array& rows) {
  return {"Hero", 1, picked(call, rows, "hero_id")["hero_id"].asInt()};
}

Reward pickHeroOfKind(Call& call, const Json::Array& rows) { return {"Hero", 1, pickedHero(call, rows.front())}; }

Reward pickSouls(Call& call, const Json::Array& rows) {
  const Json row = picked(call, rows, "hero_id");
  return {"HeroSoul", row["soul_count"].asInt(), row["hero_id"].asInt()};
}

// The number of souls comes from the condition row, and only the hero from the request.
Reward pickSoulsOfKind(Call& call, const Json::Array& rows) {
  return {"HeroSoul", rows.front()["soul_count"].asInt(), pickedHero(call, rows.front())};
}

Reward pickPiece(Call& call, const Json::Array& rows) {
  const Json row = picked(call, rows, "pick_id");
  return piece(row["equipment_id"], row);
}

Reward pickPieceOfKind(Call& call, const Json::Array& rows) {
  const Json& model = call.row("equipment", "equipment_model", "id", call.integer("pick_id"));
  // The part of the chosen model must be switched on in the condition: for a part "Weapon" the
  // column is "is_weapon_active". Tier and rarity are then taken from the condition, not from the
  // player.
  require(rows.front()[fmt::format("is_{}_active", text::lower(model["equip_part"].text()))].asBool(), BadRequest);
  return piece(model["id"], rows.front());
}

Reward pickFamiliarSouls(Call& call, const Json::Array& rows) {
  const Json row = picked(call, rows, "familiar_id");
  return {"FamiliarSoul", row["soul_count"].asInt(), row["familiar_id"].asInt()};
}

// Random boxes.

/// One of the values in a column of `rows`. The condition weighs "Rare" as "rare_weight", and with the prefix "tier"
/// 2 as "tier2_weight".
Json drawValue(Call& call, const Json& condition, const Json::Array& rows, std::string_view column,
               std::string_view prefix = "") {
  // Each distinct value becomes one choice, however many rows bear it. With thirty rows of grade 1
  // and five of grade 3 there are two choices, weighed by "grade1_weight" and "grade3_weight"
  // alone. A weight that is absent counts as 0.
  Json choices;
  for (const Json& row : rows) {
    const Json weight = condition[fmt::format("{}{}_weight", prefix, text::lower(row[column].text()))];
    rowFor(choices, "value", row[column]).set("weight", weight.asDouble(0));
  }
  return drawRow(choices.elements(), "weight", call.random())["value"];
}

/// The rows that have one value, so drawn.
Json::Array narrowed(Call& call, const Json& condition, const Json::Array& rows, std::string_view column,
                     std::string_view prefix = "") {
  return rowsWhere(Json::array(rows), column, drawValue(call, condition, rows, column, prefix));
}

Reward drawHero(Call& call, const Json::Array& rows) {
  return {"Hero", 1, drawRow(rows, "weight", call.random())["hero_id"].asInt()};
}

Reward drawHeroOfKind(Call& call, const Json::Array& rows) {
  // The grade is drawn first and the attribute only among heroes of that grade, so the two draws
  // can't end in a combination that no hero has. The last pick among the remaining heroes uses no
  // weights.
  auto heroes = narrowed(call, rows.front(), call.table("hero").at("hero_model").elements(), "base_grade", "grade");
  heroes = narrowed(call, rows.front(), heroes, "attribute");
  return {"Hero", 1, call.random().pick(heroes)["id"].asInt()};
}

// The drawn row names its own reward type, so this box can yield any goods that the table lists.
Reward drawResource(Call& call, const Json::Array& rows) {
  const Json& row = drawRow(rows, "weight", call.random());
  return {row["reward_type"].text(), row["reward_amount"].asLong(), row["reward_id"].asInt()};
}

Reward drawPiece(Call& call, const Json::Array& rows) {
  const Json& row = drawRow(rows, "weight", call.random());
  return piece(row["equipment_id"], row);
}

Reward drawPieceOfKind(Call& call, const Json::Array& rows) {
  const Json& table = call.table("equipment");
  // The part decides which model comes out and is drawn apart from the quality, which comes from
  // another list.
  const auto models = narrowed(call, rows.front(), table.at("equipment_model").elements(), "equip_part");
  const auto ofTier = narrowed(call, rows.front(), table.at("equipment_data_model").elements(), "tier", "tier");
  // Rows left after both draws share tier and rarity, the only columns that piece reads from them,
  // so the first serves as well as any other.
  const auto quality = narrowed(call, rows.front(), ofTier, "rarity").front();
  return piece(call.random().pick(models)["id"], quality);
}

Reward drawFamiliarOfKind(Call& call, const Json::Array& rows) {
  const auto& models = call.table("familiar").at("familiar_model").elements();
  const auto familiars = narrowed(call, rows.front(), models, "grade", "grade");
  // Familiars are identified by "idx", not by "id" as heroes are.
  return {"Familiar", 1, call.random().pick(familiars)["idx"].asInt()};
}

const Feature boxes({
    .goods = {box("PickHero", "hero", pickHero), box("PickHeroCondition", "hero_condition", pickHeroOfKind),
              box("PickSoul", "soul", pickSouls), box("PickSoulCondition", "soul_condition", pickSoulsOfKind),
              box("PickEquipment", "equip", pickPiece),
              box("PickEquipmentCondition", "equip_condition", pickPieceOfKind),
              box("PickFamiliarSoul", "familiar_soul", pickFamiliarSouls), box("RandomHero", "hero", drawHero),
              box("RandomHeroCondition", "hero_condition", drawHeroOfKind),
              box("RandomResource", "resource", drawResource), box("RandomEquipment", "equip", drawPiece),
              box("RandomEquipmentCondition", "equip_condition", drawPieceOfKind),
              box("RandomFamiliarCondition", "familiar_condition", drawFamiliarOfKind)},
});

}  // namespace
}  // namespace sandbox
