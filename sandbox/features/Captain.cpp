/*
 * Keeps the captain's record: his look, name, tag, equipment and presets. Looks and equipment
 * arrive as goods and are added to the owned lists in "player_captain"; a change of look is then
 * checked against those lists before it is stored. The name and the tag live in the "player" state
 * instead. The first creation and the later changes share the same two steps for name and look,
 * and differ in the payment and counting around them. The builders at the end make the starting
 * record and presets, for new players as well as for veterans.
 */
#include "sandbox/features/Captain.h"

#include <cmath>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Document = "player_captain";
constexpr int NameChangeCost = 100;  // as the setting "name_change_cost" tells the client
// Counted in characters, not in bytes.
constexpr int MaxNameLength = 16;
constexpr int MaxRefine = 5;

/// One kind of the things that a captain's look is made of.
struct LookKind {
  // `target` is the reward type that grants such a thing, `table` and `idColumn` say where its row
  // is found, and `ownedList` is the field of the captain's record with the ids he owns.
  std::string_view target, table, idColumn, ownedList;
};

constexpr LookKind Skins{"CaptainSkin", "captain_skin_model", "id", "skin_list"};
constexpr LookKind Hair{"CaptainHair", "style_hair_model", "id", "hair_list"};
constexpr LookKind Eyes{"CaptainFace", "style_eye_model", "id", "eye_list"};
// Hair and eye colors share one table and one owned list; only the "type" of a row tells them
// apart.
constexpr LookKind Colors{"CaptainColor", "color_model", "color_id", "color_list"};

// The handler holds its own copy of `kind`, whose views point to string literals and so stay valid
// for the whole run.
Goods goodsOf(const LookKind& kind) {
  return {{std::string(kind.target)}, [kind](Call& call, const Reward& reward) {
            listAdd(call.state(Document), kind.ownedList, reward.id);
            call.report(reward, call.row("captain", kind.table, kind.idColumn, reward.id));
          }};
}

/// A piece that the captain has already is refined.
void grantEquipment(Call& call, const Reward& reward) {
  const Json& model = call.row("captain", "captain_equipment_model", "id", reward.id);
  Json& piece = rowFor(call.state(Document).edit("equip_list"), "equipment_id", model["id"]);
  // A new piece has no "refine" yet and counts from -1, so the first copy gives 0 and three copies
  // at once give 2. A piece at 4 that gets 3 more stops at 5; the surplus is dropped.
  call.report(reward, piece.set("refine", std::min<int64_t>(piece["refine"].asInt(-1) + reward.amount, MaxRefine)));
}

void takeLook(Call& call) {
  const std::string gender = call.oneOf("gender", {"Male", "Female"});
  // The option that a field names must be owned, and its row must have `value` in `column`.
  const auto option = [&](std::string_view field, const LookKind& kind, std::string_view column, const Json& value) {
    // Ownership is tested first, so a table row is looked up only for an id that the captain owns.
    // The column test then stops a mismatch, such as an owned eye color sent as "hair_color" or
    // hair made for the other gender.
    const int id = call.integer(field);
    require(listHas(call.state(Document), kind.ownedList, id) &&
                call.row("captain", kind.table, kind.idColumn, id)[column] == value,
            BadRequest);
    return id;
  };
  // The changes go into a copy that is stored only after all four options have passed, so a
  // refusal halfway leaves no mixed look. Fields that aren't set here, such as "set_skin", keep
  // their values.
  Json view = call.state(Document)["captain_view"];
  view.set("gender", gender);
  view.set("hair_idx", option("hair", Hair, "gender", gender));
  view.set("eye_idx", option("eye", Eyes, "gender", gender));
  view.set("hair_color", option("hair_color", Colors, "type", "hair"));
  view.set("eye_color", option("eye_color", Colors, "type", "eye"));
  call.state(Document).set("captain_view", view);
  call.send(Document);
}

void takeName(Call& call) {
  const std::string_view name = text::trim(call.text("name"));
  // In UTF-8 the continuation bytes have the form 10xxxxxx, and the mask leaves them out. The two
  // bytes C3 A9 of "é" thus count as one character.
  const auto length = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
  // The byte is taken as unsigned because a signed char from a multi-byte character would be
  // negative and pass for a control character.
  const bool hasControl = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
  // The name is trimmed before it is measured, so one made of blanks alone has length 0 and is
  // refused.
  require(length > 0 && length <= MaxNameLength && !hasControl, "invalid_name");
  call.state("player").set("name", name);
  call.send("player");
}

void changeLook(Call& call) {
  takeLook(call);
  call.count("CustomizeChange");
}

void changeName(Call& call) {
  call.pay("Cash", NameChangeCost);
  takeName(call);
  call.count("NicknameChange");
}

void changeTag(Call& call) {
  const auto id = call.integer("tag_id");
  // Tag 0 is accepted without a row; any other id must be among the player's own tags.
  require(id == 0 || findRow(call.state("tag"), "tag_id", id), BadRequest);
  call.state("player").set("tag", id);
  call.send("player");
}

void createCaptain(Call& call) {
  // Until the story has begun the player may try again, for the first reply may have been lost.
  require(call.state("player")["name"] == "" || call.state("player_contents")["cutscene_id"] == 0, BadRequest);
  // The first name and look are neither paid for nor counted as changes, unlike those of
  // changeName and changeLook.
  takeName(call);
  takeLook(call);
}

int playerId(Call& call) { return call.state("account")["id"].asInt(); }

/// A veteran has set his captain up three ways, each named for what it is for.
struct VeteranPreset {
  const char* name;
  const char* role;
  const char* attribute;
};
// The position gives the preset id, counted from 1, and the length of the array gives
// "preset_count", so a new entry here needs no other change.
constexpr VeteranPreset VeteranPresets[] = {
    {"Vanguard", "MeleeDealer", "Normal"}, {"Stone wall", "Tanker", "Earth"}, {"Lantern watch", "Supporter", "Fire"}};

void makeVeteran(Call& call) {
  // This replaces the whole record, with an empty "equip_list", so the equipment must be granted
  // after it. Each piece then starts at refine 0.
  call.state(Document) = makeCaptain(call, playerId(call), 400, 5)
                             .set("clear_promote_battle", 8)
                             .set("preset_count", static_cast<int>(std::size(VeteranPresets)));
  for (const int pieceId : {10, 21, 32}) call.grant("CaptainEquipment", 1, pieceId);
  Json presets = Json::array();
  for (int i = 0; i < static_cast<int>(std::size(VeteranPresets)); ++i) {
    const VeteranPreset& kind = VeteranPresets[i];
    presets.push(makePreset(playerId(call), i + 1)
                     .set("name", kind.name)
                     .set("role", kind.role)
                     .set("attribute", kind.attribute));
  }
  call.state("player_captain_preset") = presets;
  // The first preset wears the very pieces granted above; the two sets of ids have to change
  // together.
  editRow(call.state("player_captain_preset"), "preset_id", 1)->set("weapon", 10).set("armor", 21).set("accessory", 32);
}

const Feature captain({
    .order = -60,
    .open =
        [](Call& call) {
          call.state(Document) = makeCaptain(call, playerId(call), 1, 1);
          call.state("player_captain_preset") = Json::array({makePreset(playerId(call))});
          call.state("player_captain_trait") = Json::array();
        },
    .veteran = makeVeteran,
    .main =
        [](Call& call) {
          call.send("player_captain_preset");
          call.send("player_captain_trait");
        },
    .routes = {{"captain/change_custom", changeLook},
               {"captain/change_name", changeName},
               {"captain/change_tag", changeTag},
               {"contents/tutorial_captain_custom", createCaptain}},
    .goods = {goodsOf(Skins), goodsOf(Hair), goodsOf(Eyes), goodsOf(Colors), {{"CaptainEquipment"}, grantEquipment}},
});

}  // namespace

// Grade and awake are written both to the record and to the view inside it, so code that raises
// one of them later has to keep the two places equal. The battle power is worked out from level,
// grade and awake alone and stored as rounded text; equipment has no part in it.
Json makeCaptain(const Call& call, int playerId, int level, int grade, int awake) {
  const Json view = Json::object({{"player_id", playerId},
                                  {"captain_id", 1},
                                  {"gender", "Male"},
                                  {"set_skin", 0},
                                  {"hair_idx", 101},
                                  {"hair_color", 301},
                                  {"eye_idx", 101},
                                  {"eye_color", 401},
                                  {"grade", grade},
                                  {"awake", awake},
                                  {"velkor_id", 1}});
  Json record = Json::object({{"player_id", playerId},
                              {"level", level},
                              {"grade", grade},
                              {"awake", awake},
                              {"battle_power", bigText(std::round(barePower(call, level, grade, awake)))},
                              {"promote_battle_id", 0},
                              {"clear_promote_battle", 0},
                              {"preset_count", 1},
                              {"pure_star", 0},
                              {"captain_view", view},
                              {"equip_list", Json::array()}});
  // Every option marked as not for sale is owned from the start. The look set above skips the
  // ownership check of takeLook, so its ids have to be among these for the player to be able to
  // choose them again.
  for (const LookKind& kind : {Skins, Hair, Eyes, Colors}) {
    for (const Json& row : rowsWhere(call.table("captain").at(kind.table), "is_for_sale", 0))
      listAdd(record, kind.ownedList, row[kind.idColumn].asInt());
  }
  return record;
}

// A preset starts with 0 in its three equipment slots, for nothing worn. Both battle powers are
// big numbers kept as text, like the one in the captain's record, and start at 1.
Json makePreset(int playerId, int presetId) {
  return Json::object({{"player_id", playerId},
                       {"preset_id", presetId},
                       {"name", ""},
                       {"attribute", "Normal"},
                       {"role", "MeleeDealer"},
                       {"weapon", 0},
                       {"armor", 0},
                       {"accessory", 0},
                       {"trait_pure_star", ""},
                       {"battle_power_for_captain", bigText(1)},
                       {"battle_power_for_hero", bigText(1)}});
}

}  // namespace sandbox
