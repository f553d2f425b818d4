/*
 * Translates key codes between Qt and the engine in both directions. Digits and letters are
 * converted by their distance from the first of their kind; the rest are looked up in one table,
 * which both functions scan from the top. A round trip can change a Qt key: Qt::Key_Enter becomes
 * Enter, which goes back as Qt::Key_Return.
 */
#pragma once

#include <Qt>
#include <optional>
#include <utility>

#include "engine/system/Keyboard.h"

namespace engine::qt {

/// The keys that are neither digits nor letters. A key that has two Qt keys lists first the one that it sends.
inline constexpr std::pair<Keyboard::Key, int> OtherKeys[] = {{Keyboard::Key::Space, Qt::Key_Space},
                                                              {Keyboard::Key::Enter, Qt::Key_Return},
                                                              {Keyboard::Key::Enter, Qt::Key_Enter},
                                                              {Keyboard::Key::Tab, Qt::Key_Tab},
                                                              {Keyboard::Key::Backspace, Qt::Key_Backspace},
                                                              {Keyboard::Key::Escape, Qt::Key_Escape},
                                                              {Keyboard::Key::Insert, Qt::Key_Insert},
                                                              {Keyboard::Key::Delete, Qt::Key_Delete},
                                                              {Keyboard::Key::Left, Qt::Key_Left},
                                                              {Keyboard::Key::Right, Qt::Key_Right},
                                                              {Keyboard::Key::Up, Qt::Key_Up},
                                                              {Keyboard::Key::Down, Qt::Key_Down}};

/// The engine's key for a Qt key, if it has one.
inline std::optional<Keyboard::Key> fromQtKey(int key) {
  using enum Keyboard::Key;
  // Both enumerations must run through the digits without a gap: Qt::Key_7 lies 7 past Qt::Key_0
  // and so becomes Digit0 + 7.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Keyboard::Key>(int(Digit0) + (key - Qt::Key_0));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Keyboard::Key>(int(A) + (key - Qt::Key_A));
  for (const auto& [own, qtKey] : OtherKeys) {
    if (qtKey == key) return own;
  }
  return {};
}

inline int toQtKey(Keyboard::Key key) {
  using enum Keyboard::Key;
  // Only upper bounds are tested, so the engine's digits must come first, its letters next and the
  // other keys after Z. The letter 2 past A gives Qt::Key_A + 2.
  if (int(key) <= int(Digit9)) return Qt::Key_0 + (int(key) - int(Digit0));
  if (int(key) <= int(Z)) return Qt::Key_A + (int(key) - int(A));
  for (const auto& [own, qtKey] : OtherKeys) {
    if (own == key) return qtKey;
  }
  return Qt::Key_unknown;
}

}  // namespace engine::qt
