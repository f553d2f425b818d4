#pragma once

#include "base/Callback.h"

/// The one tick that serves every countdown: once a second of scaled time, so faster in a fast battle and never while
/// the game is paused.
namespace TickGenerator {

using Id = int;

/// Starts the tick unless it runs.
void init();
Id add(Callback<> callback);
void remove(Id id);

}  // namespace TickGenerator
