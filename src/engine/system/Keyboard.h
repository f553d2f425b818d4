#pragma once

#include <optional>
#include <string_view>

#include "base/Enum.h"

/// The keys of a keyboard, as the game sees them. A window hands each key that goes down to `press`; code asks, during
/// a frame, whether a key went down since the frame before it.
namespace engine::Keyboard {

NAMED_ENUM(Key, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, A, B, C, D, E, F, G, H,
           I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Enter, Tab, Backspace, Escape, Insert, Delete,
           Left, Right, Up, Down);

/// A key went down. It counts as pressed during the next frame that begins, and only then; a key held down that
/// repeats is not pressed again.
void press(Key key);
/// Whether the key went down before this frame began and after the one before began.
bool wasPressed(Key key);

/// "3" and "q" are the keys that type them; any other name is a member's, in any case.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace engine::Keyboard
