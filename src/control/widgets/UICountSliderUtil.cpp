/*
 * Sends the buttons' clicks through the slider, so its change handler is the one place that calls
 * back.
 */
#include "control/widgets/UICountSliderUtil.h"

UICountSliderUtil::UICountSliderUtil(ui::Node root) : View(std::move(root)) {
  const auto bind = [this](std::string_view name, auto target) {
    // The target is worked out at each click, from the range and value of that moment.
    if (const ui::Button button = optionalChild(name)) button.onClick(this, [=, this] { _slider.set(target()); });
  };
  bind("minBtn", [this] { return _slider.minValue(); });
  bind("maxBtn", [this] { return _slider.maxValue(); });
  bind("minusBtn", [this] { return _slider.value() - 1; });
  bind("plusBtn", [this] { return _slider.value() + 1; });
  _slider.onChange(this, [this](float) { _changeAction(); });
}

void UICountSliderUtil::SetValue(int min, int max, int value) {
  // The range goes first, so that the value meets the new limits.
  _slider.setRange(min, max);
  _slider.set(value);
}
