#pragma once

#include "base/Enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutElastic,
           OutBounce, OutSine);

/// Maps progress from 0 to 1 onto the curve, which starts at 0, ends at 1 and may overshoot on the way.
float eased(Ease ease, float progress);

}  // namespace engine
