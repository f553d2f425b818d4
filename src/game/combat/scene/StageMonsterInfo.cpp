/*
 * Drives the stage name, the target's health bar and the time bar through one registered instance.
 * A new target empties the time bar and lets a tween fill it; when the tween ends, `isTimerOn`
 * hands the bar to onUpdate, which then follows the remaining stage time. Thus the two never write
 * the bar at once.
 */
#include "game/combat/scene/StageMonsterInfo.h"

#include <utility>

#include "game/combat/flow/CombatMain.h"
#include "game/data/stage/StageModel.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace {

constexpr float FillUpTime = 0.8f;

Handle<StageMonsterInfo> instance;

bool checkInit(std::string_view operation) {
  if (!instance) Log::w(fmt::format("StageMonsterInfo::{}() - Uninitialized. CHECK THIS OUT", operation));
  return bool(instance);
}

// Takes the share of time left, with both limits inclusive: 0.3 gives 0xff0000, 0.6 gives 0xffeb04
// and 0.61 gives white.
uint32_t timeColor(float remaining) { return remaining <= 0.3f ? 0xff0000 : remaining <= 0.6f ? 0xffeb04 : 0xffffff; }

}  // namespace

bool StageMonsterInfo::isInit() { return bool(instance); }

void StageMonsterInfo::Init() { instance = this; }

void StageMonsterInfo::SetStageIdx(const StageData& data) {
  if (!checkInit("SetStageIdx")) return;
  // With an `end_idx` of 100, stage 100 still has its plain name and stage 101 gets the cycle
  // prefix.
  const bool isLooping = data.stageIdx() > data.model().end_idx;
  const auto prefix = isLooping ? Locale::get("STAGE.CYCLE", "LOOP_default") + " " : "";
  instance->m_stageNameText.set(prefix + Locale::get(data.stageNameKey()));
  instance->m_stageIdxText.set(ZUtil::commaNotation(data.stageIdx()));
}

void StageMonsterInfo::SetTargetUnit(CombatUnit* unit) {
  if (!checkInit("SetTargetUnit")) return;
  instance->isTimerOn = false;
  // A fill still running for the previous target would otherwise finish and switch the timer on
  // early.
  instance->timeFillUp.pause();
  instance->m_timeSlider.set(0);
  instance->m_hpSlider->InitHpRatio(unit, FillUpTime, 0);
  if (unit) instance->InitTimeSlider();
}

void StageMonsterInfo::UpdateTargetHpRatio(const CombatUnit& target) {
  if (checkInit("UpdateTargetHpRatio")) instance->m_hpSlider->SetHpRatio(target);
}

/// A tween, since it has to run while the HUD is hidden too.
void StageMonsterInfo::InitTimeSlider() {
  SetTimeColor(timeColor(1));
  // The fill keeps pace with the battle speed: at speed 2 it takes 0.4 seconds.
  timeFillUp = engine::Tween::progress(FillUpTime / CombatMain::GetVelkorSpd(),
                                       {this, [this](float t) { m_timeSlider.setLater(t); }})
                   .ease(engine::Ease::Linear)
                   .onFinish({this, [this] { isTimerOn = true; }});
}

void StageMonsterInfo::onUpdate() {
  if (!isTimerOn || !CombatMain::isPlaying()) return;
  const float limit = CombatMain::instance->m_expireTime;
  // A limit of 0 counts as no time left and avoids the division; 30 of 120 seconds gives 0.25.
  const float remaining = limit > 0 ? engine::clamp01(CombatMain::GetRemainStageTime() / limit) : 0;
  SetTimeColor(timeColor(remaining));
  // It only shows the time, and its layout has it when it is next drawn.
  m_timeSlider.setLater(remaining);
}

void StageMonsterInfo::SetTimeColor(uint32_t color) {
  // The stored colour starts empty, so the first call always reaches the bar.
  if (std::exchange(m_timeColor, color) != color) m_timeSlider.setColor(engine::Color::rgb(color));
}
