// How the captain grows: levels, grades, awakening, and the presets with their jobs, equipment and traits.

#include <cmath>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Formula.h"
#include "sandbox/features/Captain.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Document = "player_captain";
constexpr auto Presets = "player_captain_preset";
constexpr auto Traits = "player_captain_trait";
constexpr int MaxLevel = 3000;
constexpr int MaxGrade = 5;
constexpr int MaxPresetNameLength = 18;  // never fewer than the client lets through

constexpr std::string_view PartMembers[] = {"", "weapon", "armor", "accessory"};  // by the value of the part

const Json& growthTable(const Call& call, std::string_view list) { return call.table("captain").at(list); }

const Json& growthRow(const Call& call, std::string_view list, std::string_view column, const Json& value) {
  return call.row("captain", list, column, value);
}

Json& captainOf(Call& call) { return call.state(Document); }

/// The captain's record, its battle power and its look brought up to date.
void sendCaptain(Call& call) {
  Json& captain = captainOf(call);
  // The power follows from level, grade and awakening alone, so this must run after they change,
  // not before.
  const double power = barePower(call, captain["level"].asInt(), captain["grade"].asInt(), captain["awake"].asInt());
  captain.set("battle_power", bigText(std::round(power)));
  // The view is copied, edited and put back whole, so that its other members, such as the skin set
  // by changeSkin, survive.
  Json view = captain["captain_view"];
  captain.set("captain_view", view.set("grade", captain["grade"]).set("awake", captain["awake"]));
  call.send(Document);
}

// Finds the preset that the request names and refuses an unknown one. The result refers to the
// stored row, so what callers set through it is kept.
Json& presetOf(Call& call) {
  Json* preset = editRow(call.state(Presets), "preset_id", call.integer("preset_id", 1));
  require(preset, BadRequest);
  return *preset;
}

void levelUp(Call& call) {
  Json& captain = captainOf(call);
  const int level = captain["level"].asInt();
  // The upper bound holds the captain at MaxLevel: from 2990 the amount may be 1 to 10, and at
  // 3000 no amount fits.
  const int amount = call.integer("amount", 1, MaxLevel - level);
  call.pay(magiciteBetween(level, level + amount));
  captain.set("level", level + amount);
  call.reach("CaptainLevel", level + amount);
  sendCaptain(call);
}

void resetLevel(Call& call) {
  Json& captain = captainOf(call);
  const int level = captain["level"].asInt();
  require(level > 1, "level_reset_unable");
  call.pay("Cash", call.table("hero")["hero_const"]["level_reset_cost"].asInt());
  // Gives back what the climb from level 1 costs by the same formula that levelUp charges, so the
  // magicite can be spent again.
  call.grant(magiciteBetween(1, level));
  captain.set("level", 1);
  sendCaptain(call);
}

/// The grade rises only for pure souls; the promotion battles are what pays them.
void promote(Call& call) {
  Json& captain = captainOf(call);
  require(captain["grade"].asInt() < MaxGrade, "already_max_grade");
  // The price stands in the row of the grade being left: going from 3 to 4 reads row 3. It must be
  // read before the increase below.
  call.pay("PureSoul", growthRow(call, "promote_model", "grade", captain["grade"])["pure_soul"].asInt());
  call.reach("CaptainPromoteAchieve", increase(captain, "grade", 1));
  sendRoster(call);
}

void awaken(Call& call) {
  Json& captain = captainOf(call);
  require(captain["grade"].asInt() == MaxGrade, BadRequest);
  const Json& cost = growthRow(call, "awaken_model", "awaken", captain["awake"]);
  // The last row is taken as the highest awakening, so the table has to stay in ascending order.
  const int maxAwaken = growthTable(call, "awaken_model").elements().back()["awaken"].asInt();
  require(captain["awake"].asInt() < maxAwaken, BadRequest);
  const int first = call.integer("hero_id_1", 1);
  const int second = call.integer("hero_id_2", 1);
  // Two different heroes are needed, as each pays the full hero_soul price from its own souls.
  require(first != second, BadRequest);
  for (const int heroId : {first, second}) {
    heroModel(call, heroId);  // refuses a hero that does not exist
    call.pay("HeroSoul", cost["hero_soul"].asInt(), heroId);
  }
  call.pay("PureSoul", cost["pure_soul"].asInt());
  call.pay("AwakenStone", cost["awaken_stone"].asInt());
  call.reach("CaptainAwakenAchieve", increase(captain, "awake", 1));
  const Json& model = growthTable(call, "captain_model").elements().front();
  call.reply("player_carrying_effect", addCarryingEffect(call, model["awaken_effect_1"].asInt()));
  sendRoster(call);
}

// Role and attribute belong to a preset, not to the captain, so each preset can hold its own job.
// The captain must have awakened at least once.
void changeJob(Call& call) {
  require(captainOf(call)["awake"].asInt() > 0, BadRequest);
  const std::string role = call.text("role");
  require(findRow(growthTable(call, "captain_model"), "role", role), BadRequest);
  const std::string attribute = call.oneOf("attribute", {"Normal", "Fire", "Water", "Earth", "Wind"});
  Json& preset = presetOf(call);
  preset.set("role", role).set("attribute", attribute);
  call.reply(Presets, preset);
}

void renamePreset(Call& call) {
  const std::string_view name = text::trim(call.text("preset_name"));
  // Counts characters rather than bytes by skipping UTF-8 continuation bytes, which have the form
  // 10xxxxxx. A name of two Korean syllables takes 6 bytes but counts as 2.
  const auto length = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
  // The byte has to be unsigned here: where char is signed, bytes of non-ASCII letters are
  // negative and would pass for control characters.
  const bool hasControl = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
  require(length > 0 && length <= MaxPresetNameLength && !hasControl, "invalid_name");
  Json& preset = presetOf(call);
  preset.set("name", name);
  call.reply(Presets, preset);
}

void buyPreset(Call& call) {
  Json& captain = captainOf(call);
  const Json& constants = growthTable(call, "const_model");
  require(captain["preset_count"].asInt() < constants["max_preset_count"].asInt(), "max_preset_count");
  call.pay("Cash", constants["buy_preset_cost"].asInt());
  // The new count doubles as the new preset's id: an owner of 2 presets gets id 3. This holds as
  // long as preset_count matches the rows stored.
  const auto presetId = increase(captain, "preset_count", 1);
  const Json preset = makePreset(captain["player_id"].asInt(), static_cast<int>(presetId));
  call.state(Presets).push(preset);
  call.reply(Presets, preset);
  call.send(Document);
}

/// The part of a piece that the captain owns.
std::string_view partOf(Call& call, int equipId) {
  require(findRow(captainOf(call)["equip_list"], "equipment_id", equipId), BadRequest);
  const Json& model = call.row("captain", "captain_equipment_model", "id", equipId);
  const std::string part = model["equip_part"].text();
  for (const std::string_view member : PartMembers) {
    // Compares in lower case, so "Weapon" in the table gives "weapon", which is also the preset's
    // member to write. The empty first entry is no part and is skipped.
    if (!member.empty() && text::lower(part) == member) return member;
  }
  refuse(BadRequest);
}

// Puts the piece in the slot of its part, replacing what was there. It also stays in equip_list,
// so several presets can use the same piece.
void mount(Call& call) {
  const int equipId = call.integer("equip_id", 1);
  const std::string_view part = partOf(call, equipId);
  Json& preset = presetOf(call);
  preset.set(part, equipId);
  call.reply(Presets, preset);
}

void unmount(Call& call) {
  const int equipId = call.integer("equip_id", 1);
  const std::string_view part = partOf(call, equipId);
  Json& preset = presetOf(call);
  // The slot must hold this very piece, so a late request cannot take off another that has since
  // replaced it. A 0 marks the slot as empty.
  require(preset[part] == equipId, BadRequest);
  preset.set(part, 0);
  call.reply(Presets, preset);
}

/// "id_level" pairs separated by blanks. A tier opens once the one below it holds its `next_tier_pure_star`.
void saveTraits(Call& call) {
  const Json& captain = captainOf(call);
  require(captain["awake"].asInt() > 0, BadRequest);
  Json& preset = presetOf(call);
  const int presetId = preset["preset_id"].asInt();
  const auto& tiers = growthTable(call, "trait_tier_model").elements();
  // Stars spent in each tier, with tier 1 at index 0. Nothing is stored until the whole list has
  // passed, so a refusal leaves the old traits in place.
  std::vector<int> stars(tiers.size(), 0);
  Json learned = Json::array();
  for (const auto& pair : text::split(call.text("trait_str"), " ", text::Empty::Skip)) {
    const auto parts = text::splitInts(pair, "_");
    require(parts.size() == 2, BadRequest);
    const Json& model = growthRow(call, "trait_model", "id", parts[0]);
    const auto levels = rowsWhere(growthTable(call, "trait_level_model"), "trait_id", parts[0]);
    // Level 0 takes up a row too, so a trait with 6 rows allows levels 0 to 5.
    require(parts[1] >= 0 && parts[1] < countOf(levels), BadRequest);
    // A trait named twice would leave two rows for one preset.
    require(!findRow(learned, "trait_id", parts[0]), BadRequest);
    stars.at(model["tier"].asInt() - 1) += parts[1];
    learned.push(Json::object({{"preset_id", presetId}, {"trait_id", parts[0]}, {"level", parts[1]}}));
  }
  int total = 0;
  for (size_t tier = 0; tier < stars.size(); ++tier) {
    // Looks only at the tier directly below, not at the sum of all lower ones. If tier 1 asks for
    // 10, then 9 stars there with 1 in tier 2 is refused, and 10 with 1 passes. A tier without
    // stars needs nothing.
    require(stars[tier] == 0 || tier == 0 || stars[tier - 1] >= tiers[tier - 1]["next_tier_pure_star"].asInt(),
            "trait_tier_locked");
    total += stars[tier];
  }
  // Stars are a limit, not a price: nothing is deducted, and other presets are not counted, so
  // each preset can use the full amount.
  require(total <= captain["pure_star"].asInt(), "not_enough_pure_star");

  // One list holds the traits of all presets. This preset's rows are replaced as a whole, so a
  // trait left out of the request is unlearned, while the others' rows are carried over.
  Json::Array kept = filtered(call.state(Traits).elements(),
                              [&](const Json& trait) { return trait["preset_id"].asInt() != presetId; });
  for (const Json& trait : learned.elements()) kept.push_back(trait);
  call.state(Traits) = Json::array(kept);
  preset.set("trait_pure_star", fmt::to_string(fmt::join(stars, " ")));
  call.reply(Presets, preset);
  call.reply(Traits, learned);
}

void changeSkin(Call& call) {
  Json& captain = captainOf(call);
  const int skinId = call.integer("skin_id");
  // Skin 0 needs no ownership; any other must be in the captain's skin_list.
  require(skinId == 0 || listHas(captain, "skin_list", skinId), BadRequest);
  Json view = captain["captain_view"];
  captain.set("captain_view", view.set("set_skin", skinId));
  call.send(Document);
}

const Feature captainGrowth({
    .routes = {{"captain/level_up", levelUp},
               {"captain/reset_level", resetLevel},
               {"captain/captain_promote", promote},
               {"captain/awaken", awaken},
               {"captain/job_change", changeJob},
               {"captain/preset_name_change", renamePreset},
               {"captain/preset_buy", buyPreset},
               {"captain/equip_mount", mount},
               {"captain/equip_unmount", unmount},
               {"captain/trait_save", saveTraits},
               {"captain/change_skin", changeSkin}},
});

}  // namespace
}  // namespace sandbox
