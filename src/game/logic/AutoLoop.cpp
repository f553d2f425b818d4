/*
 * Stores the player's switch and keeps at most one routine of the loop running through its handle,
 * so that turning it on twice does not start a second.
 */
#include "game/logic/AutoLoop.h"

#include "game/data_set/ContentsDataSet.h"
#include "game/scene/GameMain.h"
#include "util/CSave.h"

bool AutoLoop::isOn() const { return CSave::GetBool(switchKey); }

void AutoLoop::set(bool on) {
  CSave::SetBool(switchKey, on);
  if (!on) return pause();
  if (!running.isRunning()) running = GameMain::startRoutine(body());
}

void AutoLoop::init() { set(isOn() && ContentsDataSet::IsContentsUnlock(content)); }

void AutoLoop::pause() { running.stop(); }

void AutoLoop::restart() {
  if (isOn()) set(true);
}
