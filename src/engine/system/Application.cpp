/*
 * Holds the quit flag and the input and lifecycle signals in one shared object, and reads the
 * user's folders, language and battery from the system. The accessors hand out references to those
 * signals, so the same call serves to subscribe and to raise. Here only quitting and opening a
 * link raise any.
 */
#include "engine/system/Application.h"

#include <cstdlib>
#include <fstream>

#include "base/Text.h"

// The half that needs the window is in engine/qt/Window.cpp.
namespace engine::Application {
namespace {

namespace fs = std::filesystem;

struct State {
  bool isQuitting = false;
  Signal<> quit, backKey, screenshotKey;
  Signal<bool> pause;
  Signal<Vec2> pointerDown, pointerUp;
  Signal<std::string_view> linkOpened;
  Signal<std::string_view> linkFailed;
};

State& state() {
  static State instance;
  return instance;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

void quit() {
  // The flag is set before the handlers run, so a handler that calls `quit` again raises nothing.
  if (!std::exchange(state().isQuitting, true)) onQuit()();
}

bool isQuitting() { return state().isQuitting; }
void forgetQuit() { state().isQuitting = false; }
Signal<>& onQuit() { return state().quit; }
Signal<bool>& onPause() { return state().pause; }
Signal<>& onBackKey() { return state().backKey; }
Signal<>& onScreenshotKey() { return state().screenshotKey; }
Signal<Vec2>& onPointerDown() { return state().pointerDown; }
Signal<Vec2>& onPointerUp() { return state().pointerUp; }
Signal<std::string_view>& onLinkOpened() { return state().linkOpened; }
Signal<std::string_view>& onLinkFailed() { return state().linkFailed; }

fs::path defaultDataFolder() {
  const fs::path chosen = environment("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME is passed over for the folder under HOME.
  return (chosen.is_absolute() ? chosen : fs::path(environment("HOME")) / ".local/share") / "velkor";
}

std::string systemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const auto value = environment(name);
    // "de_DE.UTF-8" gives "de_DE"; an empty result moves on to the next variable.
    const auto language = value.substr(0, value.find_first_of(".@"));
    if (!language.empty()) return language == "C" || language == "POSIX" ? "en_US" : language;
  }
  return "en_US";
}

float batteryLevel() {
  std::error_code ignored;
  // With the error code, a missing folder gives an empty loop rather than an exception, and so 1.
  for (const auto& supply : fs::directory_iterator("/sys/class/power_supply", ignored)) {
    if (!supply.path().filename().string().starts_with("BAT")) continue;
    // A capacity of "57" gives 0.57; one that cannot be read leaves the search going.
    if (float percent = 0; std::ifstream(supply.path() / "capacity") >> percent) return clamp01(percent / 100);
  }
  return 1;
}

bool openLink(std::string_view url) {
  const auto lowered = text::lower(url);
  if (!lowered.starts_with("http://") && !lowered.starts_with("https://") && !lowered.starts_with("mailto:")) {
    Console::warning("Only http, https and mailto links are opened");
    onLinkFailed()(url);
    return false;
  }
  // Raised before the browser is tried, so a link it refuses raises both signals; with no
  // `browser` set, the answer is true.
  onLinkOpened()(url);
  if (browser && !browser(url)) {
    onLinkFailed()(url);
    return false;
  }
  return true;
}

}  // namespace engine::Application
