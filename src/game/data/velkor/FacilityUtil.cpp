/*
 * Picks heroes for a facility and turns ability rows into a name and a value to show. The
 * automatic choice passes over heroes who are placed in other facilities or lack an aptitude for
 * this one, then ranks the rest by aptitude id. Both text functions end in one shared helper, so a
 * facility's abilities and a hero's aptitude read alike.
 */
#include "game/data/velkor/FacilityUtil.h"

#include <algorithm>
#include <limits>

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/HeroDataSet.h"

namespace FacilityUtil {
namespace {

struct Place {
  int heroId = 0;
  int rank = std::numeric_limits<int>::min();  // the id of the hero's aptitude row
};

bool isPlacedElsewhere(int heroId, Morvek::FacilityType type) {
  // Skips the facility being filled, so its present heroes stay eligible and can be chosen again.
  return std::ranges::any_of(FacilityDataSet::GetFacilityList(), [&](const auto& facility) {
    return facility->facility_type != type && contains(facility->heroes, heroId);
  });
}

Ref<HeroFacilityModel> aptitudeFor(int heroId, Morvek::FacilityType type) {
  const auto hero = HeroDataSet::getHeroModel(heroId);
  // The first slot is tried first, so it wins if both slots suit the same facility type.
  for (int id : {hero->facility_id_1, hero->facility_id_2}) {
    const auto aptitude = HeroDataSet::getFacilityModel(id);
    if (aptitude && aptitude->facilityType == type) return aptitude;
  }
  return nullptr;
}

// A stat takes precedence over a feature. With neither, both texts stay empty.
AbilityTexts describe(StatType stat, BBNumber statValue, FeatureType feature, BBNumber featureValue) {
  if (stat != StatType::None) {
    // Signed, as the features' bonuses and the training room's are: "+0%" before the first level.
    const auto value = CommonEnumUtil::getStatStr(stat, statValue);
    return {CommonEnumUtil::getStatTypeLocaleFull(stat), value.starts_with('-') ? value : "+" + value};
  }
  if (feature == FeatureType::NONE) return {};
  return {FacilityDataSet::GetFeatureTypeName(feature),
          CommonEnumUtil::getFeatureTypeValueStr(feature, featureValue, false)};
}

}  // namespace

std::pair<int, int> autoSetHero(Morvek::FacilityType facilityType, const RefList<Hero>& candidates) {
  Place first;
  Place second;
  for (const auto& hero : candidates) {
    if (isPlacedElsewhere(hero->hero_id, facilityType)) continue;
    const auto aptitude = aptitudeFor(hero->hero_id, facilityType);
    if (!aptitude) continue;
    // The newcomer competes with the weaker of the two places. Aptitude ids 3, 5 and 4 in turn
    // give (3, -), (3, 5) and (4, 5), so the pair is not sorted by rank.
    Place& weakest = second.rank < first.rank ? second : first;
    // The strict comparison keeps the earlier hero on a tie. An empty place holds the lowest int
    // and so loses to any greater id.
    if (weakest.rank < aptitude->id) weakest = {hero->hero_id, aptitude->id};
  }
  return {first.heroId, second.heroId};
}

AbilityTexts getLocaleData(int idx, const FacilityModel& model, const FacilityLevelModel& level) {
  if (idx == 1) return describe(model.statType1, level.stat_value_1, model.featureType1, level.feature_value_1);
  return describe(model.statType2, level.stat_value_2, model.featureType2, level.feature_value_2);
}

AbilityTexts getLocaleData(const HeroFacilityModel& aptitude) {
  // An aptitude row has one value, which serves whichever of stat or feature is set.
  return describe(aptitude.statType, aptitude.value, aptitude.featureType, aptitude.value);
}

}  // namespace FacilityUtil
