/*
 * Sets a raid boss's hearts to intact, broken or hidden, one by one or as a row.
 */
#include "view/raid/SlotRaidBossHeart.h"

void SlotRaidBossHeart::BuildRow(const std::vector<ui::Nested<SlotRaidBossHeart>>& hearts, int maxHearts,
                                 int remainHearts) {
  // With five widgets, three hearts and one remaining, the row reads Active, Break, Break,
  // NotEnable, NotEnable.
  for (int i = 0; i < countOf(hearts); ++i) {
    hearts[i]->Build(i >= maxHearts ? HeartType::NotEnable : i < remainHearts ? HeartType::Active : HeartType::Break);
  }
}

void SlotRaidBossHeart::Build(HeartType type) {
  _breakEffect.setActive(false);
  setActive(type != HeartType::NotEnable);
  if (type != HeartType::NotEnable) _heartType.active(type);
}

void SlotRaidBossHeart::Break() {
  Build(HeartType::Break);
  // Must follow Build, which switches the effect off.
  _breakEffect.restart();
}
