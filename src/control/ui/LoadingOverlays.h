#pragma once

namespace LoadingOverlays {

/// Makes the overlays of `LoadingManager`, hidden, in place of any earlier ones.
void create();

}  // namespace LoadingOverlays
