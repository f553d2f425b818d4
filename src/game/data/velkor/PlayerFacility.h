#pragma once

#include <array>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// A facility's two abilities. Each raises a stat or, when its stat type is `None`, a feature.
struct FacilityModel : Bean {
  Morvek::FacilityType facility_type = Morvek::FacilityType::NONE;
  StatType statType1 = StatType::None;
  StatType statType2 = StatType::None;
  FeatureType featureType1 = FeatureType::NONE;
  FeatureType featureType2 = FeatureType::NONE;

  void setdata(const Json& json) override;

  bool isResearchFacility() const;
  // The screens name abilities through `FacilityUtil`, which leaves a missing one blank.
  /// The stat's full name, else the feature's. Nothing in the game calls it.
  std::string getAbilityName1() const;
  /// The stat's full name, else the feature's. Nothing in the game calls it.
  std::string getAbilityName2() const;
};

struct FacilityLevelModel : Bean {
  Morvek::FacilityType facility_type = Morvek::FacilityType::NONE;
  int level = 0;
  int level_up_cost = 0;  // essence, to leave this level
  BBNumber stat_value_1;
  BBNumber stat_value_2;
  BBNumber feature_value_1;
  BBNumber feature_value_2;

  void setdata(const Json& json) override;
};

struct PlayerFacility : Bean {
  static constexpr int MAX_HERO = 2;

  Morvek::FacilityType facility_type = Morvek::FacilityType::NONE;
  int level = 0;
  std::array<int, MAX_HERO> heroes{};  // 0 is an empty place

  void setdata(const Json& json) override;

  /// The facility's row, or none. Nothing in the game calls it.
  Ref<FacilityModel> getModel() const;
  Ref<FacilityLevelModel> getFacilityLevelModel() const;
  Ref<FacilityLevelModel> getFacilityNextLevelModel() const;
  bool isMaxLevel() const;
};
