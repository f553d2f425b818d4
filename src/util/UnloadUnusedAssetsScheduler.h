#pragma once

/// Has the engine release the assets that nothing uses, at most once in five minutes of scaled time. The interval is
/// looked at every 20 seconds.
namespace UnloadUnusedAssetsScheduler {

/// Starts the schedule unless it runs. The first unload comes at once.
void start();
/// Unloads in a second, and counts the five minutes from now: the next scheduled unload comes at the first look after.
/// Nothing in the game calls it.
void ManualUnload();

}  // namespace UnloadUnusedAssetsScheduler
