#pragma once

#include "control/ui/UIBase.h"
#include "game/screens/Common.h"

/// A message with one or two buttons, and perhaps a price or a reward. It closes before the chosen callback runs;
/// closed by anything but a button or the back key, it runs the callback of "no".
class PopupCommon : public UIBase, public PopupCommonScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override;
  void onActivate(const Param& param) override;
  void onBack() override;
  void onDeactivate() override;
  virtual void onClickYesBtn();

 private:
  void onClickDimBtn();
  void BuildResource(ResultItem::Target target, BBNumber amount);

  ui::Text _messageText = child("messageText");
  ui::Button _yesBtn = child("yesBtn");
  ui::Button _noBtn = child("noBtn");
  ui::Button _dimBtn = child("dimBtn");
  ui::Node _resourceObj = child("resourceObj");
  ui::Image _resourceImage = child("resourceObj/iconImage");
  ui::Text _resourceText = child("resourceObj/valueText");

  CommonPopupType _popupType{};
  Callback<> _yesCb;
  Callback<> _noCb;
};
