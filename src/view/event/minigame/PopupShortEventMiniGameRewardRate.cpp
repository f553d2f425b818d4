/*
 * Shows the odds of one quarry floor as two groups of rows, special and normal. Each activation
 * reads the tables, gives the rows of the last opening back to their pools, computes the
 * percentages with RewardRates::mining and takes a fresh row for each reward. Model lists and rate
 * lists are matched by index, so their order must not change between the calculation and the
 * display.
 */
#include <vector>

#include "base/Containers.h"
#include "control/ui/UIMeta.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "util/ObjectPool.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/event/minigame/RewardRates.h"

namespace {

/// One reward of the quarry's draw and its chance.
class SlotShortEventMiniGameRewardRate final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  using CustomSlotInterface::OnActivate;

  /// `prob` in percent.
  void OnActivate(ResultItem::Target target, int id, int value, float prob) {
    _target = target;
    _id = id;
    _value = value;
    _prob = prob;
    // A target of None has no item whose name and amount could be shown, so it takes a fixed text.
    _nameText.set(target == ResultItem::Target::None ? Locale::get("EVENT.PORTAL_DESC")
                                                     : ResultItemUtil::getNameAmount(target, id, BBNumber(value)));
    _probText.set(ZUtil::commaNotationPercent(prob, 2));
  }

 private:
  ui::Text _nameText = child("titleText");
  ui::Text _probText = child("valueText");
  ResultItem::Target _target = ResultItem::Target::None;
  int _id = 0;
  int _value = 0;
  float _prob = 0;
};

/// The chances of a dig on one floor: the floor's special finds, then the common ones.
class PopupShortEventMiniGameRewardRate final : public UIBase, public PopupShortEventMiniGameRewardRateScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    _contentsId = param.get<int>("contents_id");
    _floor = param.get<int>("floor");
    // Normal rewards depend on the content alone; the special ones also depend on the floor and
    // are collected in BuildScroll.
    _normalModelList = EventDataSet::GetEventShortMiniGameRewardNormalModelList(_contentsId);
    // Must come before BuildScroll, which only adds rows: otherwise those of the previous opening
    // would stay in the lists beside the new ones.
    ReturnSlot();
    BuildScroll();
  }

 private:
  // Each row goes back to the pool it came from. Clearing the lists afterwards keeps a row from
  // being returned a second time at the next opening; at the first opening there is nothing to
  // return.
  void ReturnSlot() {
    for (const auto* slot : _specialList) _specialPool.returnObj(*slot);
    for (const auto* slot : _normalList) _normalPool.returnObj(*slot);
    _specialList.clear();
    _normalList.clear();
  }

  void BuildScroll() {
    _specialModelList.clear();
    // Missing numbers are skipped and leave no gap: if only 1 and 3 exist, they become entries 0
    // and 1. From here on the list position counts, not `idx`.
    for (int idx = 1; idx <= 4; ++idx) {
      if (auto row = EventDataSet::GetEventShortMiniGameRewardSpecialModelList(_contentsId, _floor, idx))
        _specialModelList.push_back(std::move(row));
    }
    // A special find passes two weights: `view_weight` sets its own displayed chance, while
    // `weight` sets how much is left to the normal rewards. The displayed chances therefore need
    // not add up to 100.
    const auto rates = RewardRates::mining(mapped(_specialModelList, [](const auto& row) { return row->view_weight; }),
                                           mapped(_specialModelList, [](const auto& row) { return row->weight; }),
                                           mapped(_normalModelList, [](const auto& row) { return row->weight; }));
    _specialRateObj.setActive(!_specialModelList.empty());
    for (int i = 0; i < countOf(_specialModelList); ++i) {
      const auto& row = *_specialModelList[i];
      SetSlot(row.reward_type, row.reward_id, row.reward_value, rates.special[i], true);
    }
    for (int i = 0; i < countOf(_normalModelList); ++i) {
      const auto& row = *_normalModelList[i];
      SetSlot(row.reward_type, row.reward_id, row.reward_value, rates.normal[i], false);
    }
  }

  // `isSpecial` picks both the pool and the list, and the two choices must agree, since ReturnSlot
  // relies on them to give the row back to the right pool.
  void SetSlot(ResultItem::Target target, int id, int value, float prob, bool isSpecial) {
    auto& slot = (isSpecial ? _specialPool : _normalPool).getObj();
    slot.OnActivate(target, id, value, prob);
    (isSpecial ? _specialList : _normalList).push_back(&slot);
  }

  ui::Node _specialRateObj = child("specialRates");
  SlotPool<SlotShortEventMiniGameRewardRate> _specialPool{child("specialRows")};
  SlotPool<SlotShortEventMiniGameRewardRate> _normalPool{child("normalRows")};
  // Rows now on show, borrowed from the pools.
  std::vector<SlotShortEventMiniGameRewardRate*> _specialList;
  std::vector<SlotShortEventMiniGameRewardRate*> _normalList;
  RefList<EventShortMiniGameRewardSpecialModel> _specialModelList;
  RefList<EventShortMiniGameRewardNormalModel> _normalModelList;
  int _contentsId = 0;
  int _floor = 0;
};

const auto registered =
    UIMeta::popup<PopupShortEventMiniGameRewardRate>(UI::Type::PopupShortEventMiniGameRewardRate,
                                                     "event/minigame/PopupShortEventMiniGameRewardRate")
        .sample([] { return PopupShortEventMiniGameRewardRateScreen::MakeParam(1, 1); })
        .add();

}  // namespace
