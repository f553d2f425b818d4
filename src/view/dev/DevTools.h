#pragma once

namespace DevTools {

/// Adds the button that opens and closes the developers' panel, while the game scene is loaded.
void install();

}  // namespace DevTools
