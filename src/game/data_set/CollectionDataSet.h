#pragma once

#include "base/BBNumber.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"

struct CollectionEquipmentDataModel;
struct CollectionHeroModel;
struct HeroModel;
struct PlayerRelationship;
struct RelationshipLevelModel;
struct RelationshipModel;

/// The hero collection book, the relationships between heroes, and the table of equipment collections.
namespace CollectionDataSet {

/// Loads the tables and forgets the player's relationships.
void initModel(const Json& json);

// The book
/// Sorts the active heroes of the hero tables into the book's lists.
void InitHeroListDic();
Ref<CollectionHeroModel> getHeroModel(int heroGrade);
RefList<HeroModel> getHeroList(Morvek::Attribute attribute);
RefList<HeroModel> getNoneCollaborationHeroList();
RefList<HeroModel> getCollaborationHeroList(int eventId);
RefList<HeroModel> getCollaborationHeroList();

// Relationships
Ref<RelationshipModel> getRelationshipModel(int id);
RefList<RelationshipModel> getRelationShipModelList();
Ref<RelationshipLevelModel> getRelationshipLevelModel(int level);
/// Leaves the bonus as it is; the other setters recompute it.
void SetPlayerRelationship(const Ref<PlayerRelationship>& relationship);
void SetPlayerRelationship(const RefList<PlayerRelationship>& relationships);
/// One relationship, an array of them, or nothing.
void SetPlayerRelationship(const Json& json);
Ref<PlayerRelationship> getPlayerRelationship(int id);
RefList<PlayerRelationship> getPlayerRelationshipList();
bool CanRewardRelationship();
void UpdateRelationStatBonus();
float GetRelationStatBonus(StatType type);

// Equipment collections
Ref<CollectionEquipmentDataModel> getEquipmentCollectionModel(int id);
Morvek::EquipPart GetCollectionEquipmentEquipPart(int id);
/// Nothing in the game calls it.
RefList<CollectionEquipmentDataModel> GetCollectionEquipmentDataModelList();
RefList<CollectionEquipmentDataModel> GetCollectionEquipmentDataModelList(Morvek::EquipPart part);
engine::Sprite GetStatIcon(Morvek::EquipPart part);
std::string GetStatStr(Morvek::EquipPart part, BBNumber value);

}  // namespace CollectionDataSet
