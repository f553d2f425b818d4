#pragma once

#include <string_view>

#include "engine/ui/Widgets.h"

/// The kit's `Pointer`: an arrow beside the item that it fills, which never covers that item and covers no text around
/// it if it can help it.
namespace UIPointer {

/// Puts `pointer` at the first side of `target` where it stays on the screen and covers none of the texts shown outside
/// `except`: above, below, right or left of it, or else just inside its edge in the same order; where there is no such
/// place, at the one where it covers fewest.
void aim(const ui::Node& pointer, const engine::Rect& target, const ui::Node& except = {});

}  // namespace UIPointer
