#pragma once

#include "engine/qt/Painted.h"

namespace engine::qt {

/// A plate of the theme's radius, outline and outline's width unless it is given others, as the faces of buttons are.
/// `rimmed`, it wears a brass band of the outline's width inside the outline, as the popups' banners and round buttons
/// do.
class ThemedPlate : public Plate {
  Q_OBJECT
  Q_PROPERTY(bool rimmed MEMBER _isRimmed WRITE setRimmed)

 public:
  ThemedPlate();

 private:
  void setRimmed(bool isRimmed);

  bool _isRimmed = false;
};

}  // namespace engine::qt
