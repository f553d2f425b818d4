#pragma once

#include <string>

#include "engine/core/Routine.h"

/// The way from the first frame to the game scene.
namespace StartFlow {

constexpr auto TERMS_KEY = "PLAYER_TERMS_AGREE";
/// Whether the opening film is still to be played.
constexpr auto OPENING_KEY = "PLAY_OPENING_MV";

/// Title, terms, the service server, the start button, login, tables, the player, the game scene. A step that fails
/// says why, and the player may try again from the service server on.
engine::Routine run();

/// Tells the player, in place of every start from now on, what keeps the game from starting, such as a local server
/// that cannot open; closing it quits. The text of `textKey` says what it is, with `message` as its {0}.
void haltFor(std::string message, std::string textKey = "TITLE.SERVER_FAILED");

}  // namespace StartFlow
