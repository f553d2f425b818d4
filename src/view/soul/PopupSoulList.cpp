/*
 * Shows the heroes that the opening popup offers, filtered and sorted, and lets the player pick
 * one. The opener is reached only through its IUISoulList handle, which supplies the candidates
 * and the needed count. A tap merely stores the choice; the opener learns of it when the confirm
 * button is pressed.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data/hero/FilterManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/screens/Soul.h"
#include "view/reward/SoulListSlot.h"
#include "view/widgets/UIObjFilter.h"

namespace {

class PopupSoulList final : public UIBase, public PopupSoulListScreen, public IFilter {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupSoulList::onClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    _iUISoulList = param.get<Handle<IUISoulList>>("i_ui_soul_list");
    _selectHeroId = param.get<int>("select_hero_id");
    _blockHeroId = param.get<int>("block_hero_id");
    // Set up before the filter widget gets this popup, through which it can reach the manager.
    _filterManager.Init();
    _uiFilter->initData(*this);
    CompleteFilter();
  }

  FilterManager& filterManager() override { return _filterManager; }

  void CompleteFilter() override {
    std::vector<Param> items;
    // With the opener gone, an empty list is built, so no old rows stay behind.
    if (!_iUISoulList) return _scroll->build<SoulListSlot>(std::move(items));
    for (const auto& model : HeroListManager::modelFilterSorting(_iUISoulList->heroSoulList(), _filterManager)) {
      const auto manage = HeroDataSet::getManageModel(model->id);
      if (!manage || !manage->is_active) continue;
      // The blocked hero is still listed, with a flag for its slot; a block id of 0 is used when
      // nobody is to be blocked.
      items.push_back(SoulListSlot::MakeParam(model->id, model->id == _blockHeroId, _iUISoulList->needCount(),
                                              {this, &PopupSoulList::selectCb}));
    }
    _scroll->build<SoulListSlot>(std::move(items));
  }

 private:
  void selectCb(int idx, int heroId) {
    _selectHeroId = heroId;
    _scroll->SetSelectedSlot(idx);
  }

  void onClickConfirmBtn() {
    // Without a tap this hands back the id given at opening, which may be 0 for no choice.
    if (_iUISoulList) _iUISoulList->SelectHero(_selectHeroId);
    onBack();
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Nested<UIObjFilter> _uiFilter = child("filter");
  ui::Button _confirmBtn = child("confirmBtn");
  FilterManager _filterManager;
  Handle<IUISoulList> _iUISoulList;
  int _selectHeroId = 0;
  int _blockHeroId = 0;
};

Param sample() {
  // Static, so that it outlives this call: the popup keeps a handle to it and asks it again
  // whenever the filter completes.
  static struct Everyone final : Tracked, IUISoulList {
    RefList<HeroModel> heroSoulList() const override { return HeroListManager::ActiveHeroModelList(); }
    int needCount() const override { return 10; }
    void SelectHero(int) override {}
  } everyone;
  return PopupSoulListScreen::MakeParam(&everyone, 0, 0);
}

const auto registered = UIMeta::popup<PopupSoulList>(UI::Type::SoulList, "soul/PopupSoulList").sample(sample).add();

}  // namespace
