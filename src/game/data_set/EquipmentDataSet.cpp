/*
 * Indexes the equipment tables by the keys they are looked up with, and files the player's pieces
 * in a wardrobe per hero. Pieces arrive through SetEquipment, which keeps the list of held pieces
 * and the equipped slots in step. Collections are stored apart, and each change to them recomputes
 * a cached stat bonus. initModel must come first, since it wipes the player's data too. Setting
 * pieces does not touch the red dots, so UpdateCanEquip has to be called after pieces or slots
 * change.
 */
#include "game/data_set/EquipmentDataSet.h"

#include "engine/core/Console.h"
#include "game/data/Table.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data/collection/PlayerEquipmentCollection.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/equipment/PlayerEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroRedDotData.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/Display.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"

using Morvek::EquipPart;
using Morvek::EquipRarity;

namespace EquipmentDataSet {
namespace {

/// What one hero holds.
struct Wardrobe {
  // Keyed by the EquipmentData made from the piece, so a lookup needs no PlayerEquipment at hand.
  OrderedMap<EquipmentData, Ref<PlayerEquipment>> pieces;
  // A null value means the same as no entry: nothing is worn on that part. Code that reads a slot
  // has to allow for both.
  OrderedMap<EquipPart, Ref<PlayerEquipment>> equipped;
};

struct State {
  Ref<EquipmentConstModel> constants;
  Table<EquipmentModel, &EquipmentModel::id> models;
  Groups<EquipmentModel, &EquipmentModel::hero_id> modelsByHero;
  // The tables with several keys can also be listed by their leading keys, as GetMaxReinforce does
  // with the tier alone. The order of the keys therefore matters.
  Table<EquipmentTierModel, &EquipmentTierModel::equipment_id, &EquipmentTierModel::tier> tiers;
  Table<EquipmentDataModel, &EquipmentDataModel::tier, &EquipmentDataModel::rarity> qualities;
  Table<EquipmentReinforceModel, &EquipmentReinforceModel::tier, &EquipmentReinforceModel::rarity,
        &EquipmentReinforceModel::reinforce>
      reinforcements;
  Table<CrestValueProbModel, &CrestValueProbModel::id> crests;
  OrderedMap<StatType, CrestRangeData> crestRanges;
  int maxTier = 0;

  OrderedMap<int, Wardrobe> wardrobes;
  Table<PlayerEquipmentCollection, &PlayerEquipmentCollection::collection_id> collections;
  // Derived from collections and stored so that reading a stat needs no summing. Code that changes
  // collections must call updateCollectionBonus afterwards.
  FloatStatMap collectionBonus;
} state;

// Stores the crest rows and gathers the range of values met for each stat.
void loadCrests(const Json& rows) {
  for (const auto& crest : rowsOf<CrestValueProbModel>(rows)) {
    state.crests.put(crest);
    CrestRangeData& range = state.crestRanges[crest->statType];
    range.include(crest->value);
    // Threat can have values on both sides of zero, so the ones nearest to zero are tracked as
    // well. Among -10, -4, 3 and 8 these are 3 for minOverZero and -4 for maxUnderZero. A value of
    // 0 counts for neither.
    if (crest->statType != StatType::Threat) continue;
    if (crest->value > 0) range.minOverZero = std::min(range.minOverZero, crest->value);
    if (crest->value < 0) range.maxUnderZero = std::max(range.maxUnderZero, crest->value);
  }
}

/// The largest value of a column, and at least 0.
template <class Row>
int largest(const RefList<Row>& rows, int Row::* column) {
  int value = 0;
  for (const auto& row : rows) value = std::max(value, *row.*column);
  return value;
}

// Pairs compare by tier first, and rarity decides between equal tiers: tier 3 beats tier 2
// whatever the rarities. An equal piece is not better, while an empty slot loses to any piece.
bool isBetter(const PlayerEquipment& piece, const Ref<PlayerEquipment>& equipped) {
  return !equipped || std::pair(piece.tier, piece.rarity) > std::pair(equipped->tier, equipped->rarity);
}

void updateCollectionBonus() { state.collectionBonus = CalcEquipCollectionBonusStat(state.collections.list()); }

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("equipment_data_set");
  // Clearing comes before loading, so no rows, crest ranges or wardrobes of an earlier load
  // remain. The steps below depend on their order: modelsByHero is built from the loaded models,
  // and maxTier from the loaded tiers.
  state = {};
  state.constants = Bean::makeBean<EquipmentConstModel>(set.at("equipment_const_model").elements().at(0));
  state.models.load(set["equipment_model"]);
  state.modelsByHero.load(state.models.list());
  state.tiers.load(set["equipment_tier_model"]);
  state.maxTier = largest(state.tiers.list(), &EquipmentTierModel::tier);
  state.qualities.load(set["equipment_data_model"]);
  state.reinforcements.load(set["equipment_reinforce_model"]);
  loadCrests(set["crest_value_prob_model"]);
}

Ref<EquipmentConstModel> GetConst() { return state.constants; }
RefList<EquipmentModel> GetModelList() { return state.models.list(); }
Ref<EquipmentModel> GetModel(int modelId) { return state.models.find(modelId); }
Ref<EquipmentTierModel> GetTierModel(int equipmentId, int tier) { return state.tiers.find(equipmentId, tier); }
Ref<EquipmentDataModel> GetDataModel(int tier, EquipRarity rarity) { return state.qualities.find(tier, rarity); }
Ref<CrestValueProbModel> GetCrestValueProbModel(int id) { return state.crests.find(id); }
const OrderedMap<StatType, CrestRangeData>& GetCrestRangeDataDic() { return state.crestRanges; }
int getMaxTier() { return state.maxTier; }

// Searches just the hero's own models and takes the first one for the part, or gives null when
// there is none.
Ref<EquipmentModel> GetModel(int heroId, EquipPart part) {
  return firstWhere(state.modelsByHero.list(heroId), [&](const auto& model) { return model->equipPart == part; });
}

Ref<EquipmentReinforceModel> GetReinforceModel(int tier, EquipRarity rarity, int reinforce) {
  return state.reinforcements.find(tier, rarity, reinforce);
}

int GetMaxCrestCount(int tier, EquipRarity rarity) {
  const auto row = GetDataModel(tier, rarity);
  if (!row) {
    engine::Console::warning(
        fmt::format("Equipment of tier {} and rarity {} has no row. CHECK THIS OUT", tier, rarity));
    return 0;
  }
  // add_crest_count is read as the total of extra slots at a level, not as a gain per level, so
  // the largest one is added instead of the sum. With a crest_count of 2 and rows that add 0, 1, 1
  // and 2, the result is 4.
  return row->crest_count + largest(state.reinforcements.list(tier, rarity), &EquipmentReinforceModel::add_crest_count);
}

// Looks at the rows of all rarities of the tier together.
int GetMaxReinforce(int tier) { return largest(state.reinforcements.list(tier), &EquipmentReinforceModel::reinforce); }

// Finds the lowest level whose count matches exactly, over all rarities of the tier. If levels 1
// to 5 add 0, 0, 1, 1 and 2 slots, a count of 1 gives level 3, and a count of 3 gives 0.
int GetAddCrestUnlockReinforce(int tier, int addCrestCount) {
  std::vector<int> levels;
  for (const auto& row : state.reinforcements.list(tier)) {
    if (row->add_crest_count == addCrestCount) levels.push_back(row->reinforce);
  }
  return levels.empty() ? 0 : std::ranges::min(levels);
}

ResultItem::Target GetReinforceMaterial(Morvek::Attribute attribute) {
  if (attribute < Morvek::Attribute::Fire || attribute > Morvek::Attribute::Wind) return ResultItem::Target::None;
  // The attribute's number is used as an offset from FireMaterial, so the materials must stand in
  // Target in the order of the attributes. Inserting or moving a value in either enum changes the
  // mapping.
  return static_cast<ResultItem::Target>(static_cast<int>(ResultItem::Target::FireMaterial) +
                                         static_cast<int>(attribute));
}

StatMap MakeHeroEquipStatByData(int heroId, int tier, EquipRarity rarity) {
  StatMap stats;
  if (tier <= 0) return stats;
  for (const EquipPart part : {EquipPart::Weapon, EquipPart::Armor, EquipPart::Accessory}) {
    const auto model = GetModel(heroId, part);
    // A part without a model, or whose model has no row for this tier, adds nothing; the other
    // parts still count.
    if (model && GetTierModel(model->id, tier)) addStats(stats, EquipmentData(model->id, tier, rarity).stats());
  }
  return stats;
}

// Files the piece under its hero and brings the slot of its part into line with is_equip. The
// piece and its model must not be null.
void SetEquipment(const Ref<PlayerEquipment>& piece) {
  const EquipPart part = piece->model->equipPart;
  Wardrobe& wardrobe = state.wardrobes[piece->model->hero_id];
  wardrobe.pieces[EquipmentData(*piece)] = piece;
  if (piece->is_equip) {
    wardrobe.equipped[part] = piece;
  } else if (const auto worn = valueOr(wardrobe.equipped, part); worn && worn->IsEqual(*piece)) {
    wardrobe.equipped[part] = nullptr;
  }
}

void SetEquipment(const Json& object) {
  if (object) SetEquipment(Bean::makeBean<PlayerEquipment>(object));
}

void SetEquipmentList(const Json& array) {
  for (const auto& piece : rowsOf<PlayerEquipment>(array)) SetEquipment(piece);
}

void UpdateEquipmentView(const Ref<EquipmentView>& view) {
  // The new piece is built from the reward's id, tier and rarity, and takes the same path as
  // pieces read from Json.
  if (view->is_new) return SetEquipment(makeRef<PlayerEquipment>(view->equipment_id, view->tier, view->rarity));
  PlayerDataSet::playerResource()->equipment_orb += view->orb;
}

// Looks the hero up without creating an empty wardrobe, so asking about a hero without pieces
// leaves the state as it was.
RefList<PlayerEquipment> GetHeroPlayerEquipmentList(int heroId) {
  const auto* wardrobe = findIn(state.wardrobes, heroId);
  return wardrobe ? valuesOf(wardrobe->pieces) : RefList<PlayerEquipment>{};
}

OrderedMap<EquipPart, Ref<PlayerEquipment>> GetHeroCurrentEquipment(int heroId) {
  const auto* wardrobe = findIn(state.wardrobes, heroId);
  if (!wardrobe) return {};
  return wardrobe->equipped;
}

// A key without a model names no hero, so it gives null before any wardrobe is searched.
Ref<PlayerEquipment> GetPlayerEquipment(const EquipmentData& key) {
  const auto* wardrobe = key.model ? findIn(state.wardrobes, key.model->hero_id) : nullptr;
  return wardrobe ? valueOr(wardrobe->pieces, key) : nullptr;
}

bool IsOwn(const EquipmentData& key) { return static_cast<bool>(GetPlayerEquipment(key)); }

// Sums the bonuses of all pieces the hero holds, worn or not. Stats other than Atk, MaxHp and Def
// are dropped from the result.
OwnStats GetTotalOwnStat(int heroId) {
  FloatStatMap sums;
  for (const auto& piece : GetHeroPlayerEquipmentList(heroId)) {
    for (const auto& [type, bonus] : piece->GetEquipOwnStat()) sums[type] += bonus;
  }
  return {valueOr(sums, StatType::Atk), valueOr(sums, StatType::MaxHp), valueOr(sums, StatType::Def)};
}

void UpdateCanEquip(int heroId) {
  const auto dots = HeroDataSet::GetRedDotData(heroId);
  // Clearing happens before the test for an active hero, so a hero who is no longer active loses
  // the old dots as well.
  dots->ClearCanEquip();
  if (!HeroDataSet::IsActiveHero(heroId)) return;
  const auto equipped = GetHeroCurrentEquipment(heroId);
  for (const auto& piece : GetHeroPlayerEquipmentList(heroId)) {
    const EquipPart part = piece->model->equipPart;
    // Dots are only ever switched on here. One better piece is enough for its part, and a weaker
    // piece later in the list cannot undo it.
    if (isBetter(*piece, valueOr(equipped, part))) dots->SetCanEquip(part, true);
  }
}

void UpdateCanEquip() {
  for (const auto& hero : HeroDataSet::getHeroList()) UpdateCanEquip(hero->hero_id);
}

void SetEquipmentCollection(const Ref<PlayerEquipmentCollection>& collection) {
  state.collections.put(collection);
  updateCollectionBonus();
}

void SetEquipmentCollection(const Json& object) {
  if (object) SetEquipmentCollection(Bean::makeBean<PlayerEquipmentCollection>(object));
}

void SetEquipmentCollectionList(const Json& array) {
  // An absent array leaves the collections and their bonus untouched.
  if (!array) return;
  state.collections.load(array);
  updateCollectionBonus();
}

Ref<PlayerEquipmentCollection> GetPlayerEquipmentCollection(int collectionId) {
  return state.collections.find(collectionId);
}
RefList<PlayerEquipmentCollection> GetPlayerEquipmentCollectionList() { return state.collections.list(); }
BBNumber GetCollectionBonusStatValue(StatType type) { return valueOr(state.collectionBonus, type); }

// Adds up the values by stat, so two collections with 1.5 and 2 on the same stat give 3.5. A
// collection worth 0 makes no entry, and its model is not read.
FloatStatMap CalcEquipCollectionBonusStat(const RefList<PlayerEquipmentCollection>& collections) {
  FloatStatMap bonus;
  for (const auto& collection : collections) {
    if (const float value = collection->GetStatValue(); value != 0) bonus[collection->model()->statType] += value;
  }
  return bonus;
}

bool CanCollectionLevelUp() {
  return std::ranges::any_of(state.collections.list(),
                             [](const auto& collection) { return collection->isCanLevelUp(); });
}

// The part is compared first, so the level-up test runs just for collections of that part.
bool CanCollectionLevelUpEquipPart(EquipPart part) {
  return std::ranges::any_of(state.collections.list(), [&](const auto& collection) {
    return CollectionDataSet::GetCollectionEquipmentEquipPart(collection->collection_id) == part &&
           collection->isCanLevelUp();
  });
}

std::string GetName(int modelId, int tier) {
  const auto model = GetModel(modelId);
  return Locale::getValue(fmt::format("KNIGHT.EQUIP_{}_{}", model->hero_id, static_cast<int>(model->equipPart)),
                          textFor("KNIGHT.EQUIP_TIER_NAME_{}", tier));
}

std::string GetRarityName(EquipRarity rarity) { return textFor("EQUIP.RARITY_{}", static_cast<int>(rarity)); }
std::string GetTierName(int tier) { return textFor("EQUIP.TIER_{}", tier); }
std::string GetPartsEmoji(EquipPart part) {
  return fmt::format("<sprite name=\"img_parts_{}\" tint=1>", static_cast<int>(part));
}
std::string GetTierEmoji(int tier) { return fmt::format("<sprite name=\"icon_tier_{}\" tint=1>", tier); }

engine::Sprite GetIcon(int modelId, int tier) {
  const auto model = GetModel(modelId);
  if (!model) return {};
  // Hero 12, part 1 and tier 3 give the sprite name "equip_12_1_3".
  return spriteFor(AtlasName::EQUIP_ICON, "equip_{}_{}_{}", model->hero_id, static_cast<int>(model->equipPart), tier);
}

engine::Sprite GetPartIcon(EquipPart part) {
  return spriteFor(AtlasName::BASE_POINT, "img_parts_{}", static_cast<int>(part));
}
engine::Sprite GetTierIcon(int tier) { return spriteFor(AtlasName::BASE_POINT, "icon_tier_{}", tier); }

}  // namespace EquipmentDataSet
