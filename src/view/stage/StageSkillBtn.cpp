/*
 * Starts a cooldown on a tap, ignores taps while it runs, and writes the remaining time until
 * completion hides the overlay again.
 */
#include "view/stage/StageSkillBtn.h"

#include "control/widgets/PressListeners.h"
#include "util/TimeControl.h"

void StageSkillBtn::onCreate(int id) {
  skillId = id;
  cooltimeObj.setActive(false);
  cooltimeTimer.tickCall = {this, &StageSkillBtn::tickCooltimeTimer};
  cooltimeTimer.completeCall = [this] { cooltimeObj.setActive(false); };
  root().view<PointerListener>().init(PointerListener::baseDelay, {this, &StageSkillBtn::onClick}, [] {});
}

void StageSkillBtn::onClick() {
  if (cooltimeTimer.is_tick()) return;
  // A skill with id 2 rests for 60 seconds, one with id 3 for 90.
  cooltimeTimer.setCount(skillId * COOLTIME);
  cooltimeObj.setActive(cooltimeTimer.is_tick());
  tickCooltimeTimer();
}

void StageSkillBtn::tickCooltimeTimer() {
  cooltimeText.set(TimeControl::getRemainMinuteAndSecondStr(cooltimeTimer.end_time()));
}
