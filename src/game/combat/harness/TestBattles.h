#pragma once

#include <vector>

#include "game/combat/flow/GameMode.h"

/// Starts the battles of the contents without their pages, for developers and the driver.
namespace TestBattles {

/// The fighting modes that `Start` knows.
std::vector<GameMode> modes();
/// Asks the server as the mode's page would, for its first floor or its next trial, and enters the fight when it
/// agrees. Throws `Error` for any other mode.
void Start(GameMode mode);

}  // namespace TestBattles
