/*
 * Draws the gauge of a hero's reveal level and the texts of the two bonuses it gives. For an owned
 * hero the gauge shows the stored level while the bonuses follow the applied one. The entry
 * methods differ only in where they take the levels and the cap from, and share the two helpers at
 * the end.
 */
#include "view/hero/SlotReveal.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"

namespace {

/// The decimals that tell each level's bonus from the next, however little a level adds: a level reads alike on the
/// page and on both sides of a success.
int decimalsFor(int heroId, bool isPotential) {
  // The step that needs the most decimals decides: if one needs 1 and another 2, every level reads
  // with 2.
  int decimals = 0;
  for (int level = 0; level < SlotReveal::MaxLevel; ++level)
    decimals = std::max(decimals, HeroDataSet::GetRevealExtraDecimals(heroId, isPotential, level, level + 1));
  return decimals;
}

}  // namespace

void SlotReveal::Build(int heroId, bool isPage) {
  if (isPage) _uiTypeSetting.active(0);
  const auto hero = HeroDataSet::getHero(heroId);
  if (!hero) return;
  // Grade 5 with 2 awakenings gives a cap of 70; from 10 stars on the cap stays at 100.
  BuildGauge(heroId, hero->reveal_level, capFor(hero->grade + hero->awake));
  BuildBonuses(heroId, hero->GetApplyRevealLevel());
}

void SlotReveal::BuildChange(int heroId, int beforeLevel) {
  const auto hero = HeroDataSet::getHero(heroId);
  if (!hero) return;
  const int level = hero->GetApplyRevealLevel();
  BuildGauge(heroId, hero->reveal_level, capFor(hero->grade + hero->awake));
  // With 60 before and 50 applied now, both sides read 50, so the change is not shown as a loss.
  const int before = std::min(beforeLevel, level);
  BuildBonuses(heroId, before);
  _afterPotentialText.set(HeroDataSet::GetRevealLocale(heroId, true, level, true, decimalsFor(heroId, true)));
  _afterRevealText.set(HeroDataSet::GetRevealLocale(heroId, false, level, true, decimalsFor(heroId, false)));
}

void SlotReveal::BuildCollection(int heroId, bool isAwaken) {
  const int level = isAwaken ? MaxLevel : 0;
  BuildGauge(heroId, level, isAwaken ? MaxLevel : capFor(HeroDataSet::getHeroModel(heroId)->base_grade));
  BuildBonuses(heroId, level);
}

void SlotReveal::BuildGauge(int heroId, int level, int cap) {
  _nameText.set(HeroDataSet::GetHeroRevealName(heroId));
  _icon.set(HeroDataSet::GetRevealEffectIcon(HeroDataSet::getHeroModel(heroId)->reveal_id));
  _limitValue.set(ZUtil::commaNotation(cap));
  _slider.setRange(0, MaxLevel);
  _slider.set(static_cast<float>(level));
  // Read back from the slider, so the range and the level must be set first.
  _valueText.set(ZUtil::commaNotation(_slider.value(), 2));
  _limitSlider.setRange(0, MaxLevel);
  // This slider covers the part out of reach: a cap of 70 sets it to 30.
  _limitSlider.set(static_cast<float>(MaxLevel - cap));
}

void SlotReveal::BuildBonuses(int heroId, int level) {
  _potentialText.set(HeroDataSet::GetRevealLocale(heroId, true, level, false, decimalsFor(heroId, true)));
  _revealText.set(HeroDataSet::GetRevealLocale(heroId, false, level, false, decimalsFor(heroId, false)));
}
