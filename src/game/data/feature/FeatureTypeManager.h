#pragma once

#include "game/data/feature/FeatureData.h"

/// Combines the bonuses of all growth systems.
namespace FeatureTypeManager {

/// Forgets every source, before another player's are stored.
void clear();
/// Replaces the source of `listType`; an absent object changes nothing.
void addFeatureData(FeatureData::FeatureListType listType, const Json& json);
void setFeatureData(FeatureData::FeatureListType listType, Ref<FeatureData> data);
Ref<FeatureData> getFeatureData(FeatureData::FeatureListType listType);

BBNumber getValue(FeatureType featureType);
/// `value` with the bonus applied. The whole-number forms round down.
BBNumber getResultValue(FeatureType featureType, BBNumber value);
int getResultValue(FeatureType featureType, int value);
int64_t getResultValue(FeatureType featureType, int64_t value);
/// A fraction would silently pick a whole-number form: make it a `BBNumber`.
void getResultValue(FeatureType featureType, double value) = delete;

}  // namespace FeatureTypeManager
