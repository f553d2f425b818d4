#pragma once

#include "engine/ui/View.h"

/// A "slider" of whole numbers, with whichever of "minBtn", "maxBtn", "minusBtn" and "plusBtn" its layout has.
class UICountSliderUtil final : public ui::View {
 public:
  explicit UICountSliderUtil(ui::Node root);

  /// `changeAction` runs at every change of the value.
  void Init(Callback<> changeAction) { _changeAction = std::move(changeAction); }
  void SetValue(int min, int max, int value);
  int CurrentValue() const { return static_cast<int>(_slider.value()); }

 private:
  ui::Slider _slider = child("slider");
  Callback<> _changeAction;
};
