#pragma once

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

NAMED_ENUM(VelkorComponentType, NONE, Engine, Bolt, Gear, Screw, Handle, Booster, Weapon, Dessert);

/// A component that the player has fitted, or has just rolled.
struct VelkorComponent : Bean {
  static constexpr auto KEY = "velkor_component";

  static constexpr auto KEY_TEMP = "velkor_component_temp";

  int64_t id = 0;
  VelkorComponentType type = VelkorComponentType::NONE;
  int velkor_component_id = 0;
  int grade = 0;
  int level = 0;
  int64_t battle_power = 0;
  OrderedMap<StatType, BBNumber> statDic;
  OrderedMap<FeatureType, BBNumber> featureTypeDic;
  StatType subStatType = StatType::None;
  BBNumber subStatValue;

  void setdata(const Json& json) override;

  bool IsEmpty() const;
  int SellMetal() const;
};

struct VelkorComponentModel : Bean {
  int id = 0;
  int prob = 0;
  VelkorComponentType type = VelkorComponentType::NONE;
  OrderedMap<StatType, float> statDic;
  OrderedMap<FeatureType, float> featureTypeDic;
  StatType subStatType = StatType::None;
  float subStatValue = 0;

  void setdata(const Json& json) override;
};

/// A level of the workshop.
struct VelkorComponentLevelModel : Bean {
  int level = 0;
  int level_up_metal = 0;

  void setdata(const Json& json) override;
};

/// The weight of rolling `grade` at a level of the workshop.
struct VelkorComponentGradeProbModel : Bean {
  int level = 0;
  int grade = 0;
  int prob = 0;

  void setdata(const Json& json) override;
};

/// The workshop's level and the unopened boxes.
struct PlayerVelkorComponent : Bean {
  static constexpr auto KEY = "player_velkor_component";

  int level = 0;
  int box = 0;

  void setdata(const Json& json) override;
};
