/*
 * Gives a toggle's text one colour when on and another when off. `init` sets the type and connects
 * the handler, so it must run before switching has an effect.
 */
#pragma once

#include "base/Enum.h"
#include "engine/ui/View.h"

/// Put on a toggle, it recolours the "text" inside as the toggle switches.
class VelkorToggle final : public ui::View {
 public:
  using View::View;
  NAMED_MEMBER_ENUM(VelkorToggleType, None, BottomMenu);

  void init(VelkorToggleType type) {
    toggleType = type;
    // A later `init` changes just the type; connecting again would add a second handler.
    if (toggle) return;
    toggle = root();
    toggle.onChange(this, &VelkorToggle::onChangeValue);
  }

  void onChangeValue(bool isOn) const { isOn ? buildChangeTrue() : buildChangeFalse(); }
  void buildChangeTrue() const { recolour({0.3215f, 0.2196f, 0.1294f, 1}); }
  void buildChangeFalse() const { recolour({1, 1, 1, 0.5882f}); }
  ui::Node getText() const { return optionalChild("text"); }

 private:
  void recolour(engine::Color color) const {
    // Other types, and toggles without a "text" child, keep their colours.
    if (toggleType == VelkorToggleType::BottomMenu && getText()) getText().setColor(color);
  }

  ui::Toggle toggle;
  VelkorToggleType toggleType = VelkorToggleType::None;
};
