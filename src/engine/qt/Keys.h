#pragma once

#include <Qt>
#include <optional>

#include "engine/system/Keyboard.h"

namespace engine::qt {

/// The engine's key for a Qt key, if it has one.
inline std::optional<Keyboard::Key> fromQtKey(int key) {
  using enum Keyboard::Key;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Keyboard::Key>(int(Digit0) + (key - Qt::Key_0));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Keyboard::Key>(int(A) + (key - Qt::Key_A));
  switch (key) {
    case Qt::Key_Space:
      return Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Enter;
    case Qt::Key_Tab:
      return Tab;
    case Qt::Key_Backspace:
      return Backspace;
    case Qt::Key_Escape:
      return Escape;
    case Qt::Key_Insert:
      return Insert;
    case Qt::Key_Delete:
      return Delete;
    case Qt::Key_Left:
      return Left;
    case Qt::Key_Right:
      return Right;
    case Qt::Key_Up:
      return Up;
    case Qt::Key_Down:
      return Down;
    default:
      return {};
  }
}

inline int toQtKey(Keyboard::Key key) {
  using enum Keyboard::Key;
  const int value = int(key);
  if (value <= int(Digit9)) return Qt::Key_0 + (value - int(Digit0));
  if (value <= int(Z)) return Qt::Key_A + (value - int(A));
  switch (key) {
    case Space:
      return Qt::Key_Space;
    case Enter:
      return Qt::Key_Return;
    case Tab:
      return Qt::Key_Tab;
    case Backspace:
      return Qt::Key_Backspace;
    case Escape:
      return Qt::Key_Escape;
    case Insert:
      return Qt::Key_Insert;
    case Delete:
      return Qt::Key_Delete;
    case Left:
      return Qt::Key_Left;
    case Right:
      return Qt::Key_Right;
    case Up:
      return Qt::Key_Up;
    case Down:
      return Qt::Key_Down;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace engine::qt
