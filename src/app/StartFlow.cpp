/*
 * Leads the player from the title screen to the game scene in one routine, run, which waits on
 * each step in turn. Device faults, the opening, the terms and the games service come once, before
 * the loop. The loop repeats attempt, which reaches the service server, waits for the start button
 * and logs in. A step stops an attempt by throwing Halt; run catches it, explain shows it, and a
 * retry begins again at the service server. Asking to quit does not end the routine, so run checks
 * isQuitting between steps.
 */
#include "app/StartFlow.h"

#include <optional>

#include "app/StartFlowLogin.h"
#include "app/StartStep.h"
#include "base/Containers.h"
#include "control/network/Comm.h"
#include "control/network/CommEvent.h"
#include "control/network/SSManager.h"
#include "control/ui/Choice.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Display.h"
#include "game/data/player/Channel.h"
#include "game/scene/StartMain.h"
#include "game/screens/Title.h"
#include "platform/AccountFile.h"
#include "platform/Platform.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/OpenUrlManager.h"
#include "util/Setting.h"
#include "util/ZUtil.h"

namespace StartFlow {
namespace {

using engine::Routine;
using StartStep::Halt;

/// What keeps the game from starting at all, and the key of the text that tells it.
std::string fault;
std::string faultTextKey;

constexpr float CanvasFadeTime = 0.3f;
constexpr double GamesServiceTimeLimit = 10;

TitleScreen& title() { return *UIManager::get<TitleScreen>(UI::Type::Title); }

void translateLayouts() {
  ui::Display::setTranslator([](const std::string& key) { return Locale::get(key); });
}

Routine playOpening() {
  constexpr auto Video = "video/opening.webm";
  if (!CSave::GetBool(OPENING_KEY, true) || !engine::Assets::exists(Video)) co_return;
  co_await title().playOpening(Video);
  // Cleared only once the film is over, so a start broken off in the middle plays it again.
  CSave::SetBool(OPENING_KEY, false);
}

/// A guest whom the device's games service knows signs in as that player. When it is silent, they stay a guest.
Routine signInToGamesService() {
  if (!Setting::account.networkUid.empty()) co_return;
  title().showStatus(Locale::get("TITLE.CONNECTING"));
  // Shared with the callback, so an answer after the time limit still has somewhere to go, and is
  // ignored. The outer optional tells silence from an answer; a player whom the service does not
  // know arrives as a proof with an empty uid.
  const auto answer = makeRef<std::optional<platform::ProviderProof>>();
  platform::services().games->signIn(
      [answer](std::optional<platform::ProviderProof> proof) { *answer = proof.value_or(platform::ProviderProof{}); });
  const double deadline = engine::Clock::unscaledTime() + GamesServiceTimeLimit;
  while (!*answer && engine::Clock::unscaledTime() < deadline) co_await engine::nextFrame();
  if (!*answer) {
    UIManager::playToast(Locale::get("TITLE.GAMES_SERVICE_SILENT"));
  } else if (!(*answer)->uid.empty()) {
    Setting::account.networkType = "games";
    Setting::account.networkUid = (*answer)->uid;
    Setting::account.networkToken = (*answer)->token;
  }
}

Routine acceptTerms() {
  bool isAccepted = CSave::GetBool(TERMS_KEY);
  if (isAccepted) co_return;
  co_await StartStep::ask(UI::Type::Terms,
                          {.message = Locale::get("TITLE.TERMS_TEXT"),
                           .confirmText = Locale::get("TITLE.AGREE"),
                           .declineText = Locale::get("TITLE.QUIT")},
                          isAccepted);
  CSave::SetBool(TERMS_KEY, isAccepted);
  if (!isAccepted) engine::Application::quit();
}

/// Tells the player why the start has halted. Returns when they want to try again, or have quit.
Routine explain(Halt halt) {
  const bool hasLink = !halt.link.empty();
  const Choice choice{.message = halt.what(),
                      .confirmText = Locale::get("TITLE.RETRY"),
                      .declineText = Locale::get(hasLink ? "TITLE.OPEN_PAGE" : "TITLE.QUIT")};
  for (bool isRetry = false;;) {
    co_await StartStep::ask(halt.screen, choice, isRetry);
    if (isRetry) co_return;
    if (!hasLink) co_return engine::Application::quit();
    // With a link, declining opens the page and the question comes back, so the player can still
    // retry after reading it.
    OpenUrlManager::OpenURLInBrowser(halt.link);
  }
}

/// The address under `key`, which defaults to the service server's own.
std::string serverAddress(const Json& server, std::string_view key) {
  const auto address = server[key].text("");
  if (address.empty()) return Setting::serviceUrl;
  // An address that is given but not allowed stops the start; only an empty or absent one falls
  // back to the service server.
  if (!Setting::isAllowedAddress(address)) throw Halt(UI::Type::StartFailure, Locale::get("TITLE.FAILED_INSECURE"));
  return address;
}

void chooseServer(const Json& server) {
  Setting::gameUrl = serverAddress(server, "game_url");
  Setting::logUrl = serverAddress(server, "log_url");
  Comm::setSite(Comm::Type::main, Setting::gameUrl);
  Comm::setSite(Comm::Type::eventLog, Setting::logUrl);
}

void checkVersionAndMaintenance(const Json& data) {
  // The version comes first, so an outdated client is told to update even during maintenance. The
  // store address becomes the halt's link, which explain offers to open.
  if (const Json version = data["version"]; !ZUtil::checkVersion(Setting::version, version["minimum"].text())) {
    throw Halt(UI::Type::Update, Locale::getValue("TITLE.UPDATE_TEXT", version["minimum"].text()),
               version["store_url"].text(""));
  }
  if (const Json maintenance = data["maintenance"]) {
    throw Halt(UI::Type::Maintenance,
               StartStep::withEnd(ZUtil::replacecrnl(maintenance["message"].text("")), maintenance["end_at"].asLong(0)),
               maintenance["link"].text(""));
  }
}

Routine reachServiceServer() {
  title().showStatus(Locale::get("TITLE.CONNECTING"));
  Comm::init();
  Comm::setSite(Comm::Type::service, Setting::serviceUrl);
  Response reply;
  // getData reports success without a response, so a bare one is made for the wait; the data
  // itself is read from SSManager below.
  co_await StartStep::await(
      Lock::Key::start_flow,
      [](const ResponseHandler& done) { SSManager::getData([done] { done({.success = true}); }, done); }, reply);

  // Taken before the check begins, since the wait below would otherwise find nothing held and go
  // straight on. The texts come before the version check so that a halt can be told in them.
  Lock::start(Lock::Key::LocaleFlow);
  SSManager::checkLocaleServer();
  co_await Lock::released(Lock::Key::LocaleFlow);
  translateLayouts();

  checkVersionAndMaintenance(SSManager::data());
  chooseServer(SSManager::data()["server_list"].at(0));
  CommEvent::start();
}

Routine waitForStartButton() {
  auto channels = filtered(Bean::makeBeanList<Channel>(SSManager::data()["channel_list"]),
                           [](const Ref<Channel>& channel) { return channel->is_valid; });
  if (channels.empty()) throw Halt(UI::Type::StartFailure, Locale::get("TITLE.FAILED_NO_CHANNEL"));
  // Held before the button is offered, so that the wait below cannot pass before the press.
  Lock::start(Lock::Key::title);
  title().offerStart(std::move(channels));
  co_await StartStep::untilTappable(UI::Type::Title, "startBtn");
  co_await Lock::released(Lock::Key::title);
}

// The flag lives in run and outlasts a failed attempt: after a failed login the player need not
// press start again, but after a failure before the press they still must.
Routine attempt(bool& wasStartPressed) {
  co_await reachServiceServer();
  if (!wasStartPressed) co_await waitForStartButton();
  wasStartPressed = true;
  title().showStatus("");
  StartStep::report(1, 0);
  co_await StartMain::FadeLoadingCanvas(true, CanvasFadeTime);
  co_await StartFlowLogin::run();
}

/// What the launch found of the device's own files, whose copies it kept aside or restored.
Routine tellOfDevicesFiles() {
  if (AccountFile::restored()) co_await StartStep::tell(Locale::get("TITLE.ACCOUNT_RESTORED"));
  if (!engine::Preferences::setAside().empty()) co_await StartStep::tell(Locale::get("TITLE.PREFERENCES_SET_ASIDE"));
  if (!AccountFile::unwritten().empty()) UIManager::showSystemPopupOnce(Locale::get(Comm::BackupFailedKey));
}

}  // namespace

// Only stores the reason. run reads it once, near its beginning, so this must be called before
// then. Nothing clears it, and an empty message counts as no fault.
void haltFor(std::string message, std::string textKey) {
  fault = std::move(message);
  faultTextKey = std::move(textKey);
}

Routine run() {
  translateLayouts();
  UIManager::show(UI::Type::Title);
  if (!fault.empty() || !AccountFile::damaged().empty()) {
    UIManager::showSystemPopup(fault.empty() ? Locale::getValue("TITLE.ACCOUNT_DAMAGED", AccountFile::damaged())
                                             : Locale::getValue(faultTextKey, fault),
                               engine::Application::quit);
    co_return;
  }
  co_await tellOfDevicesFiles();
  platform::services().country->find([](std::string code) { Setting::countryCode = std::move(code); });
  co_await playOpening();
  co_await acceptTerms();
  // A stand-in provider answers at the service server's address.
  Comm::setSite(Comm::Type::service, Setting::serviceUrl);
  if (!engine::Application::isQuitting()) co_await signInToGamesService();

  for (bool wasStartPressed = false;;) {
    if (engine::Application::isQuitting()) co_return;
    // A coroutine cannot await inside a catch block, so the reason is carried out of it and
    // explained below.
    std::optional<Halt> halt;
    try {
      co_await attempt(wasStartPressed);
      break;
    } catch (const Halt& reason) {
      halt = reason;
    } catch (const std::exception& failure) {
      engine::reportFailure("the start-up", failure);
      // The failure may come from a table read from the device, so the checksums of those are
      // dropped and the next attempt downloads them.
      StartFlowLogin::distrustCachedTables();
      halt.emplace(UI::Type::StartFailure, Locale::get("TITLE.FAILED_DATA"));
    }
    // A step may both quit and throw, as declining a new voyage does; there is then nothing left
    // to explain.
    if (engine::Application::isQuitting()) co_return;
    title().showStatus("");
    // attempt may have brought the loading canvas in, so it goes before the question is shown.
    co_await StartMain::FadeLoadingCanvas(false, CanvasFadeTime);
    co_await explain(*halt);
  }

  UIManager::hide(UI::Type::Title);
  SceneManager::load(SceneManager::Type::ui);
  SceneManager::load(SceneManager::Type::game);
}

}  // namespace StartFlow
