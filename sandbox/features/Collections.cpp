/*
 * Tracks two kinds of collection progress for a player, hero relationships and equipment pieces,
 * and pays or records each level claimed on them. The claim handlers share one shape: raise a
 * stored level by one, then require the raised value to stay within a limit. Those limits are
 * filled by the two functions at the end, updateRelationships from the heroes' ranks and
 * collectPiece from pieces gained. Claiming changes a level and leaves its limit alone.
 */
#include "sandbox/features/Collections.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Heroes.h"

namespace sandbox {
namespace {

constexpr auto BadRequest = "bad_request";
constexpr auto Relationships = "player_relationship";
constexpr auto Pieces = "player_equipment_collection";

/// The element of a document that the request's field of the same name picks.
Json& requested(Call& call, std::string_view document, std::string_view idName) {
  // An id the player has no record of fails the request; only collectPiece starts a piece record.
  Json* record = editRow(call.state(document), idName, call.integer(idName));
  require(record, BadRequest);
  return *record;
}

void claimHero(Call& call) {
  Json& hero = ownedHero(call, call.integer("hero_id"));
  const int grade = call.integer("select_grade", 1, hero["grade"].asInt());
  // Grades are claimed one at a time and in order: with collection_grade at 2, only a select_grade
  // of 3 passes, and the hero must be of grade 3 or higher.
  require(increase(hero, "collection_grade", 1) == grade, BadRequest);
  call.grant("Cash", call.row("collection", "collection_hero_model", "hero_grade", grade)["reward_value"].asInt());
  call.count("CollectionRewardCount");
  sendHero(call, call.integer("hero_id"));
}

void raiseEquipmentCollection(Call& call) {
  Json& record = requested(call, Pieces, "collection_id");
  const Json& row = call.row("collection", "collection_equipment_data_model", "id", record["collection_id"]);
  // Pieces are compared in total and not spent. With a count_per_level of 5, going from level 2 to
  // 3 needs a count of 15, and the count stays 15 afterwards.
  require(increase(record, "level", 1) * row["count_per_level"].asInt() <= record["count"].asInt(), BadRequest);
  call.reply("equipment_collection", record);
  sendRoster(call);
}

void raiseRelationship(Call& call) {
  Json& record = requested(call, Relationships, "relationship_id");
  require(increase(record, "level", 1) <= record["available_level"].asInt(), BadRequest);
  // The record already holds the raised level here, so a step from 2 to 3 pays the reward of row
  // 3.
  call.grant("Cash",
             call.row("collection", "relationship_level_model", "level", record["level"])["reward_value"].asInt());
  call.reply(Relationships, record);
  sendRoster(call);
}

void openAccount(Call& call) {
  call.state(Pieces) = Json::array();
  for (const Json& bond : call.table("collection").at("relationship_model")) {
    // Every relationship gets its row now, because updateRelationships edits existing rows and
    // adds none.
    call.state(Relationships)
        .push(Json::object({{"relationship_id", bond["id"]}, {"level", 0}, {"available_level", 0}}));
  }
}

const Feature collections({
    .open = openAccount,
    .veteran = updateRelationships,
    .main =
        [](Call& call) {
          call.send(Relationships);
          call.send(Pieces);
        },
    .routes = {{"collection/collection_hero", claimHero},
               {"collection/collection_equipment", raiseEquipmentCollection},
               {"collection/collect_relationship", raiseRelationship}},
});

}  // namespace

Json updateRelationships(Call& call) {
  const auto rankOf = [&](int heroId) {
    const Json* hero = findRow(call.state("hero"), "hero_id", heroId);
    // A hero the player doesn't own ranks 0.
    return hero ? hero->at("grade").asInt() + hero->at("awake").asInt() : 0;
  };
  Json changed = Json::array();
  for (Json& record : call.state(Relationships).editElements()) {
    const Json& bond = call.row("collection", "relationship_model", "id", record["relationship_id"]);
    // The weakest hero sets the limit: ranks 6, 4 and 0 give 0. The list has to name at least one
    // hero, since the minimum of an empty range is undefined.
    const int level = std::ranges::min(mapped(text::splitInts(bond["target_id_list"].text()), rankOf));
    if (record["available_level"] != level) changed.push(record.set("available_level", level));
  }
  return changed;
}

Json collectPiece(Call& call, int collectionId) {
  Json& record = rowFor(call.state(Pieces), "collection_id", collectionId);
  increase(record, "count", 1);
  // Gives a new record an explicit level 0 and leaves the level of an existing one as it is.
  return record.set("level", record["level"].asInt(0));
}

}  // namespace sandbox
