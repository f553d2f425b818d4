#pragma once

#include "engine/core/Signal.h"

/// The battery saver, which takes the place of the interface and the stage after a minute without a touch.
namespace GameSafeModeLogic {

constexpr auto ENABLE_KEY = "enable_safe_mode";
/// In seconds of scaled time.
constexpr double SAFE_MODE_TIME = 60;

/// As the interface is made: reads the switch, and starts with the saver off and unlocked.
void Init();
bool EnableSafeMode();
void SetEnableSafeMode(bool isEnabled);
/// For every touch.
void ResetSafeTime();
/// Blocks or allows the saver. Allowing it moves the deadline a minute on.
void SetSafeLock(bool isLocked);
/// For every frame of the idle stage.
void CheckStartSafeMode();
void SetActiveSafeMode(bool isActive);
bool isActive();
/// The saver's screen shows and hides itself on this.
engine::Signal<bool>& onActiveChanged();

}  // namespace GameSafeModeLogic
