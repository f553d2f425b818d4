#pragma once

#include <unordered_map>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// The account-wide bonuses that one growth system grants.
struct FeatureData : Bean {
  NAMED_MEMBER_ENUM(FeatureListType, None = -1, Laboratory, Facility, GuildResearch, CarryingEffect, VelkorParts,
                    Familiar, VelkorComponent, CaptainSkin);

  FeatureListType type = FeatureListType::None;
  std::unordered_map<FeatureType, BBNumber> featureMap;

  void setdata(const Json& json) override;
  void addFeatureValue(FeatureType featureType, BBNumber value);
  /// Neutral when this system grants none.
  BBNumber getValue(FeatureType featureType) const;

  /// 1 for a bonus that is a factor, 0 for one that is added.
  static BBNumber neutralValue(FeatureType featureType);
  static BBNumber combine(FeatureType featureType, BBNumber value, BBNumber bonus);
};
