/*
 * Reads the player's alchemy offers from compact strings, one for each tier, and gives the limits
 * with the player's feature bonuses applied. The constants must be loaded before a record is
 * filled, since they cap the number of offers.
 */
#include "game/data/alchemy/PlayerAlchemy.h"

#include "base/Text.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/AlchemyDataSet.h"
#include "util/ZUtil.h"

namespace {

/// An offer reads "12_Weapon_2": the hero, the part and the count.
PlayerAlchemy::HeroData parseOffer(const std::string& offer) {
  const auto parts = text::split(offer, "_");
  // `NONE` is the fallback for the part's name.
  return {text::toInt(parts.at(0)), ZUtil::stringToEnum(parts.at(1), Morvek::EquipPart::NONE),
          text::toInt(parts.at(2))};
}

}  // namespace

void PlayerAlchemy::setdata(const Json& json) {
  BEAN_FILL(json, free_refresh_count, free_refresh_at);
  setHeroData(json);
}

void PlayerAlchemy::setHeroData(const Json& json) {
  for (int tier = 1; tier <= countOf(_offers); ++tier) {
    // Tier 1 reads `tier1_hero_data`, with offers parted by spaces. Empty pieces are skipped, so
    // an empty text gives no offers instead of one that `parseOffer` cannot take apart.
    auto offers = text::split(json[fmt::format("tier{}_hero_data", tier)].text(""), " ", text::Empty::Skip);
    // The minimum lets this shorten the list but not lengthen it: with a `hero_count` of 3, five
    // offers become three and two stay two. Growing it would add empty texts for `parseOffer`.
    offers.resize(std::min(countOf(offers), AlchemyDataSet::ConstModel()->hero_count));
    _offers[tier - 1] = mapped(offers, parseOffer);
  }
}

int PlayerAlchemy::MaxFreeRefreshCount() const {
  return FeatureTypeManager::getResultValue(FeatureType::IncAlchemyFreeRefreshCount,
                                            AlchemyDataSet::ConstModel()->free_refresh_count);
}

int PlayerAlchemy::MaxCreationCount() const {
  return FeatureTypeManager::getResultValue(FeatureType::IncAlchemyCreationCount,
                                            AlchemyDataSet::ConstModel()->creation_count);
}

const std::vector<PlayerAlchemy::HeroData>* PlayerAlchemy::HeroDataList(int tier) const {
  // Points into this object, so the pointer must not outlive it, and the next `setdata` replaces
  // the list's content.
  return tier >= 1 && tier <= countOf(_offers) ? &_offers[tier - 1] : nullptr;
}
