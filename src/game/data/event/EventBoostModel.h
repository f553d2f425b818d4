/*
 * Declares an event boost, which stores a factor and derives the percentage for display from it.
 */
#pragma once

#include "game/data/Bean.h"

struct EventBoostModel : Bean {
  NAMED_MEMBER_ENUM(BoostType, NONE, ReturnMagiciteBonus, MagiciteDungeonBonus, SoulDungeonBonus, FlyIslandBonus,
                    VelkorDash);

  int id = 0;
  // Stays NONE until setdata reads boost_type.
  BoostType boostType = BoostType::NONE;
  float boost_value = 0;  // a factor: 1 is no boost

  void setdata(const Json& json) override;
  /// In percent.
  float getDisplayValue() const;
};
