#include "app/Game.h"

#include "app/StartFlow.h"
#include "app/StartFlowLogin.h"
#include "control/network/Comm.h"
#include "control/network/SSManager.h"
#include "control/sound/SoundManager.h"
#include "control/ui/LoadingOverlays.h"
#include "control/ui/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/scene/GameMain.h"
#include "game/scene/StartMain.h"
#include "game/screens/Screens.h"
#include "game/screens/TabFade.h"
#include "platform/AccountFile.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/TickGenerator.h"
#include "util/UnloadUnusedAssetsScheduler.h"
#include "util/ZUtil.h"
#include "view/dev/DevTools.h"

namespace Game {
namespace {

void startFromTitle() {
  ZUtil::IsOpenWebShop = false;
  Locale::init();
  SoundManager::init();
  Comm::init();
  StartFlowLogin::endSession();
  engine::startRoutine(StartFlow::run());
}

/// All but the language, the accepted terms, that the opening is past, and the copies of progress set aside.
void forgetLocalStore() {
  const auto language = Locale::getCurLocaleLang();
  const auto setAside = CSave::GetString(PlayerDataSet::AsideKey);
  CSave::DeleteAll();
  if (!setAside.empty()) CSave::SetString(PlayerDataSet::AsideKey, setAside);
  CSave::SetString("device_lang", enumName(language));
  CSave::SetBool(StartFlow::TERMS_KEY, true);
  CSave::SetBool(StartFlow::OPENING_KEY, false);
}

engine::Routine returnToTitle() {
  forgetLocalStore();
  // After the wipe, so that the idle progress survives even when the server cannot be reached.
  PlayerDataSet::SaveData(true);
  PlayerLogic::StopAutoSave();
  CombatLobbyMain::LeaveLobby();
  SceneManager::unload(SceneManager::Type::game);
  SceneManager::unload(SceneManager::Type::ui);
  co_await engine::whilst(SceneManager::onAction);

  UIManager::reset();
  LoadingOverlays::create();
  TabFade::reset();
  engine::Clock::setTimeScale(1);
  for (const auto key : enumValues<Lock::Key>()) Lock::end(key);
  startFromTitle();
}

/// Once a process, however often the game is launched in it.
void connectApplication() {
  static bool isConnected = false;
  if (std::exchange(isConnected, true)) return;
  engine::Application::onPause().add(GameMain::OnApplicationPause);
  engine::Application::onPointerDown().add([](engine::Vec2) { GameSafeModeLogic::ResetSafeTime(); });
  engine::Application::onQuit().add([] {
    if (isInGameScene()) PlayerDataSet::SaveBeforeClosing();
  });
  engine::Application::delayQuitWhile([] { return isInGameScene() && Comm::pendingCount() > 0; });
  Locale::showNotice = [](std::string message) { UIManager::showSystemPopup(std::move(message)); };
  Locale::fetchAgain = SSManager::fetchLocaleAgain;
  StartMain::returnToTitle = [] { engine::startRoutine(returnToTitle()); };
}

/// At every launch, in place of the last one's: a program that plays many games one after the other, a test runner,
/// clears the link listeners that it added in between.
void connectLinks() {
  static engine::Signal<std::string_view>::Id linkFailed = 0;
  engine::Application::onLinkFailed().remove(linkFailed);
  linkFailed = engine::Application::onLinkFailed().add(
      [](std::string_view) { UIManager::playToast(Locale::get("WEB.NO_BROWSER")); });
}

}  // namespace

void launch(const Options& options) {
  Setting::init(options.profile);
  try {
    if (!options.dataDir.empty()) engine::Preferences::open(options.dataDir);
    AccountFile::open(options.dataDir);
  } catch (const std::exception& failure) {
    // Told in the window, where a player who started the game from a menu looks.
    StartFlow::haltFor(failure.what(), "TITLE.FOLDER_FAILED");
  }

  SceneManager::init();
  UIManager::connectGame();
  StartMain::init();
  LoadingOverlays::create();
  TabFade::reset();
  TickGenerator::init();
  UnloadUnusedAssetsScheduler::start();
  connectApplication();
  connectLinks();
  if (options.hasDevTools) DevTools::install();
  startFromTitle();
}

bool isInGameScene() { return GameMain::exists(); }

}  // namespace Game
