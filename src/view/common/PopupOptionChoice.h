#pragma once

#include "control/ui/UIBase.h"

/// A popup of toggles, one for each member of `Option`, of which the player confirms one. Layout:
/// common/PopupOptionChoice.
template <NamedEnum Option>
class PopupOptionChoice : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, [this] {
      for (const auto& [option, toggle] : _toggles) {
        if (toggle.isOn()) Confirm(option);
      }
      onBack();
    });
  }

 protected:
  void Select(Option option) const { _toggles.at(option).set(true); }
  virtual void Confirm(Option option) = 0;

 private:
  OrderedMap<Option, ui::Toggle> _toggles = childrenOf("options");
  ui::Button _confirmBtn = child("confirmBtn");
};
