#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "game/data/hero/FilterManager.h"
#include "view/reward/SelectSlots.h"
#include "view/widgets/UIObjFilter.h"

/// Base of the popups in which one entry of a list is marked, and its id handed to "selectCb".
class PopupSelect : public UIBase, public IFilter {
 public:
  using UIBase::UIBase;

  void onCreate() override;
  /// Clears the filter; the derived popup then runs `CompleteFilter`.
  void onActivate(const Param& param) override;
  FilterManager& filterManager() override { return _filterManager; }
  /// Builds the list anew, with nothing marked.
  void CompleteFilter() override;

 protected:
  virtual void BuildScroll() = 0;
  virtual void OnClickSelectBtn();

  void OnClickSlot(int idx, int selectId);
  /// Those that pass the filter and have a role, the best grade first.
  RefList<HeroModel> passing(const RefList<HeroModel>& heroes) const;
  void listHeroes(const RefList<HeroModel>& heroes);

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  /// 0 while nothing is marked.
  int CurrentId = 0;

 private:
  ui::Button _selectBtn = child("selectBtn");
  ScrollSlotSource<SlotResultItemHeroSelect> _heroSlots{_scroll->root(), "reward/SlotResultItemHeroSelect"};
  FilterManager _filterManager;
  Callback<int> _selectCb;
};
