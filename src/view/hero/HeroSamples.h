/*
 * Supplies the first owned hero, which needs a non-empty list, and a list source of all active
 * heroes.
 */
#pragma once

#include "game/data/hero/Hero.h"
#include "game/data_set/HeroListManager.h"
#include "game/screens/Hero.h"

/// What the gallery shows the hero screens with.
namespace HeroSamples {

inline Ref<Hero> hero() { return HeroListManager::HaveHeroList().at(0); }
inline int heroId() { return hero()->hero_id; }

inline HeroListSource everyone() {
  struct Everyone final : Tracked, IUIHeroInfo {
    RefList<HeroModel> CurrentHeroModelList() const override { return HeroListManager::ActiveHeroModelList(); }
  };
  // Static because the returned source points to it after the function has ended.
  static const Everyone list;
  return &list;
}

}  // namespace HeroSamples
