/*
 * Keeps one `FeatureData` for each growth system and folds them into a single bonus per feature
 * type, which the `getResultValue` forms apply to a caller's value. Totals are not cached, so a
 * replaced source counts from the next call on.
 */
#include "game/data/feature/FeatureTypeManager.h"

#include "base/Containers.h"

namespace FeatureTypeManager {
namespace {

OrderedMap<FeatureData::FeatureListType, Ref<FeatureData>> sources;

}  // namespace

void clear() { sources.clear(); }

void addFeatureData(FeatureData::FeatureListType listType, const Json& json) {
  if (json) setFeatureData(listType, Bean::makeBean<FeatureData>(json));
}

void setFeatureData(FeatureData::FeatureListType listType, Ref<FeatureData> data) {
  // The pointer must not be null, because `getValue` calls through each stored source.
  sources[listType] = std::move(data);
}

Ref<FeatureData> getFeatureData(FeatureData::FeatureListType listType) { return valueOr(sources, listType); }

BBNumber getValue(FeatureType featureType) {
  BBNumber total = FeatureData::neutralValue(featureType);
  for (const auto& source : sources)
    total = FeatureData::combine(featureType, total, source.second->getValue(featureType));
  return total;
}

BBNumber getResultValue(FeatureType featureType, BBNumber value) {
  return FeatureData::combine(featureType, value, getValue(featureType));
}

int getResultValue(FeatureType featureType, int value) {
  // Rounding happens once, after the sources are combined: 10 with a factor of 1.25 is 12.5 and
  // returns 12.
  return BBNumber::Floor(getResultValue(featureType, BBNumber(value))).toInt();
}

int64_t getResultValue(FeatureType featureType, int64_t value) {
  return BBNumber::Floor(getResultValue(featureType, BBNumber(value))).toLong();
}

}  // namespace FeatureTypeManager
