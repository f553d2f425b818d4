#pragma once

#include <filesystem>

#include "util/Setting.h"

/// The client as a whole. The program, the driver and the tests all start it here.
namespace Game {

struct Options {
  SettingInfo profile;
  /// Where the local store and the account are kept; empty for memory only.
  std::filesystem::path dataDir;
  /// Offers the combat test harness and the test screens.
  bool hasDevTools = false;
};

/// Wires the client and begins the start-up, which goes on as frames pass. Once in a process. Throws `Error` when the
/// options cannot be used.
void launch(const Options& options);

/// Whether the start-up has led into the game scene.
bool isInGameScene();

}  // namespace Game
