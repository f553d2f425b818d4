#pragma once

#include "util/Param.h"

namespace GVGSamples {

/// For the gallery: what the mode's page request would have left, where it has not run. No parameters.
Param Fill();

}  // namespace GVGSamples
