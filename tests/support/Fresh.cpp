#include "support/Fresh.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "app/StartFlowLogin.h"
#include "base/Containers.h"
#include "base/Json.h"
#include "base/Random.h"
#include "control/network/Comm.h"
#include "control/ui/LoadingOverlays.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Display.h"
#include "engine/world/Catalog.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/GameTables.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PushDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/screens/TabFade.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "sandbox/core/Content.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"
#include "util/Lock.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace {

std::vector<const engine::Object*> found;
/// Tests define prefabs of their own, some in place of the game's.
std::optional<engine::Catalog> prefabsFound;
/// Tests make some scenes their own way.
std::optional<SceneManager::Builders> scenesFound;
/// Tests read files of their own from a folder that they make and delete.
std::filesystem::path assetsFound;

/// The top of the object tree, and the layouts on the display. The display is not made here: a test that forks
/// must do so before Qt's threads start.
std::vector<engine::Object*> tops() {
  std::vector<engine::Object*> all;
  for (const auto& child : engine::Object::root().children()) {
    all.push_back(child.get());
    if (child->name != "Canvas") continue;
    for (const auto& layout : child->children()) all.push_back(layout.get());
  }
  return all;
}

/// Tests lay pages of their own into the frame's layers, and panels and rows into its overlay, with callbacks into what
/// they hold, and a page keeps its bus subscriptions for as long as it lives. The game's own go with the interface's
/// scene, and its screens with `UIManager::reset`.
std::vector<engine::Object*> frameLayers() {
  const std::function<engine::Object*(engine::Object&, std::string_view)> search =
      [&](engine::Object& object, std::string_view name) -> engine::Object* {
    if (object.name == name) return &object;
    for (const auto& child : object.children()) {
      if (auto* found = search(*child, name)) return found;
    }
    return nullptr;
  };
  std::vector<engine::Object*> layers;
  for (auto* top : tops()) {
    if (top->name != "Layers") continue;
    for (const auto layer : enumValues<UI::Layer>()) {
      if (auto* found = search(*top, enumName(layer))) layers.push_back(found);
    }
    if (auto* found = search(*top, "Overlay")) layers.push_back(found);
  }
  return layers;
}

/// The data sets keep the tables and the account of the last game or session in statics, and a later test that loads
/// only the tables it needs would read the rest, such as a veteran's island floors. Loading a table empties its data
/// set; what belongs to no table goes as a new start-up's account load lets it go.
void forgetTheAccount() {
  for (const auto& key : GameTables::keys()) GameTables::load(key, sandbox::Content::sample().download(key));
  FeatureTypeManager::clear();
  MailDataSet::clear();
  PushDataSet::clear();
  InAppDataSet::reset();
  RankingDataSet::reset();
}

std::vector<const engine::Object*> laidFound;
/// Tests block the back key with what they hold.
size_t backBlockersFound = 0;
/// Tests register screens of their own, some in place of the game's.
std::vector<UIMeta::Row> screensFound;

}  // namespace

void noteWhatIsFound() {
  // The first test starts from the data sets that every later one finds.
  static const bool isForgotten = (forgetTheAccount(), true);
  (void)isForgotten;
  found.clear();
  for (const auto* top : tops()) found.push_back(top);
  backBlockersFound = UIManager::backBlockerCount();
  screensFound.clear();
  for (const auto type : UIMeta::types()) screensFound.push_back(*UIMeta::find(type));
  laidFound.clear();
  for (auto* layer : frameLayers()) {
    for (const auto& child : layer->children()) laidFound.push_back(child.get());
  }
  prefabsFound = engine::Prefab::catalog();
  scenesFound = SceneManager::builders();
  assetsFound = engine::Assets::root();
}

void leaveAsFound() {
  // What a test left running may still log; that belongs to the test that is over.
  LogCapture quiet;
  // Only tests listen for toasts, with what they hold; closing the screens below may still raise one.
  UIManager::onToast().clear();
  engine::stopFreeRoutines();
  if (SceneManager::isInit()) {
    for (const auto type : enumValues<SceneManager::Type>()) SceneManager::unload(type);
    (void)stepUntil([] { return !SceneManager::onAction(); }, 5);
  }
  // Screens may still send as they close; the server of the test that is over is gone.
  Comm::init();
  Comm::setTransport(nullptr);
  UIManager::reset();
  UIManager::dropBackBlockers(backBlockersFound);
  for (const auto type : UIMeta::types()) UIMeta::remove(type);
  for (const auto& row : screensFound) row.add();
  for (auto* top : tops()) {
    // The display and the frame of the screens are made once for good, by whichever test first needs them.
    const bool isLasting = top->name == "Canvas" || top->name == "Layers";
    if (contains(found, top) || isLasting) continue;
    top->setActive(false);  // its hooks may use what the test held
    top->destroy();
  }
  for (auto* layer : frameLayers()) {
    const bool isOverlay = layer->name == "Overlay";
    for (const auto& child : layer->children()) {
      if (contains(laidFound, child.get())) continue;
      // A layer also holds the frame's own parts, made with it by whichever test first needed it, and the game's
      // lasting views; of what is new there, only a page goes.
      if (!isOverlay && !child->get<UIBase>()) continue;
      child->setActive(false);
      child->destroy();
    }
  }
  // A game makes its overlays once, for good; in a test that made none, a fade would never call back.
  LoadingOverlays::destroy();
  TabFade::reset();
  Comm::init();
  Comm::setTransport(nullptr);
  // A game that a test started leaves its session's hooks and daily checks, which would send to the next test's server.
  StartFlowLogin::endSession();
  for (const auto key : enumValues<Lock::Key>()) Lock::end(key);
  for (const auto type : enumValues<LoadingManager::LoadingType>()) {
    LoadingManager::SetCanLoading(type, true);
    for (int count = 0; count < 100 && LoadingManager::GetNowLoading(type); ++count) LoadingManager::endLoading(type);
  }
  engine::Preferences::close();
  engine::Application::forgetQuit();
  // Tests listen for links with what they hold, which is gone once they end: a later link would write into it. Without
  // a window nothing else listens but the game, which connects again at its next launch.
  engine::Application::onLinkOpened().clear();
  engine::Application::onLinkFailed().clear();
  Setting::account = {};
  // What the last server switched on, such as the new shop's look, is not the next test's.
  Setting::setServerSettings(Json::array());
  platform::services() = platform::desktopServices();
  // Battles that a test set to let nobody attack would never end in the next one.
  CombatMain::combatTestMode = false;
  // A cutscene or a return to base that a test left half way holds the battle, which would never play again.
  CombatMain::playStateLock = false;
  CombatMain::stageCoroutineLock = false;
  CombatMain::IsReadyBossBattle = false;
  CombatMain::isTestCombatMode = false;
  CombatMain::stageViewEnable = true;
  forgetTheAccount();
  if (!assetsFound.empty()) engine::Assets::setRoot(assetsFound);
  if (prefabsFound) engine::Prefab::catalog() = *std::exchange(prefabsFound, std::nullopt);
  if (scenesFound) SceneManager::setBuilders(*std::exchange(scenesFound, std::nullopt));
  stepFrames(2);
  engine::Clock::setTimeScale(1);
  // A layout or picture that this test used would be found ready by the next, which may count how it is made.
  ui::Display::forgetWhatIsKept();
  ui::Display::setRasterisingCost(PictureCost, PixelCost);
  engine::Clock::setWallTime(TestStartTime);
  engine::Clock::setUtcOffset(0);
  // The server's clock as a test starts: the same as the device's, in the zone of the start, and the account's with it.
  TimeControl::setAccountClockAhead(0);
  TimeControl::setServerTime(static_cast<int64_t>(TestStartTime));
  TimeControl::setServerTimezone(0);
  Random::shared().seed(1);
}
