#pragma once

#include "platform/Platform.h"

namespace platform {

/// Stand-ins that always answer, contact nobody, and tell the player plainly what they are.
Services desktopServices();

}  // namespace platform
