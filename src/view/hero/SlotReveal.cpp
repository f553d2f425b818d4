#include "view/hero/SlotReveal.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"

void SlotReveal::Build(int heroId, bool isPage) {
  if (isPage) _uiTypeSetting.active(0);
  const auto hero = HeroDataSet::getHero(heroId);
  if (!hero) return;
  BuildGauge(heroId, hero->reveal_level, capFor(hero->grade + hero->awake));
  BuildBonuses(heroId, hero->GetApplyRevealLevel());
}

void SlotReveal::BuildChange(int heroId, int beforeLevel) {
  const auto hero = HeroDataSet::getHero(heroId);
  if (!hero) return;
  const int level = hero->GetApplyRevealLevel();
  BuildGauge(heroId, hero->reveal_level, capFor(hero->grade + hero->awake));
  // Both sides with the decimals that tell them apart, however little a level adds.
  const int before = std::min(beforeLevel, level);
  const int ownExtra = HeroDataSet::GetRevealExtraDecimals(heroId, true, before, level);
  const int crewExtra = HeroDataSet::GetRevealExtraDecimals(heroId, false, before, level);
  BuildBonuses(heroId, before, ownExtra, crewExtra);
  _afterPotentialText.set(HeroDataSet::GetRevealLocale(heroId, true, level, true, ownExtra));
  _afterRevealText.set(HeroDataSet::GetRevealLocale(heroId, false, level, true, crewExtra));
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
  _valueText.set(ZUtil::commaNotation(_slider.value(), 2));
  _limitSlider.setRange(0, MaxLevel);
  _limitSlider.set(static_cast<float>(MaxLevel - cap));
}

void SlotReveal::BuildBonuses(int heroId, int level, int ownExtra, int crewExtra) {
  _potentialText.set(HeroDataSet::GetRevealLocale(heroId, true, level, false, ownExtra));
  _revealText.set(HeroDataSet::GetRevealLocale(heroId, false, level, false, crewExtra));
}
