#pragma once

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/pass/PassModel.h"
#include "game/reward/ResultItem.h"
#include "util/RemainTimer.h"

/// What every pass panel has: a pass's name and banner, its levels, the purchase of its premium track, and claim-all.
class PanelPassBase : public UIPanel {
 public:
  using UIPanel::OnActivate;
  using UIPanel::UIPanel;

  void OnCreate() override;
  virtual void OnActivate(int) { UIPanel::OnActivate(); }

 protected:
  using Claim = Callback<RefList<ResultItem>>;

  virtual void OnClickPurchaseBtn() {}
  virtual void OnClickAllClearBtn() {}

  /// Hands the premium track of `passId` over to the shop's purchase popup.
  static void purchase(int passId, bool isSeason);
  /// Claims every reached level of the pass through `send`, or says that there is none.
  static void claimAll(bool canGetReward, const std::function<void(Claim)>& send);

  /// Lists the levels, opening at the highest one reached.
  template <class Slot>
  void buildLevels(std::vector<Param> items, int reached, bool isRefresh) {
    if (isRefresh) return _scroll->refresh(std::move(items));
    _scroll->build<Slot>(std::move(items), {.offset = std::max(reached - 1, 0)});
  }

  /// The purchase button, dead without a row, and the bought marker.
  void BuildPurchase(const Ref<PlayerPass>& row) const;

  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  UIButtonUtil _purchaseBtn = child("purchaseBtn");
  ui::Node _purchaseCompleteObj = child("purchaseCompleteObj");
  ui::Image _bannerImage = child("bannerImage");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  UIButtonUtil _allClearBtn = child("allClearBtn");
};

/// The raid pass alone, with the time left in the raid season. Nothing hosts it yet. Layout: pass/PanelPassRaid.
class PanelPassRaid final : public PanelPassBase {
 public:
  using PanelPassBase::OnActivate;
  using PanelPassBase::PanelPassBase;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void BuildInfo();
  void BuildScroll(bool isRefresh);
  void BuildRemainTimer();
  void OnClickPurchaseBtn() override;
  void OnClickAllClearBtn() override;

  ui::Text _timeText = child("timeText");
  RemainTimer _remainTimer;
};
