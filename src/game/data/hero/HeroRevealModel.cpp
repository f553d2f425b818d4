/*
 * Computes the two bonuses of a hidden ability, both growing with the square of the level.
 */
#include "game/data/hero/HeroRevealModel.h"

#include "game/data/StrictEnum.h"

namespace {

float squared(int level) { return static_cast<float>(level) * static_cast<float>(level); }

}  // namespace

void HeroRevealModel::setdata(const Json& json) {
  BEAN_FILL(json, id, name, stat_value, reveal_value, icon);
  readStrict(json, "stat_type", statType);
  readStrict(json, "reveal_type", revealType);
  readStrict(json, "relic_type", relicType);
}

// Level 0 already gives the whole `stat_value`, and level 100 gives (1 + 10000 x 0.0002) = 3 times
// it.
float HeroRevealModel::GetBaseStatBonus(int level) const { return (1 + squared(level) * 0.0002f) * stat_value; }

FloatStatMap HeroRevealModel::GetRevealStatBonus(int level) const {
  // Starts from 0, unlike the base bonus: level 50 gives a quarter of `reveal_value` and level 100
  // all of it.
  return {{revealType, squared(level) * (reveal_value * 0.0001f)}};
}
