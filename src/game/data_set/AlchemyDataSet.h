#pragma once

#include "base/Json.h"
#include "base/Ref.h"

struct AlchemyConstModel;
struct AlchemyLevelModel;
struct AlchemyModel;
struct AlchemySpecialModel;
struct AlchemySpecialTierModel;
struct EquipmentView;
struct PlayerAlchemy;

/// Alchemy makes equipment from element materials: its tables, the player's offers and the last results.
namespace AlchemyDataSet {

/// Loads the tables and forgets the player's state.
void InitModel(const Json& json);

Ref<AlchemyConstModel> ConstModel();
Ref<AlchemyModel> GetModel(int tier);
Ref<AlchemyLevelModel> GetLevelModel(int level);
/// Nothing in the game calls it.
bool IsMaxLevel(int level);
Ref<AlchemySpecialModel> GetSpecialModel(int id);
Ref<AlchemySpecialTierModel> GetSpecialTierModel(int id, int tier);
std::vector<int> getSpecialHeroPoolList(int id);
/// Never below 1.
int AlchemySpecialLastId();

/// Tiers open with the highest floor cleared on any fly island.
bool IsTierOpen(int tier);
inline bool IsAlchemyOpen() { return IsTierOpen(1); }
/// Raised by the island win that opens alchemy; whoever announces that clears it.
inline bool isAlchemyUnlocked = false;

void SetPlayerAlchemy(const Json& object);
Ref<PlayerAlchemy> playerAlchemy();
void SetAlchemyResult(const Json& object);
/// The last piece of the list also becomes `AlchemyResult`.
void SetAlchemyResultList(const Json& array);
/// Nothing in the game calls it.
Ref<EquipmentView> AlchemyResult();
RefList<EquipmentView> AlchemyResultList();

}  // namespace AlchemyDataSet
