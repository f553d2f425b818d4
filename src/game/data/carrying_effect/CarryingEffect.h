/*
 * Declares the table row of a carrying effect and the record that ties a player to such a row by
 * carrying_effect_id.
 */
#pragma once

#include <string>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatTargetModel.h"

class CombatUnitInfo;

/// An account-wide effect that comes with owning a hero or a familiar.
struct CarryingEffectModel : Bean {
  NAMED_MEMBER_ENUM(CarryType, grade, awaken, familiar);

  int id = 0;
  float effect_num = 0;
  std::string desc;
  std::string icon;
  std::string locale_key_title;
  std::string locale_key_desc;
  CarryType carryType{};
  FeatureType featureType{};
  StatType statType{};
  CombatTargetModel::TargetBase targetBase{};

  void setdata(const Json& json) override;

  // The level comes from the caller, as the row holds none. A unit that does not satisfy
  // targetBase gets 0.
  float GetCarryingEffect(const CombatUnitInfo& unitInfo, int level) const;
};

struct PlayerCarryingEffect : Bean {
  static constexpr auto KEY = "player_carrying_effect";

  int player_id = 0;
  int carrying_effect_id = 0;
  int count = 0;

  void setdata(const Json& json) override;
};
