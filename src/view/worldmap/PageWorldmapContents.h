#pragma once

#include "control/ui/UIBase.h"

/// The page of a content that the world map opens. It clears the main screen, and its back leads to the world map. The
/// layout may have an "inventoryBtn" and an "eventBoostBtn". An override calls its base first.
class PageWorldmapContents : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override;
  void onActivate(const Param& param) override;
  void onBack() override;

 protected:
  /// From here the page ignores back, until it is shown again or the start has failed.
  virtual void OnClickStartBtn() { isBlockBack = true; }
  /// Every refusal and failure of a start must end here.
  virtual void AfterStartFail() { isBlockBack = false; }

  bool isBlockBack = false;
};

/// The way from a content's page straight back to the running stage, behind a fade.
class UIWorldmapHome {
 public:
  /// `isChangeStageState`: going home also leaves the lounge.
  UIWorldmapHome(UI::Type page, bool isChangeStageState) : _page(page), _isChangeStageState(isChangeStageState) {}

  /// The link need not outlive the call.
  void OnClickHomeBtn() const;
  /// `afterLoadingCb` runs behind the fade, now and at every later press.
  void OnClickHomeBtn(Callback<> afterLoadingCb);

 private:
  void AfterLoading() const;

  UI::Type _page;
  bool _isChangeStageState;
  Callback<> _afterLoadingCb;
};
