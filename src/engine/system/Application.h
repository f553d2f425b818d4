#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

/// The process and the device around the game.
namespace engine::Application {

/// Layouts and pointer positions are in these units, from the top left, whatever the window's size.
constexpr Vec2 DesignSize{720, 1280};

/// Opens the window, calls `start`, and runs frames until the game quits. Returns the exit code. A program that never
/// calls this has no window and no sound: it steps frames by hand, and may still tap and photograph (ui/Display.h).
int run(const std::string& title, Callback<> start);
bool hasWindow();
/// Without a window: blocks until something comes for the game's thread, such as a reply off the network, a layout
/// loaded on Qt's loader thread or a film's frame, and handles it, or until `limitSeconds` have passed. Returns whether
/// something came. For a program that steps frames by hand and waits on another thread or a socket: the bound only
/// tells a hang. Nothing in the game calls it.
bool awaitEvents(double limitSeconds);

/// Tells `onQuit` and ends `run`. Closing the window, SIGINT and SIGTERM do the same.
void quit();
bool isQuitting();
/// Forgets a `quit`, so that a program that plays many games one after the other, a test runner, can go on.
/// Nothing in the game calls it.
void forgetQuit();
Signal<>& onQuit();
/// After `quit`, frames go on for a few seconds at most while `isBusy` answers true, so that a last save gets through.
void delayQuitWhile(std::function<bool()> isBusy);

/// A phone sends the game to the background (true) or brings it back. Never raised on a desktop.
Signal<bool>& onPause();
/// The device's back key; Escape on a desktop.
Signal<>& onBackKey();
/// Insert.
Signal<>& onScreenshotKey();
/// The pointer went down anywhere, whatever it hit.
Signal<Vec2>& onPointerDown();
Signal<Vec2>& onPointerUp();
Vec2 pointerPosition();

/// Where this user's data goes unless the command line says otherwise.
std::filesystem::path defaultDataFolder();
/// Such as "en_US" or "zh_TW".
std::string systemLanguage();
/// From 0 to 1; full when unknown.
float batteryLevel();
/// For a port that can tell when the device has no network at all. A desktop always tries.
inline bool isNetworkReachable = true;

void copyToClipboard(std::string_view text);
/// Opens an http, https or mailto address in the browser (when there is a window) and refuses any other. Answers
/// false, and raises `onLinkFailed`, when it refuses or the system has no browser to take it.
bool openLink(std::string_view url);
Signal<std::string_view>& onLinkOpened();
Signal<std::string_view>& onLinkFailed();
/// Set by the window: hands a link to the system, and answers whether the system took it.
inline std::function<bool(std::string_view)> browser;

}  // namespace engine::Application
