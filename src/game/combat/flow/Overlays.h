#pragma once

#include "engine/core/Routine.h"
#include "util/LoadingManager.h"

/// The loading overlays as the battle's routines use them.
namespace Overlays {

using Type = LoadingManager::LoadingType;

/// Raises a fade, and waits until it covers the screen. Also ends when the fade is switched off or taken over.
engine::Routine cover(Type type, float time = LoadingManager::DefaultTime);
/// Ends the overlay if it is up.
void lift(Type type);

}  // namespace Overlays
