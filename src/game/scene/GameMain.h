#pragma once

#include "engine/core/Routine.h"

/// The root of the game scene.
namespace GameMain {

/// For a routine that must outlive the screen that starts it. It ends with the game scene.
engine::RoutineHandle startRoutine(engine::Routine routine);

/// Starts the mana income, the automatic enchant and reinforce, the auto-save and the play-time counter. For the
/// battle, when its first stage begins.
void PlayOnGameStart();

/// The phone has sent the game to the background, or brought it back.
void OnApplicationPause(bool isPaused);
/// Whether the game scene is loaded.
bool exists();

}  // namespace GameMain
