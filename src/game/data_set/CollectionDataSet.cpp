/*
 * Answers questions about the hero, equipment and relationship collections. Loaded tables and the
 * player's relationships share one state, while the book of heroes is built apart from it by
 * InitHeroListDic, out of HeroDataSet's models, which must be loaded by then. Relationships are
 * turned into one factor per stat by UpdateRelationStatBonus, and GetRelationStatBonus reads only
 * those factors, so they must be made again after a change. Equipment parts map to a stat through
 * statOf, which picks the icon and text.
 */
#include "game/data_set/CollectionDataSet.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data/Table.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data/collection/PlayerRelationship.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "util/Locale.h"

using Morvek::EquipPart;

namespace CollectionDataSet {
namespace {

struct State {
  Table<CollectionHeroModel, &CollectionHeroModel::hero_grade> heroRewards;
  Table<CollectionEquipmentDataModel, &CollectionEquipmentDataModel::id> equipment;
  Table<RelationshipModel, &RelationshipModel::id> bonds;
  Table<RelationshipLevelModel, &RelationshipLevelModel::level> bondLevels;

  Table<PlayerRelationship, &PlayerRelationship::relationship_id> relationships;
  // Derived from relationships and bonds. A stat that is missing here has the factor 1, meaning no
  // bonus.
  FloatStatMap relationFactors;
} state;

/// Follows the hero tables, not those of the collections.
struct Book {
  // Holds only active heroes that belong to no collaboration; the others are below, under the
  // non-zero is_collaboration value of their row.
  Groups<HeroModel, &HeroModel::attribute> byAttribute;
  OrderedMap<int, RefList<HeroModel>> byCollaboration;
} book;

// StatType::None marks a part without a collection bonus; GetStatIcon and GetStatStr answer it
// with an empty result.
StatType statOf(EquipPart part) {
  switch (part) {
    case EquipPart::Weapon:
      return StatType::Atk;
    case EquipPart::Armor:
      return StatType::Def;
    case EquipPart::Accessory:
      return StatType::MaxHp;
    default:
      return StatType::None;
  }
}

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("collection_model_set");
  // Clears the player's relationships and factors along with the tables, so those have to be set
  // after this. The book of heroes is untouched.
  state = {};
  state.heroRewards.load(set["collection_hero_model"]);
  state.equipment.load(set["collection_equipment_data_model"]);
  state.bonds.load(set["relationship_model"]);
  state.bondLevels.load(set["relationship_level_model"]);
}

// Sorts the heroes into collaboration guests and originals, then passes the originals on to
// HeroDataSet as well. The book is emptied first, so running it again does not list a hero twice.
void InitHeroListDic() {
  book = {};
  RefList<HeroModel> originals;
  for (const auto& hero : HeroDataSet::getHeroModelList()) {
    const auto row = HeroDataSet::getManageModel(hero->id);
    // A hero without a manage row, or with an inactive one, appears in no list of the book.
    if (!row || !row->is_active) continue;
    (row->is_collaboration != 0 ? book.byCollaboration[row->is_collaboration] : originals).push_back(hero);
  }
  book.byAttribute.load(originals);
  HeroDataSet::setOriginalHeroList(originals);
}

Ref<CollectionHeroModel> getHeroModel(int heroGrade) { return state.heroRewards.find(heroGrade); }
RefList<HeroModel> getHeroList(Morvek::Attribute attribute) { return book.byAttribute.list(attribute); }
RefList<HeroModel> getCollaborationHeroList(int eventId) { return valueOr(book.byCollaboration, eventId); }

// The attributes follow in this fixed order, and a hero with an attribute outside these four is
// not included.
RefList<HeroModel> getNoneCollaborationHeroList() {
  using enum Morvek::Attribute;
  RefList<HeroModel> heroes;
  for (const auto attribute : {Fire, Water, Earth, Wind}) append(heroes, getHeroList(attribute));
  return heroes;
}

RefList<HeroModel> getCollaborationHeroList() {
  RefList<HeroModel> heroes;
  for (const auto& [eventId, guests] : book.byCollaboration) append(heroes, guests);
  return heroes;
}

Ref<RelationshipModel> getRelationshipModel(int id) { return state.bonds.find(id); }
RefList<RelationshipModel> getRelationShipModelList() { return state.bonds.list(); }
Ref<RelationshipLevelModel> getRelationshipLevelModel(int level) { return state.bondLevels.find(level); }
Ref<PlayerRelationship> getPlayerRelationship(int id) { return state.relationships.find(id); }
RefList<PlayerRelationship> getPlayerRelationshipList() { return state.relationships.list(); }

// Leaves the stat factors as they are, so after a lone call UpdateRelationStatBonus has to run
// before the bonus shows the change. The overload for a list puts every entry first and then
// updates once.
void SetPlayerRelationship(const Ref<PlayerRelationship>& relationship) { state.relationships.put(relationship); }

void SetPlayerRelationship(const RefList<PlayerRelationship>& relationships) {
  for (const auto& relationship : relationships) SetPlayerRelationship(relationship);
  UpdateRelationStatBonus();
}

void SetPlayerRelationship(const Json& json) {
  state.relationships.merge(json);
  UpdateRelationStatBonus();
}

bool CanRewardRelationship() {
  return std::ranges::any_of(getPlayerRelationshipList(),
                             [](const auto& relationship) { return relationship->isCanReward(); });
}

// Rebuilds the factors from nothing, so no old bonus is counted twice. Relationships on the same
// stat multiply: values of 0.1 and 0.2 give 1 × 1.1 × 1.2 = 1.32, which GetRelationStatBonus
// returns as about 0.32, not 0.3.
void UpdateRelationStatBonus() {
  auto& factors = state.relationFactors;
  factors.clear();
  for (const auto& relationship : getPlayerRelationshipList()) {
    const auto bond = getRelationshipModel(relationship->relationship_id);
    // A relationship without a model, or whose model names no stat, adds nothing.
    if (!bond || bond->statType == StatType::None) continue;
    factors[bond->statType] = valueOr(factors, bond->statType, 1) * (relationship->getValue() + 1);
  }
}

// Takes the 1 off the factor again, so a stat without relationships gives 0.
float GetRelationStatBonus(StatType type) { return valueOr(state.relationFactors, type, 1) - 1; }

Ref<CollectionEquipmentDataModel> getEquipmentCollectionModel(int id) { return state.equipment.find(id); }
RefList<CollectionEquipmentDataModel> GetCollectionEquipmentDataModelList() { return state.equipment.list(); }

// An unknown id gives EquipPart::NONE, the same as a row that has no part.
EquipPart GetCollectionEquipmentEquipPart(int id) {
  const auto row = getEquipmentCollectionModel(id);
  return row ? row->equipPart : EquipPart::NONE;
}

RefList<CollectionEquipmentDataModel> GetCollectionEquipmentDataModelList(EquipPart part) {
  return filtered(state.equipment.list(), [&](const auto& row) { return row->equipPart == part; });
}

engine::Sprite GetStatIcon(EquipPart part) {
  return statOf(part) != StatType::None ? Morvek::CommonEnumUtil::getStatIcon(statOf(part)) : engine::Sprite();
}

std::string GetStatStr(EquipPart part, BBNumber value) {
  if (statOf(part) == StatType::None) return {};
  // The locale key ends in the part's number in the enum, so renumbering EquipPart would pick
  // other texts.
  return Locale::getValue(fmt::format("COLLECTION.BUFF_{}", static_cast<int>(part)),
                          Morvek::CommonEnumUtil::getStatStrPercent(statOf(part), value));
}

}  // namespace CollectionDataSet
