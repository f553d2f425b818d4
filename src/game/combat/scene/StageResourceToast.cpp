#include "game/combat/scene/StageResourceToast.h"

#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/data/event/GameEvent.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"

namespace {

Handle<StageResourceToast> instance;
int cashRises = 0;

}  // namespace

void StageResourceToast::onAttached() { instance = this; }

void StageResourceToast::onStart() {
  const auto event = EventDataSet::GetEventByType(GameEventType::HolidayEvent);
  const auto holiday = event ? HolidayEventDataSet::GetModel(event->content_id) : nullptr;
  m_tokenImage.set(holiday
                       ? ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::HolidayEventToken, holiday->id)
                       : ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::Metal));
}

void StageResourceToast::SetPosition(engine::Vec3 worldPosition) {
  if (instance) instance->root().centerOn(CombatMain::cameraManager()->GetUIPosFromWorld(worldPosition));
}

void StageResourceToast::PlayCashToast(const BBNumber& amount) {
  if (amount == 0) return;
  // Under a popup the field is dimmed, and a figure rising there reads as part of what the popup pays.
  if (UIManager::currentType(UI::Layer::Popup) != UI::Type::NONE || !Play("cash", amount)) return ToastCash(amount);
  engine::startRoutine(FollowCash(amount, ++cashRises));
}

void StageResourceToast::ToastCash(const BBNumber& amount) {
  UIManager::playToast(Locale::getValue("STAGE.ELITE_FIRST_CLEAR_CASH",
                                        ResultItemUtil::getAmountStr(ResultItem::Target::Cash, amount, true)));
}

engine::Routine StageResourceToast::FollowCash(BBNumber amount, int rise) {
  // Once they have stood in sight that long, the player has seen them; a toast after would tell of them twice.
  constexpr double ReadTime = 0.5;
  const double readAt = engine::Clock::time() + ReadTime;
  const auto isRising = [rise] {
    return instance && rise == cashRises && ui::Clip(instance->child("cash").child("rise")).isPlaying();
  };
  do {
    co_await engine::nextFrame();
    if (engine::Clock::time() >= readAt) co_return;
  } while (isRising() && UIManager::currentType(UI::Layer::Popup) == UI::Type::NONE &&
           IsInSight(instance->child("cash")));
  if (!isRising()) co_return;
  instance->child("cash").setActive(false);
  ToastCash(amount);
}

bool StageResourceToast::IsInSight(const ui::Node& gain) {
  if (!instance || !instance->isShown() || ui::Display::drawnOpacity(instance->root()) <= 0) return false;
  const ui::Node canvas = ui::Display::canvas();
  const auto place = gain.bounds().center();
  return canvas.bounds().contains(place) && !ui::Display::isHiddenAt(canvas, gain, place);
}

bool StageResourceToast::Play(std::string_view popupName, const BBNumber& amount) {
  // A rise started out of sight would show late, when the field came back, beside what was shown in its place.
  if (!instance || amount == 0 || !instance->isShown()) return false;
  const ui::Node popup = instance->child(popupName);
  ui::Text(popup.child("amountText")).set(amount.toSimpleString(0, 2));
  popup.setActive(true);
  // Nor under the bars at the top, where a foe that falls high would have it rise.
  if (!IsInSight(popup)) {
    popup.setActive(false);
    return false;
  }
  ui::Clip(popup.child("rise")).restart();
  onPlay()(popup);
  return true;
}

engine::Signal<const ui::Node&>& StageResourceToast::onPlay() {
  static engine::Signal<const ui::Node&> signal;
  return signal;
}
