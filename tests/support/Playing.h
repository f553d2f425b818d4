#pragma once

#include <string>

#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "support/Testing.h"

/// The whole game on the veteran's account, with the first stage playing. Any error or defect fails the test.
class PlayingTest : public testing::Test {
 protected:
  PlayingTest();
  ~PlayingTest() override;

  static CombatMain& battle() { return *CombatMain::instance; }
  /// Gives a screen that has no row a plain one.
  static void ensureScreen(UI::Type type, UI::Layer layer);

  /// Until a stage plays in sight, at the usual pace and under no overlay.
  void waitForStage();
  /// Of the last request to `path`, as "a=1 b=True" in the order of their names, without the login token.
  std::string lastFields(std::string_view path);
  int sentCount(std::string_view path) { return static_cast<int>(driver.network().sentTo(path).size()); }

  drive::Driver driver{{.veteran = true}};
};
