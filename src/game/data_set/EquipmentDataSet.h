#pragma once

#include "base/Json.h"
#include "engine/assets/Sprite.h"
#include "game/data/equipment/CrestRangeData.h"
#include "game/data/equipment/EquipmentData.h"
#include "game/reward/ResultItem.h"

struct CrestValueProbModel;
struct EquipmentConstModel;
struct EquipmentDataModel;
struct EquipmentReinforceModel;
struct EquipmentView;
struct PlayerEquipmentCollection;

/// The equipment tables, the pieces of the player's heroes and the equipment collections. A lookup of something missing
/// gives an empty result, and a setter ignores an absent member.
namespace EquipmentDataSet {

using ::CrestRangeData;

struct OwnStats {
  float atk = 0;
  float maxHp = 0;
  float def = 0;
};

/// Loads the tables and forgets the player's pieces and collections.
void initModel(const Json& json);

// Tables
Ref<EquipmentConstModel> GetConst();
RefList<EquipmentModel> GetModelList();
Ref<EquipmentModel> GetModel(int modelId);
Ref<EquipmentModel> GetModel(int heroId, Morvek::EquipPart part);
Ref<EquipmentTierModel> GetTierModel(int equipmentId, int tier);
Ref<EquipmentDataModel> GetDataModel(int tier, Morvek::EquipRarity rarity);
Ref<EquipmentReinforceModel> GetReinforceModel(int tier, Morvek::EquipRarity rarity, int reinforce);
Ref<CrestValueProbModel> GetCrestValueProbModel(int id);
const OrderedMap<StatType, CrestRangeData>& GetCrestRangeDataDic();
int getMaxTier();
/// The crest slots that a piece can reach by reinforcing.
int GetMaxCrestCount(int tier, Morvek::EquipRarity rarity);
/// The highest reinforce level of a tier, 0 for a tier without rows. Nothing in the game calls it.
int GetMaxReinforce(int tier);
/// The reinforce level at which so many extra crest slots are open, or 0.
int GetAddCrestUnlockReinforce(int tier, int addCrestCount);
ResultItem::Target GetReinforceMaterial(Morvek::Attribute attribute);
/// The stats of a hero's three parts, all at one tier and rarity.
StatMap MakeHeroEquipStatByData(int heroId, int tier, Morvek::EquipRarity rarity);

// The player's pieces
void SetEquipment(const Ref<PlayerEquipment>& piece);
void SetEquipment(const Json& object);
void SetEquipmentList(const Json& array);
inline void UpdateEquipment(const Json& object) { SetEquipment(object); }
inline void UpdateEquipmentList(const Json& array) { SetEquipmentList(array); }
/// Applies a reward: a new piece, or orbs for one that is already held.
void UpdateEquipmentView(const Ref<EquipmentView>& view);
RefList<PlayerEquipment> GetHeroPlayerEquipmentList(int heroId);
/// A part whose piece was taken off has an empty entry.
OrderedMap<Morvek::EquipPart, Ref<PlayerEquipment>> GetHeroCurrentEquipment(int heroId);
Ref<PlayerEquipment> GetPlayerEquipment(const EquipmentData& key);
bool IsOwn(const EquipmentData& key);
OwnStats GetTotalOwnStat(int heroId);
/// Recomputes the red dots that say a better piece is at hand.
void UpdateCanEquip(int heroId);
void UpdateCanEquip();

// Collections
void SetEquipmentCollection(const Ref<PlayerEquipmentCollection>& collection);
void SetEquipmentCollection(const Json& object);
/// Replaces all collections.
void SetEquipmentCollectionList(const Json& array);
Ref<PlayerEquipmentCollection> GetPlayerEquipmentCollection(int collectionId);
/// Nothing in the game calls it.
RefList<PlayerEquipmentCollection> GetPlayerEquipmentCollectionList();
FloatStatMap CalcEquipCollectionBonusStat(const RefList<PlayerEquipmentCollection>& collections);
BBNumber GetCollectionBonusStatValue(StatType type);
bool CanCollectionLevelUp();
bool CanCollectionLevelUpEquipPart(Morvek::EquipPart part);

// Texts and icons
std::string GetName(int modelId, int tier);
std::string GetRarityName(Morvek::EquipRarity rarity);
std::string GetTierName(int tier);
std::string GetPartsEmoji(Morvek::EquipPart part);
std::string GetTierEmoji(int tier);
engine::Sprite GetIcon(int modelId, int tier);
/// Nothing in the game calls it.
engine::Sprite GetPartIcon(Morvek::EquipPart part);
engine::Sprite GetTierIcon(int tier);

}  // namespace EquipmentDataSet
