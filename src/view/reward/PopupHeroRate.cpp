/*
 * Fills popups that list outcomes with their chances, one section for each key. Opening clears the
 * sections and scrolls to the top, then the derived popup adds its entries, and AfterActivate
 * makes the first rows. Scrolling makes further rows as they come near.
 */
#include "view/reward/PopupHeroRate.h"

#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/reward/ResultItemUtil.h"

PopupSectionRate::PopupSectionRate(ui::Node root) : UIBase(std::move(root)) {
  _scroll.onScroll(this, &PopupSectionRate::showRowsInSight);
}

void PopupSectionRate::onActivate(const Param&) {
  for (const auto& [key, section] : _sections) section->clear();
  _scroll.setOffset(0);
}

void PopupSectionRate::AfterActivate() {
  UIBase::AfterActivate();
  showRowsInSight();
}

void PopupSectionRate::showRowsInSight() {
  // A screen's height ahead, so that a fling finds its rows made.
  const engine::Rect sight = _scroll.bounds();
  // With an offset of 600 and a height of 400, sight ends at 1000 and rows are made down to 1400.
  for (const auto& [key, section] : _sections) section->showRowsAbove(sight.y + 2 * sight.height);
}

int PopupSectionRate::BuildBoxTitle(const Param& param) const {
  const auto rewardType = param.get<ResultItem::Target>("rewardType");
  const int rewardId = param.get<int>("rewardId");
  _titleText.set(ResultItemUtil::GetName(rewardType, rewardId));
  _infoText.set(ResultItemUtil::GetDesc(rewardType, rewardId));
  return rewardId;
}

void PopupHeroRate::setSlot(const Ref<HeroModel>& hero, float prob, bool isPickUp) const {
  // Written as a negated comparison so that a NaN chance is turned away too.
  if (!hero || !(prob > 0) || !_sections.contains(hero->base_grade)) return;
  _sections.at(hero->base_grade)
      ->add(SlotResultItemRate::MakeHeroParam(hero->id, HeroDataSet::GetName(hero->id), prob, isPickUp));
}
