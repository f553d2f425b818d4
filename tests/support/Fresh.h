#pragma once

/// Puts the game back as a test found it: no scene, no screen, no store, no request, the start time and seed. Run
/// after every test, so that all of them can share one process.
void leaveAsFound();
