/*
 * Reads vessel components, the rows they are rolled from and the workshop's levels, and prices a
 * component for sale. Owned components and table rows share one reader for their numbered
 * abilities, which sorts them into stats and features by name. They differ in how a value is read:
 * owned ones parse text into big numbers, table rows take floats.
 */
#include "game/data/velkor/VelkorComponent.h"

#include <cmath>

#include "game/data/feature/FeatureTypeManager.h"
#include "util/ZUtil.h"

namespace {

constexpr int AbilityCount = 3;

/// An ability's name is that of a stat or else of a feature.
template <class Record, class ReadValue>
void readAbilities(const Json& json, Record& record, ReadValue readValue) {
  // Emptied first because values are added below; without this a refill would double them.
  record.statDic.clear();
  record.featureTypeDic.clear();
  for (int n = 1; n <= AbilityCount; ++n) {
    const auto name = json[fmt::format("ability_type_{}", n)].text("");
    const auto value = json[fmt::format("ability_value_{}", n)];
    // The name is tried as a stat and then as a feature; one that is neither is dropped together
    // with its value.
    if (const auto stat = parseEnum<StatType>(name, true).value_or(StatType::None); stat != StatType::None) {
      // Slots with the same stat add up: values 5 and 3 give 8 under one key.
      record.statDic[stat] += readValue(value);
    } else if (const auto feature = ZUtil::stringToEnum(name, FeatureType::NONE); feature != FeatureType::NONE) {
      record.featureTypeDic[feature] += readValue(value);
    }
  }
}

}  // namespace

void VelkorComponent::setdata(const Json& json) {
  BEAN_FILL(json, id, velkor_component_id, grade, level, battle_power, type);
  read(json, "sub_stat_type", subStatType);
  read(json, "sub_stat_value", subStatValue);
  readAbilities(json, *this, [](const Json& value) { return BBNumber(value.text()); });
}

// Either mark is enough, so a typed component without a model id is empty too.
bool VelkorComponent::IsEmpty() const { return type == VelkorComponentType::NONE || velkor_component_id == 0; }

int VelkorComponent::SellMetal() const {
  if (IsEmpty()) return 0;
  // Grade weighs more than level. Grade 2 at level 10 gives about 4.59 * 10 + 100 = 146 before the
  // metal bonus, and the 100 is a floor for low grades and levels.
  const float base = std::pow(static_cast<float>(grade), 2.2f) * static_cast<float>(level) + 100;
  return FeatureTypeManager::getResultValue(FeatureType::IncMetalEarn, BBNumber(base)).toInt();
}

void VelkorComponentModel::setdata(const Json& json) {
  BEAN_FILL(json, id, prob, type);
  read(json, "sub_stat_type", subStatType);
  read(json, "sub_stat_value", subStatValue);
  readAbilities(json, *this, [](const Json& value) { return value.asFloat(); });
}

void VelkorComponentLevelModel::setdata(const Json& json) { BEAN_FILL(json, level, level_up_metal); }

void VelkorComponentGradeProbModel::setdata(const Json& json) { BEAN_FILL(json, level, grade, prob); }

void PlayerVelkorComponent::setdata(const Json& json) { BEAN_FILL(json, level, box); }
