#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Random.h"
#include "control/ui/UIType.h"
#include "drive/Balance.h"
#include "drive/ClockFile.h"
#include "drive/SandboxLink.h"
#include "engine/core/Console.h"
#include "engine/system/Keyboard.h"
#include "engine/ui/Widgets.h"
#include "game/combat/flow/GameMode.h"

namespace drive {

/// Plays the real client with no display, on the stepped clock. One to a process. A step that cannot be done throws
/// `Error`. A widget is named "SCREEN/WIDGET", where SCREEN is a `UI::Type` name, "Cutscene" or "Tutorial".
class Driver {
 public:
  struct Options {
    bool veteran = false;
    uint64_t seed = 1;
    /// Empty to keep nothing.
    std::filesystem::path dataDir;
    /// Empty for a sandbox in this process.
    std::string server;
  };

  explicit Driver(Options options);
  ~Driver();

  /// Starts the client, and goes no further. Throws once the game has been closed: it cannot start twice in one
  /// process.
  void launch();
  /// From the launch through terms and title into the game scene.
  void logIn();
  /// From the launch to the running stage, with the notices of the start of play closed. A new player skips the story
  /// and accepts the default captain.
  void start();
  /// `start` up to the first stage, sailing, the notices still up.
  void sail();
  /// Closes the notices and the hot-time gift that the start of play puts up, which every start would otherwise meet.
  void closeStartNotices();
  /// Closes the game as a player would, so that it saves.
  void quit();
  /// Whether the game has been closed, by `quit` or by itself.
  bool hasQuit() const;
  /// Lets a new driver go on in another process with the same data folder: waits for the last save, and writes the
  /// clock there now and never again.
  void handOver();

  void wait(double seconds);
  /// Steps until `condition` holds, and throws after `limit` seconds.
  void waitUntil(const std::function<bool()>& condition, std::string_view what, double limit = Patience);

  /// The sandbox's clock, as Unix time.
  int64_t trueTime() const;
  /// Writes the sandbox's clock, this far ahead, to the data folder, where the next driver goes on from it, unless a
  /// later one is written there. A driver does it when it ends, and each time that the sandbox reads its clock, one
  /// second ahead, so that a driver that is killed leaves it too.
  void saveClock(int64_t ahead = 1) const;
  /// Lets time pass with no frame, as for a machine that sleeps.
  void suspend(double seconds);
  /// Moves the sandbox's clock on, and the device's with it, as if the game had been left asleep that long: the way
  /// to reach the events that the sandbox's calendar runs later. Only for the sandbox in this process.
  void passTime(double seconds);
  /// Sets the device's clock forward or back, and not the sandbox's.
  void shiftDeviceClock(double seconds);

  /// Waits a little for the widget to come within reach, as a player would, and taps through a tutorial that covers it.
  void tap(std::string_view widget);
  /// Taps the middle of where it lies, whatever is drawn over it there: as a player taps at what an arrow points at.
  void tapPlace(std::string_view widget);
  void hold(std::string_view widget, double seconds);
  /// Drags a finger from one point to the other; with `stillness`, it rests that long at the end before it lets go, so
  /// that a list it moved does not glide on.
  void drag(engine::Vec2 from, engine::Vec2 to, double stillness = 0);
  /// Swipes a list by most of its view, as a player pages along it: towards its end with `direction` 1, towards its
  /// start with -1. Answers whether it moved, which it does not at the end it is swiped towards.
  bool swipe(std::string_view list, int direction);
  bool canTap(std::string_view widget) const;
  /// Whether it is shown, tappable or not.
  bool isShown(std::string_view widget) const;
  /// Without markup; empty when it is out of sight.
  std::string textOf(std::string_view widget) const;
  /// Waits for a popup that has just come to be in sight, as a player would, who presses the back key at what he sees;
  /// `isAtOnce` presses it whatever has just come, as a random hand does.
  void back(bool isAtOnce = false);
  void type(std::string_view text);
  void key(engine::Keyboard::Key key);

  void expect(UI::Type screen, double limit = Patience);
  void expectText(std::string_view widget, std::string_view text);
  void shot(const std::filesystem::path& file);
  Json dump() const;

  /// Shows a screen with the sample parameters of its registry row.
  void open(UI::Type screen);
  /// Starts a content battle through its start operation.
  void battle(GameMode mode);
  /// Taps, drags, types and presses the back key at random. Throws when the game gets stuck or quits. With
  /// `checksBalances`, each move's change of a counted currency must also be what the move showed.
  void monkey(int taps, bool checksBalances = false);

  Tap& network() { return *_network; }
  /// Makes the connection a poor one for the rest of the game, by the driver's seed (`Tap::roughen`).
  void roughenNetwork() { _network->roughen(_options.seed); }
  /// Only without `Options::server`.
  sandbox::Server& server() { return _sandbox->server; }

  /// The errors and defects logged since the last call.
  std::vector<std::string> takeProblems() { return std::exchange(_problems, {}); }
  /// Adds to the problems each fault in sight (see `faultsInSight`) that has not been seen before, with `when` it was
  /// seen.
  void lookForFaults(std::string_view when = {});

  static constexpr double Patience = 10;

 private:
  void step();
  ui::Node find(std::string_view widget) const;
  engine::Vec2 reach(std::string_view widget);
  bool tapIfOffered(std::string_view widget);
  // Each makes one tap, if there is one to make.
  bool skipTutorialStep();
  bool skipIntroStep();

  Options _options;
  Ref<SandboxLink> _sandbox;
  std::shared_ptr<Tap> _network;
  Random _monkey;
  std::vector<std::string> _problems;
  std::set<std::string> _faultsSeen;
  /// Of the monkey's moves.
  Ledger _ledger;
  int _toastListener = 0;
  int _floatingFigureListener = 0;
  int _lostReplyListener = 0;
  engine::Console::Sink _previousSink;
  /// Seconds that the device's clock is ahead. Shared with the sandbox's clock, since the game may still send to the
  /// sandbox after the driver is gone.
  std::shared_ptr<double> _deviceClockError = std::make_shared<double>(0);
  /// Shared with the sandbox's clock too.
  std::shared_ptr<ClockFile> _clockFile = std::make_shared<ClockFile>(_options.dataDir);
  bool _isLaunched = false;
};

UI::Type screenNamed(std::string_view name);
/// The root of everything that is shown, under its SCREEN name.
std::vector<std::pair<std::string, ui::Node>> rootsInSight();

}  // namespace drive
