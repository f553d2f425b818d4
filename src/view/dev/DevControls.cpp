/*
 * Instantiates a layout in the box for each control and wires it to the caller's callback, with
 * `add` as the shared first step.
 */
#include "view/dev/DevControls.h"

ui::Node DevControls::add(std::string_view layout, const std::string& title) const {
  const auto control = _box.instantiate(layout);
  // "Hit test" becomes "Hittest", so titles that differ just in spaces share a name.
  control.object().name = text::replaceAll(title, " ", "");
  control.setActive(true);
  return control;
}

void DevControls::action(const std::string& title, Callback<> onClick) const {
  const ui::Button button = add("dev/DevAction", title);
  button.setText(title);
  button.onClick(std::move(onClick));
}

void DevControls::flag(const std::string& title, bool isOn, Callback<bool> onChange) const {
  const ui::Toggle toggle = add("dev/DevSwitch", title);
  ui::Text(toggle).set(title);
  toggle.setWithoutNotify(isOn);
  toggle.onChange(std::move(onChange));
}

void DevControls::field(const std::string& title, const std::string& value, Callback<std::string> onChange) const {
  const auto box = add("dev/DevField", title);
  ui::Text(box.child("titleText")).set(title);
  const ui::Input input = box.child("input");
  // Set before the handler is attached, so the starting value is not reported as a change.
  input.set(value);
  input.onChange(std::move(onChange));
}
