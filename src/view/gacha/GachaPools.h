#pragma once

#include "base/Containers.h"
#include "game/data_set/GachaDataSet.h"
#include "game/data_set/HeroDataSet.h"

/// The gacha that is always open. It features nobody, and its mileage buys a hero by chance.
constexpr int StandardGachaId = 1;

/// The known heroes of a pool, in its order.
inline RefList<HeroModel> heroesOfGachaPool(int poolId) {
  const auto* heroIds = GachaDataSet::getHeroPoolList(poolId);
  if (!heroIds) return {};
  return filtered(mapped(*heroIds, HeroDataSet::getHeroModel), [](const auto& hero) { return bool(hero); });
}
