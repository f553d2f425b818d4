#pragma once

/// Has the engine release the assets that nothing uses, at most once in five minutes of scaled time.
namespace UnloadUnusedAssetsScheduler {

/// Starts the schedule unless it runs. The first unload comes at once.
void start();
/// Unloads in a second, and counts the five minutes from now.
void ManualUnload();

}  // namespace UnloadUnusedAssetsScheduler
