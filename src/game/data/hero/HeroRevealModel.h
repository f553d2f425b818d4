#pragma once

#include "game/data/Bean.h"
#include "game/data/StatMap.h"
#include "game/data/relic/Relic.h"

/// A hidden ability: one bonus for its hero, and one for every hero of the player.
struct HeroRevealModel : Bean {
  int id = 0;
  std::string name;
  std::string icon;
  StatType statType{};
  float stat_value = 0;
  StatType revealType{};
  float reveal_value = 0;
  RelicDataSet::RelicType relicType{};

  void setdata(const Json& json) override;
  /// The hero's own bonus to `statType`.
  float GetBaseStatBonus(int level) const;
  /// Everyone's bonus: one entry, under `revealType`.
  FloatStatMap GetRevealStatBonus(int level) const;
};
