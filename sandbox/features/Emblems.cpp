/*
 * Lets a hero's souls be turned into an emblem, which is then reinforced with materials and given
 * crests. Crafting has a handler of its own because no emblem exists yet. The other changes are
 * plain functions wrapped by onEmblem, which finds the emblem, runs the change and replies with
 * both emblem and hero. The rules for slots and presets come from the shared Crests code, while
 * the prices are read from the emblem tables.
 */
#include <span>

#include "sandbox/core/Call.h"
#include "sandbox/features/Crests.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/Parties.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Document = "player_emblem";
constexpr Crests crests{"crest_id", "unlock_preset_id", 4};

int constant(const Call& call, std::string_view name) { return call.table("emblem")["const_model"][name].asInt(); }

void sendEmblem(Call& call, const Json& emblem) {
  call.reply(Document, emblem);
  sendHero(call, emblem["hero_id"].asInt());
}

/// A handler that changes the emblem of the hero that the request names.
Handler onEmblem(void (*change)(Call&, Json& emblem)) {
  return [change](Call& call) {
    // The change works on the stored emblem itself and not on a copy, so it must not add or remove
    // emblems while it holds the reference.
    Json* emblem = editRow(call.state(Document), "hero_id", call.integer("hero_id"));
    require(emblem, BadRequest);
    change(call, *emblem);
    sendEmblem(call, *emblem);
  };
}

Json& addEmblem(Call& call, int heroId) {
  Json& emblem = rowFor(call.state(Document), "hero_id", heroId);
  // Sets the crest members as well, which rollCrests and setLock expect to find.
  crests.open(emblem.set("reinforce", 0));
  return emblem;
}

void craft(Call& call) {
  const int heroId = ownedHero(call, call.integer("hero_id"))["hero_id"].asInt();
  // A hero can have one emblem only.
  require(!findRow(call.state(Document), "hero_id", heroId), BadRequest);
  // Passing the hero's id makes the price that hero's own souls.
  call.pay("HeroSoul", constant(call, "craft_soul"), heroId);
  call.count("EmblemCount");
  sendEmblem(call, addEmblem(call, heroId));
}

void reinforce(Call& call, Json& emblem) {
  const int heroId = emblem["hero_id"].asInt();
  const Json& model = call.row("emblem", "model", "attribute", heroModel(call, heroId)["attribute"]);
  // Read before the level rises: the step from 2 to 3 is priced by row 2. The check below needs
  // row 3 to exist, so the last row ends the reinforcing.
  const Json& cost = call.row("emblem", "reinforce", "reinforce", emblem["reinforce"]);
  require(findRow(call.table("emblem").at("reinforce"), "reinforce", increase(emblem, "reinforce", 1)), BadRequest);
  call.pay("HeroSoul", cost["cost_soul"].asInt(), heroId);
  call.pay(model["reinforce_main_material"].text(), cost["cost_main_material"].asInt());
  call.pay(model["reinforce_sub_material"].text(), cost["cost_sub_material"].asInt());
  call.count("EmblemReinforce");
}

void rollCrests(Call& call, Json& emblem) {
  crests.roll(call, emblem, constant(call, "max_crest_count"), call.table("emblem").at("crest_prob").elements());
  // Priced by the number of locked slots. A roll changes no locks, so counting them afterwards
  // gives the same number as before it.
  call.pay("EquipmentOrb", constant(call, fmt::format("crest_cost_lock_{}", crests.lockCount(emblem))));
}

void setLock(Call& call, Json& emblem) {
  // The request counts slots from 0 and Crests from 1: an idx of 0 means slot 1, and 3 means slot
  // 4.
  crests.setLock(call, emblem, call.integer("idx", 0, crests.slotCount - 1) + 1);
}
void changePreset(Call& call, Json& emblem) { crests.changePreset(call, emblem); }
void unlockPreset(Call& call, Json& emblem) { crests.unlockPreset(call, emblem, constant(call, "unlock_preset_cost")); }

/// The party's last knight has an emblem, and the one before is awakened far enough to craft one.
void makeVeteran(Call& call) {
  // Awakened as an awakening does it, so that their crew bonuses count.
  for (const int heroId : std::span(VeteranParty).last(2)) {
    while (ownedHero(call, heroId)["awake"].asInt() < 5) raiseAwakening(call, ownedHero(call, heroId));
  }
  // Added directly and not through craft, so it costs no souls and doesn't raise "EmblemCount".
  addEmblem(call, VeteranParty.back());
}

const Feature emblems({
    .open = [](Call& call) { call.state(Document) = Json::array(); },
    .veteran = makeVeteran,
    .main = [](Call& call) { call.send(Document); },
    .routes = {{"emblem/craft", craft},
               {"emblem/reinforce", onEmblem(reinforce)},
               {"emblem/crest", onEmblem(rollCrests)},
               {"emblem/set_crest_lock", onEmblem(setLock)},
               {"emblem/change_preset", onEmblem(changePreset)},
               {"emblem/unlock_preset", onEmblem(unlockPreset)}},
});

}  // namespace
}  // namespace sandbox
