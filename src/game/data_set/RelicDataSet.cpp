/*
 * Joins the relic tables with the player's relics and derives names, sprites and bonus stats from
 * them. A relic id stands for one type at one tier, and texts and pictures are built from these
 * two numbers. InitModel empties the player's relics too, so they have to be set after it.
 */
#include "game/data_set/RelicDataSet.h"

#include <algorithm>

#include "base/Json.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data_set/Display.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "util/Locale.h"

namespace RelicDataSet {
namespace {

struct State {
  Table<RelicModel, &RelicModel::id> models;
  Table<PlayerRelic, &PlayerRelic::relic_id> relics;
} state;

// The type is written as its number. Type 2 gives icon_relic_2_img for the empty picture,
// icon_relic_2_3 for the complete one at tier 3 and icon_relic_2_3_4 for its part 4.
engine::Sprite picture(RelicType type, std::string_view variant) {
  return spriteFor(AtlasName::RELICS, "icon_relic_{}_{}", static_cast<int>(type), variant);
}

}  // namespace

void InitModel(const Json& json) {
  state = {};
  state.models.load(json.at("relic_data_set")["relic_model"]);
}

RefList<RelicModel> GetRelicModelList() { return state.models.list(); }

Ref<RelicModel> GetRelicModel(int id) { return state.models.find(id); }

// Searches in table order and returns 0 when no model has that type and tier.
int GetRelicId(RelicType relicType, int tier) {
  const auto model = firstWhere(GetRelicModelList(),
                                [=](const auto& row) { return row->relicType == relicType && row->tier == tier; });
  return model ? model->id : 0;
}

// The id must be in the tables, as the model is read without a check.
int GetRelicTier(int id) { return GetRelicModel(id)->tier; }

Ref<PlayerRelic> GetPlayerRelic(int id) { return state.relics.find(id); }

RefList<PlayerRelic> GetPlayerRelic() { return state.relics.list(); }

// Merges, so relics that the reply does not mention are kept; the list setter does the same.
void SetPlayerRelic(const Json& object) { state.relics.merge(object); }

void SetPlayerRelicList(const Json& array) { state.relics.merge(array); }

// A row alone is not enough: a relic still being pieced together has one, but counts only once
// restored.
bool IsHaveRelic(int relicId) {
  const auto relic = GetPlayerRelic(relicId);
  return relic && relic->is_restore;
}

// True as soon as one unrestored relic has all its pieces; restored ones are skipped.
bool CanLevelUpRelic() {
  return std::ranges::any_of(GetPlayerRelic(),
                             [](const auto& relic) { return !relic->is_restore && relic->isHaveAllPiece(); });
}

// Adds up what each listed relic gives this unit, so an empty list gives 0. The list is passed in
// and need not be the player's own.
float GetRelicBonusStat(const RefList<PlayerRelic>& relicList, const CombatUnitInfo& unitInfo, StatType type) {
  float sum = 0;
  for (const auto& relic : relicList) sum += relic->GetRelicBonusStat(unitInfo, type);
  return sum;
}

// Puts the tier's text into the name of the type, so all tiers of a type share one name entry. The
// id must be known.
std::string GetRelicNameStr(int relicId) {
  const auto model = GetRelicModel(relicId);
  return Locale::getValue(fmt::format("RELIC.NAME_{0}", static_cast<int>(model->relicType)),
                          GetRelicTierStr(model->tier));
}

std::string GetRelicTierStr(int tier) { return textFor("RELIC.TIER_{}", tier); }

std::string GetRelicPartNameStr(int relicId, int partId) {
  return Locale::getValue(fmt::format("RELIC.PART_{0}", partId), GetRelicNameStr(relicId), "");
}

std::string GetRelicAreaStr(int relicId) {
  return Locale::getValue("RELIC.APPEAR_AREA", StarryCoastDataSet::GetCoastDifficultyStr(GetRelicTier(relicId)));
}

std::string GetRelicTypeStr(RelicType relicType) { return textFor("COAST.RELIC_NAME_{}", static_cast<int>(relicType)); }

engine::Sprite GetRelicEmptySprite(RelicType relicType) { return picture(relicType, "img"); }

// Each type and tier has its own text, and an unknown id gives an empty one.
std::string GetRelicEffectStr(int relicId) {
  const auto model = GetRelicModel(relicId);
  return model ? textFor("RELIC.EFFECT_{}_{}", static_cast<int>(model->relicType), model->tier) : "";
}

engine::Sprite GetRelicCompleteSprite(int relicId) {
  const auto model = GetRelicModel(relicId);
  return model ? picture(model->relicType, std::to_string(model->tier)) : engine::Sprite();
}

// Looks up the type and hands over to the overload above; an unknown id gives an empty sprite.
engine::Sprite GetRelicEmptySprite(int relicId) {
  const auto model = GetRelicModel(relicId);
  return model ? GetRelicEmptySprite(model->relicType) : engine::Sprite();
}

engine::Sprite GetRelicPartSprite(int relicId, int partId) {
  const auto model = GetRelicModel(relicId);
  return model ? picture(model->relicType, fmt::format("{}_{}", model->tier, partId)) : engine::Sprite();
}

}  // namespace RelicDataSet
