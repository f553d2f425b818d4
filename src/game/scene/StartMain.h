#pragma once

#include <string_view>

#include "base/Callback.h"
#include "engine/core/Routine.h"

/// The root of the start scene, which lives for the whole run. Its loading canvas covers the way from the title to the
/// first stage. For a routine that must last as long, use `engine::startRoutine`.
namespace StartMain {

/// Makes the loading canvas, hidden, and notes the start time.
void init();
/// On the unscaled clock.
double startTime();

void SetLoadingText(std::string_view text);
/// From 0 to 1.
void SetLoadingProgress(float progress);
engine::Routine FadeLoadingCanvas(bool active, float seconds);

/// Saves, leaves the game scene and starts again from the title. Set by the application.
inline Callback<> returnToTitle;

}  // namespace StartMain
