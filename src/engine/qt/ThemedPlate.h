#pragma once

#include "engine/qt/Painted.h"

namespace engine::qt {

/// A plate of the theme's radius, outline and outline's width unless it is given others, as the faces of buttons are.
class ThemedPlate : public Plate {
  Q_OBJECT

 public:
  ThemedPlate();
};

}  // namespace engine::qt
