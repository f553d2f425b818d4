/*
 * Keeps the mark, the select button and the chosen id in step while one entry is picked from a
 * list. Rebuilding the list drops the mark and disables the button, a tap on a slot sets both, and
 * the button hands the id to the callback before the popup closes.
 */
#include "view/reward/PopupSelect.h"

#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroListManager.h"

void PopupSelect::onCreate() {
  UIBase::onCreate();
  _selectBtn.onClick(this, &PopupSelect::OnClickSelectBtn);
}

void PopupSelect::onActivate(const Param& param) {
  _selectCb = param.get<Callback<int>>("selectCb", {});
  _filterManager.Init();
}

void PopupSelect::CompleteFilter() {
  CurrentId = 0;
  _selectBtn.setProperty("available", false);
  BuildScroll();
}

void PopupSelect::OnClickSlot(int idx, int selectId) {
  CurrentId = selectId;
  _selectBtn.setProperty("available", true);
  _scroll->SetSelectedSlot(idx);
}

void PopupSelect::OnClickSelectBtn() {
  // An id of 0 means nothing is marked, so the popup stays open and the callback isn't run.
  if (CurrentId == 0) return;
  _selectCb(CurrentId);
  onBack();
}

RefList<HeroModel> PopupSelect::passing(const RefList<HeroModel>& heroes) const {
  const auto listed = filtered(heroes, [](const auto& hero) { return hero && hero->role != Morvek::Role::NONE; });
  return HeroListManager::modelFilterSorting(listed, _filterManager);
}

void PopupSelect::listHeroes(const RefList<HeroModel>& heroes) {
  const Callback<int, int> mark(this, &PopupSelect::OnClickSlot);
  _scroll->build(_heroSlots,
                 mapped(heroes, [&](const auto& hero) { return SlotResultItemHeroSelect::MakeParam(hero, mark); }));
}
