/*
 * Decides when the battery saver starts and stops. Touches push a deadline ahead,
 * CheckStartSafeMode compares it with the clock, and SetActiveSafeMode does the switching for the
 * signal, the interface and the stage camera.
 */
#include "game/options/GameSafeModeLogic.h"

#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/data_set/ContentsDataSet.h"
#include "util/CSave.h"

namespace GameSafeModeLogic {
namespace {

struct State {
  bool isEnabled = false;
  bool isActive = false;
  bool isLocked = false;
  double deadline = 0;
  engine::Signal<bool> onActiveChanged;
} state;

}  // namespace

void Init() {
  // A new interface starts awake and unlocked, whatever the saver of the last one was doing.
  state.isActive = false;
  state.isLocked = false;
  state.isEnabled = CSave::GetBool(ENABLE_KEY);
  ResetSafeTime();
}

bool EnableSafeMode() { return state.isEnabled; }

void SetEnableSafeMode(bool isEnabled) {
  state.isEnabled = isEnabled;
  CSave::SetBool(ENABLE_KEY, isEnabled);
}

void ResetSafeTime() { state.deadline = engine::Clock::time() + SAFE_MODE_TIME; }

void SetSafeLock(bool isLocked) {
  state.isLocked = isLocked;
  // Counts from the old deadline and not from now: a deadline of 100 becomes 160, whether the
  // unlock comes at 90 or at 130.
  if (!isLocked) state.deadline += SAFE_MODE_TIME;
}

void CheckStartSafeMode() {
  if (state.isEnabled && !state.isLocked && state.deadline <= engine::Clock::time()) SetActiveSafeMode(true);
}

void SetActiveSafeMode(bool isActive) {
  const bool isCutscenePlaying = ContentsDataSet::playCutsceneId() != -1;
  // A cutscene blocks only the start, so the saver can still be ended during one. A repeated value
  // returns here and sends no second signal.
  if (isActive == state.isActive || (isActive && isCutscenePlaying)) return;

  state.isActive = isActive;
  state.onActiveChanged(isActive);
  // Without a new deadline the old one, already past, would start the saver again at the next
  // check.
  if (!isActive) ResetSafeTime();
  UIManager::setAllUIActive(!isActive);
  if (const auto cameras = CombatMain::cameraManager()) cameras->SetStageCamEnable(!isActive);
}

bool isActive() { return state.isActive; }

engine::Signal<bool>& onActiveChanged() { return state.onActiveChanged; }

}  // namespace GameSafeModeLogic
