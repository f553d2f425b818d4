#include "view/event/minigame/SlotMiniGameAuto.h"

#include "control/ui/UIManager.h"
#include "util/Locale.h"

void SlotMiniGameAuto::OnClickAutoBtn() {
  if (_isAuto) return StopAuto();
  if (_isPlaying) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
  if (GetMiniGameTicketValue() > 0) return StartAuto();
  UIManager::playToast(Locale::get("SERVER_lack_minigame_ticket"));
}

void SlotMiniGameAuto::StartAuto() {
  // Off and on again within the pause: the old loop gives way to this one.
  _autoRoutine.stop();
  _isAuto = true;
  BuildButton();
  SendPlay({this, &SlotMiniGameAuto::AfterAuto}, {this, &SlotMiniGameAuto::StopAuto});
}

void SlotMiniGameAuto::StopAuto() {
  _isAuto = false;
  BuildButton();
}

void SlotMiniGameAuto::AfterAuto(int result) {
  PlayResult(result);
  if (GetMiniGameTicketValue() < 1) return StopAuto();
  _autoRoutine = engine::startRoutine(Auto(this));
}

// Runs free of the popup, which may be hidden meanwhile.
engine::Routine SlotMiniGameAuto::Auto(Handle<SlotMiniGameAuto> self) {
  co_await engine::until([self] { return !self || !self->_isPlaying; });
  if (!self) co_return;
  if (!self->_isAuto) {
    self->BuildButton();
    co_return;
  }
  co_await engine::seconds(AUTO_PAUSE);
  if (!self) co_return;
  UIManager::hide(UI::Type::RewardList);
  if (self->_isAuto) self->StartAuto();
}
