#pragma once

#include "base/Callback.h"

/// Starts every cutscene, and decides what follows it.
namespace CutsceneLogic {

/// Holds the battle and brings up the cutscene scene. A first viewing is reported to the server.
void CutscenePlay(int cutsceneId, bool isReplay);
void PlayPrologue();
void Save(int cutsceneId);
/// For the cutscene player, when the last line is over.
void CutsceneFinish();

/// Starts the first stage once the opening story is over. Set by the stage chain, which waits for it.
inline Callback<> AfterFirstCutscene;

}  // namespace CutsceneLogic
