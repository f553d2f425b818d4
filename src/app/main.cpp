#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/StartFlow.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "sandbox/core/Listener.h"
#include "sandbox/core/Server.h"
#include "util/DateTime.h"

namespace {

/// The stand-in server, for as long as the game runs.
struct EmbeddedSandbox {
  explicit EmbeddedSandbox(sandbox::Server::Options options) : server(std::move(options)) {}

  sandbox::Server server;
  sandbox::Listener listener{server};
};

void takeScreenshot(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  ui::Display::screenshot(folder / (DateTime::now().toString("yyyy-MM-dd HH.mm.ss") + ".png"));
}

/// The plain channel has no gate of its own, and a player's terminal needs only what went wrong.
void silenceChatter() {
  using engine::Console::Level;
  static const engine::Console::Sink print = engine::Console::redirect([](Level level, std::string_view line) {
    if (level >= Level::Warning) print(level, line);
  });
}

/// Held for as long as the game runs; nothing when another game holds the folder.
std::optional<files::Hold> holdDataFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return files::Hold::take({});
  std::error_code ignored;
  if (std::filesystem::create_directories(folder, ignored))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  return files::Hold::take(folder / "in-use.lock");
}

}  // namespace

int main(int argc, char** argv) try {
  Game::Options options{
      .profile = {.logLevel = Log::Level::WARN, .isLive = true, .version = VELKOR_VERSION, .clientKey = "sandbox"},
      .dataDir = engine::Application::defaultDataFolder()};
  SettingInfo& profile = options.profile;
  std::string account = "new";
  double clockAhead = 0;

  CLI::App app("Velkor, an idle voyage through the sky.");
  app.set_version_flag("--version", profile.version);
  auto* server = app.add_option("--server", profile.serviceUrl,
                                "The service server's address; without it, the game brings its own sandbox");
  app.add_option("--client-key", profile.clientKey, "What the service server knows this client by")
      ->envname("VELKOR_CLIENT_KEY");
  app.add_option("--data-dir", options.dataDir, "Where the game keeps its data")->capture_default_str();
  app.add_option("--account", account, "What a new account of the sandbox starts as")
      ->check(CLI::IsMember({"new", "veteran"}))
      ->excludes(server);
  // For the tests, which play the real program on a device whose clock is this many seconds ahead (behind when
  // negative) without waiting for it.
  app.add_option("--clock-ahead", clockAhead)->group("");
  app.add_flag_callback(
      "--dev",
      [&] {
        profile.isLive = false;
        options.hasDevTools = true;
      },
      "Offer the developers' panel, and allow plain http to any server");
  app.add_flag_callback("--verbose", [&] { profile.logLevel = Log::Level::TRACE; }, "Log everything");
  CLI11_PARSE(app, argc, argv);

  if (profile.logLevel >= Log::Level::WARN) silenceChatter();
  engine::Clock::setWallTimeError(clockAhead);
  // Two games on one data folder would each keep the voyage in memory and write over what the other saved: the second
  // halts before its server opens the store, and tells why.
  std::optional<files::Hold> folderHold = holdDataFolder(options.dataDir);
  if (!folderHold) StartFlow::haltFor(options.dataDir.string(), "TITLE.FOLDER_IN_USE");
  std::optional<EmbeddedSandbox> embedded;
  if (profile.serviceUrl.empty() && !folderHold) {
    profile.serviceUrl = "http://127.0.0.1/";  // never reached: the start halts before it sends anything
  } else if (profile.serviceUrl.empty()) {
    // The sandbox stands in for a server on the device itself, so it keeps the device's time, as the game does. What
    // its store does is told from the thread of the request, as its faults are.
    const auto onNote = [isTold = profile.logLevel < Log::Level::WARN](const std::string& note) {
      if (isTold) fmt::print(stderr, "[info] The game's own server {}\n", note);
    };
    try {
      embedded.emplace(sandbox::Server::Options{.dataDir = options.dataDir.string(),
                                                .veteran = account == "veteran",
                                                .now = [] { return static_cast<int64_t>(engine::Clock::wallTime()); },
                                                .onNote = onNote,
                                                .letsGoOfTables = true});
      profile.serviceUrl = embedded->listener.address();
    } catch (const std::exception& failure) {
      // Told in the window too, where a player who started the game from a menu looks.
      fmt::print(stderr, "velkor: {}\n", failure.what());
      StartFlow::haltFor(failure.what());
      profile.serviceUrl = "http://127.0.0.1/";  // never reached: the start halts before it sends anything
    }
  }
  Random::shared().seed(std::random_device()());
  engine::Application::onScreenshotKey().add([&] { takeScreenshot(options.dataDir / "Screenshots"); });

  bool isLaunched = false;
  const int status = engine::Application::run("Velkor", [&] {
    isLaunched = engine::guarded("the launch", [&] { Game::launch(options); });
    if (!isLaunched) engine::Application::quit();
  });
  return isLaunched ? status : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "velkor: {}\n", failure.what());
  return 1;
}
