/*
 * Holds the bonuses of one growth system by feature type and defines how bonuses join: factors
 * multiply, starting from 1, and the others add up, starting from 0.
 */
#include "game/data/feature/FeatureData.h"

#include "base/Containers.h"
#include "game/data/CommonEnumUtil.h"

void FeatureData::setdata(const Json& json) {
  read(json, "type", type);
  // Emptied first, so that a refill drops bonuses the new object lacks.
  featureMap.clear();
  for (const auto featureType : enumValues<FeatureType>()) {
    if (const Json value = json[enumName(featureType)]) featureMap[featureType] = BBNumber(value.text());
  }
}

void FeatureData::addFeatureValue(FeatureType featureType, BBNumber value) {
  // Bonuses of one type accumulate: factors 1.5 and 2 give 3, while added bonuses 1.5 and 2 give
  // 3.5.
  featureMap[featureType] = combine(featureType, getValue(featureType), value);
}

BBNumber FeatureData::getValue(FeatureType featureType) const {
  return valueOr(featureMap, featureType, neutralValue(featureType));
}

BBNumber FeatureData::neutralValue(FeatureType featureType) {
  return CommonEnumUtil::getCalculateType(featureType) == CalculateType::Multiply ? BBNumber::One : BBNumber::Zero;
}

BBNumber FeatureData::combine(FeatureType featureType, BBNumber value, BBNumber bonus) {
  return CommonEnumUtil::getCalculateType(featureType) == CalculateType::Multiply ? value * bonus : value + bonus;
}
