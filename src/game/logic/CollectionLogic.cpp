/*
 * Sends the claims for collected heroes, equipment collections and relationships. Each reply is
 * stored first, then the callback waiting in `slots` runs, so the caller already reads the new
 * state. The equipment and relationship claims also publish events for other listeners, after the
 * callback.
 */
#include "game/logic/CollectionLogic.h"

#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/Operation.h"
#include "util/MM.h"

using namespace Operation;

namespace CollectionLogic {
namespace {

struct Slots {
  Callback<> _collectionHeroCb, _collectionEquipmentCb, _collectRelationshipCb;
} slots;

}  // namespace

void collectionHero(int heroId, int heroGrade, Callback<> cb) {
  slots._collectionHeroCb = std::move(cb);
  send("collection/collection_hero", {{"hero_id", heroId}, {"select_grade", heroGrade}}, [](const Response& res) {
    // The hero is stored as a step inside `applyResult`, and so is in place before the callback
    // runs.
    applyResult(res, {.between = [&] { HeroDataSet::updateHero(res.json["hero"]); }});
    finish(slots._collectionHeroCb);
  });
}

void collectionEquipmentLevelUp(int collectionId, Callback<> cb) {
  slots._collectionEquipmentCb = std::move(cb);
  send("collection/collection_equipment", {{"collection_id", collectionId}}, [](const Response& res) {
    EquipmentDataSet::SetEquipmentCollection(res.json["equipment_collection"]);
    HeroLogic::storeRoster(res);
    finish(slots._collectionEquipmentCb);
    MM::pub(MM::Key::CollectionEquipmentLevelUp);
  });
}

void collectRelationship(int relationshipId, Callback<> cb) {
  slots._collectRelationshipCb = std::move(cb);
  send("collection/collect_relationship", {{"relationship_id", relationshipId}}, [](const Response& res) {
    CollectionDataSet::SetPlayerRelationship(res.json["player_relationship"]);
    HeroLogic::storeRoster(res);
    applyResult(res, {.missions = false});
    // The callback and both events run before the overlay ends, so whatever they redraw
    // synchronously is done while input is still covered.
    slots._collectRelationshipCb();
    MM::pub(MM::Key::RelationshipLevelUp);
    MM::pub(MM::Key::RelationshipReddot);
    endOverlay();
  });
}

}  // namespace CollectionLogic
