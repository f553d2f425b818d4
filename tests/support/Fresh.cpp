#include "support/Fresh.h"

#include "base/Random.h"
#include "control/network/Comm.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "support/Testing.h"
#include "util/Lock.h"
#include "util/Setting.h"

void leaveAsFound() {
  // What a test left running may still log; that belongs to the test that is over.
  LogCapture quiet;
  engine::stopFreeRoutines();
  if (SceneManager::isInit()) {
    for (const auto type : enumValues<SceneManager::Type>()) SceneManager::unload(type);
    (void)stepUntil([] { return !SceneManager::onAction(); }, 5);
  }
  UIManager::reset();
  Comm::init();
  Comm::setTransport(nullptr);
  for (const auto key : enumValues<Lock::Key>()) Lock::end(key);
  engine::Preferences::close();
  engine::Application::forgetQuit();
  engine::Clock::setTimeScale(1);
  engine::Clock::setWallTime(TestStartTime);
  engine::Clock::setUtcOffset(0);
  Setting::account = {};
  platform::services() = platform::desktopServices();
  Random::shared().seed(1);
  stepFrames(2);
}
