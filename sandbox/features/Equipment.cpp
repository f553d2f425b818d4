/*
 * Keeps the player's equipment as rows of one state document, and serves the requests that wear,
 * reinforce and reroll it. A piece is known by its equipment id, tier and rarity, and `grantPiece`
 * stores such a key once, paying orbs for a repeat. Handlers wrapped by `onPiece` get the stored
 * row itself, so what they change is kept and then sent back with its hero. Limits and prices are
 * read from the "equipment" tables through `rowOf`. `equipmentFactor` turns the same rows into
 * battle power, counting just the worn ones.
 */
#include "sandbox/features/Equipment.h"

#include <array>

#include "base/Containers.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Collections.h"
#include "sandbox/features/Crests.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/Parties.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Document = "player_equipment";
constexpr Crests crests{"crest_value_prob_id", "unlock_preset_id_list", 5};

// An equipment id is the hero's id times ten plus the part, so 121 is part 1 of hero 12.
int heroOf(const Json& piece) { return piece["equipment_id"].asInt() / 10; }
// Tier outweighs rarity: tier 3 Epic ranks 32, tier 2 Legendary 23. The order of `Rarities` is
// therefore part of the ranking, while the reinforce level has no say in it.
int rankOf(const Json& piece) { return piece["tier"].asInt() * 10 + indexOf(Rarities, piece["rarity"].text()); }

/// The row of a list that is for the piece's tier and rarity and, where the list has levels, its reinforce level.
Json rowOf(const Call& call, std::string_view list, const Json& piece) {
  const Json row = firstWhere(call.table("equipment").at(list).elements(), [&](const Json& candidate) {
    // A list without a `reinforce` column matches on tier and rarity alone, which lets
    // `grantPiece` look up a bare key that has no level yet.
    return candidate["tier"] == piece["tier"] && candidate["rarity"] == piece["rarity"] &&
           (!candidate.has("reinforce") || candidate["reinforce"] == piece["reinforce"]);
  });
  require(row.isObject(), BadRequest);
  return row;
}

/// The player's pieces of one hero and part.
std::vector<Json*> piecesOf(Call& call, const Json& equipmentId) {
  // These point into the player's document, so a change made through them changes the stored
  // piece.
  std::vector<Json*> pieces;
  for (Json& piece : call.state(Document).editElements()) {
    if (piece["equipment_id"] == equipmentId) pieces.push_back(&piece);
  }
  return pieces;
}

// Null when the player holds no such piece: `onPiece` then refuses the request, while `grantPiece`
// takes the piece as new.
Json* findPiece(Call& call, const Json& key) {
  return firstWhere(piecesOf(call, key["equipment_id"]), [&](const Json* piece) {
    return piece->at("tier") == key["tier"] && piece->at("rarity") == key["rarity"];
  });
}

Json pieceKey(int equipmentId, int tier, std::string_view rarity) {
  return Json::object({{"equipment_id", equipmentId}, {"tier", tier}, {"rarity", rarity}});
}

/// A handler that changes the piece that the request names, and replies with it and its hero.
Handler onPiece(void (*change)(Call&, Json& piece)) {
  return [change](Call& call) {
    Json* piece = findPiece(call, pieceKey(call.integer("equipment_id"), call.integer("tier"), call.text("rarity")));
    require(piece, BadRequest);
    // The change comes before the replies, so that the client receives the piece and the hero as
    // they are after it.
    change(call, *piece);
    call.reply(Document, *piece);
    sendHero(call, heroOf(*piece));
  };
}

/// Returns the piece that had to come off, if any.
Json wear(Call& call, Json& piece) {
  ownedHero(call, heroOf(piece));
  Json before;
  for (Json* other : piecesOf(call, piece["equipment_id"])) {
    // Pieces are told apart by address, so `piece` has to be the stored row: with a copy, its own
    // original would count as another piece and come off. If the piece was worn already and no
    // other was, `before` stays empty.
    if (other != &piece && other->at("is_equip").asBool()) before = other->set("is_equip", false);
  }
  piece.set("is_equip", true);
  call.count("EquipmentEquipCount");
  return before;
}

/// Returns the pieces that changed.
Json wearBest(Call& call, int heroId) {
  Json changed = Json::array();
  for (const int part : {1, 2, 3}) {
    const auto pieces = piecesOf(call, heroId * 10 + part);
    if (pieces.empty()) continue;
    Json& best = *std::ranges::max(pieces, {}, [](const Json* piece) { return rankOf(*piece); });
    // A part whose best piece is worn already adds nothing, so an empty `changed` means that the
    // hero had nothing to gain, and `autoMount` replies with a false result.
    if (best["is_equip"].asBool()) continue;
    if (const Json before = wear(call, best)) changed.push(before);
    changed.push(best);
  }
  return changed;
}

void autoMount(Call& call) {
  const int heroId = ownedHero(call, call.integer("hero_id"))["hero_id"].asInt();
  const Json changed = wearBest(call, heroId);
  call.reply(Document, changed);
  call.reply("result", changed.size() > 0);
  sendHero(call, heroId);
}

void reinforce(Call& call, Json& piece) {
  require(piece["reinforce"].asInt() < rowOf(call, "equipment_data_model", piece)["max_reinforce"].asInt(), BadRequest);
  // The row is that of the present level: going from 4 to 5 costs what the row of level 4 says.
  // The level must rise only after this lookup.
  const Json cost = rowOf(call, "equipment_reinforce_model", piece);
  call.pay("SoulFragment", cost["cost_soul_fragment"].asInt());
  call.pay(heroModel(call, heroOf(piece))["attribute"].text() + "Material", cost["cost_material"].asInt());
  increase(piece, "reinforce", 1);
}

void rollCrests(Call& call, Json& piece) {
  const Json quality = rowOf(call, "equipment_data_model", piece);
  // The quality gives the base number and the reinforce level adds to it, so 2 and 1 would make 3
  // slots.
  const int slots =
      quality["crest_count"].asInt() + rowOf(call, "equipment_reinforce_model", piece)["add_crest_count"].asInt();
  const Json part = call.row("equipment", "equipment_model", "id", piece["equipment_id"])["equip_part"];
  crests.roll(call, piece, slots, rowsWhere(call.table("equipment").at("crest_value_prob_model"), "equip_part", part));
  const int locks = crests.lockCount(piece);
  // The number of locks picks the price's column: none reads `crest_orb`, two read
  // `crest_orb_lock_2`.
  call.pay("EquipmentOrb", quality[locks == 0 ? "crest_orb" : fmt::format("crest_orb_lock_{}", locks)].asInt());
}

void unlockPreset(Call& call, Json& piece) {
  crests.unlockPreset(call, piece,
                      call.table("equipment")["equipment_const_model"].at(0)["unlock_preset_cost"].asInt());
}

/// A piece that the player holds already becomes orbs, which the client adds from the view.
Json grantPiece(Call& call, int rewardId) {
  // Undoes `equipmentRewardId`: 12153 gives equipment id 121, tier 5 and rarity 3, Legendary. A
  // last digit above 3 makes `at` throw.
  const Json key = pieceKey(rewardId / 100, rewardId / 10 % 10, Rarities.at(rewardId % 10));
  call.row("equipment", "equipment_model", "id", key["equipment_id"]);
  // Asked before the push below, after which the piece would be found and seem to be a repeat.
  const bool isNew = !findPiece(call, key);
  const int orbs = isNew ? 0 : rowOf(call, "equipment_data_model", key)["get_orb"].asInt();
  Json view = key;
  view.set("is_new", isNew).set("orb", orbs);
  increase(call.state("player_resource"), "equipment_orb", orbs);
  if (isNew) {
    Json piece = key;
    crests.open(piece.set("reinforce", 0).set("is_equip", false));
    call.state(Document).push(piece);
    // The collection gets the id without its hero: 12153 passes 153, which is part 1, tier 5,
    // Legendary.
    view.set("player_equipment_collection", collectPiece(call, rewardId % 1000));
  }
  call.report({"Equipment", 1, rewardId}, view);
  return view;
}

void grantPieces(Call& call, const Reward& reward) {
  // Granted one by one, since of two equal pieces the first can be new and the second then becomes
  // orbs.
  for (int i = 0; i < reward.amount; ++i) grantPiece(call, reward.id);
}

/// The party wears good pieces, and has better weapons at hand.
void makeVeteran(Call& call) {
  for (const int heroId : VeteranParty) {
    for (const int part : {1, 2, 3}) grantPiece(call, equipmentRewardId(heroId, part, 3, 2));
    // Worn before the weapon below is granted. That one ranks 53 against the 32 of these pieces,
    // so a later `wearBest` would put it on instead of leaving it at hand.
    wearBest(call, heroId);
    grantPiece(call, equipmentRewardId(heroId, 1, 5, 3));
  }
}

const Feature equipment({
    .open =
        [](Call& call) {
          call.state(Document) = Json::array();
          call.state("player_alchemy") = Json::object({{"free_refresh_count", 0}, {"free_refresh_at", call.now()}});
        },
    .veteran = makeVeteran,
    .main =
        [](Call& call) {
          call.send(Document);
          call.send("player_alchemy");
        },
    .routes = {{"equipment/equip",
                onPiece([](Call& call, Json& piece) { call.reply("before_equipment", wear(call, piece)); })},
               {"equipment/unequip", onPiece([](Call&, Json& piece) { piece.set("is_equip", false); })},
               {"equipment/auto_mount", autoMount},
               {"equipment/reinforce", onPiece(reinforce)},
               {"equipment/crest", onPiece(rollCrests)},
               {"equipment/set_lock", onPiece([](Call& call, Json& piece) {
                  crests.setLock(call, piece, call.integer("idx", 1, crests.slotCount));
                })},
               {"equipment/change_preset", onPiece([](Call& call, Json& piece) { crests.changePreset(call, piece); })},
               {"equipment/unlock_preset", onPiece(unlockPreset)}},
    .goods = {{{"Equipment"}, grantPieces}},
});

}  // namespace

Json grantEquipment(Call& call, int rewardId) { return grantPiece(call, rewardId); }

double equipmentFactor(Call& call, int heroId) {
  // The bonuses add up and do not multiply each other. A worn tier 3 Epic at level 5 adds 0.01 *
  // (32 + 5) = 0.37, and an emblem at level 2 adds 0.2 + 0.1, which together make 1.67.
  double factor = 1;
  for (const Json& piece : call.state(Document)) {
    if (heroOf(piece) == heroId && piece["is_equip"].asBool())
      factor += 0.01 * (rankOf(piece) + piece["reinforce"].asInt());
  }
  if (const Json* emblem = findRow(call.state("player_emblem"), "hero_id", heroId))
    factor += 0.2 + 0.05 * emblem->at("reinforce").asInt();
  return factor;
}

}  // namespace sandbox
