#pragma once

#include <memory>

#include "control/ui/UIBase.h"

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
  /// `veil` holds the touch guard until the stage is back.
  void AfterLoading(std::shared_ptr<const void> veil) const;

  UI::Type _page;
  bool _isChangeStageState;
  Callback<> _afterLoadingCb;
};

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
  /// The home button's tap, ignored as back is: a start's reply that came on the way home would take its fade over.
  void goHome(const UIWorldmapHome& home) const {
    if (!isBlockBack) home.OnClickHomeBtn();
  }

  bool isBlockBack = false;
};
