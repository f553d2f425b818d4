#pragma once

namespace LoadingOverlays {

/// Makes the overlays of `LoadingManager`, hidden, in place of any earlier ones.
void create();
/// Takes the overlays away, which leaves `LoadingManager` with none, as before the first `create`.
void destroy();

}  // namespace LoadingOverlays
