/*
 * Shows one crest as empty, locked or unlocked; CrestEff replays its effect by the look that Build
 * set last.
 */
#include "view/equipment/SlotCrest.h"

void SlotCrest::Build(StatType type, float value, bool isLock) const {
  // An empty slot looks empty even when locked.
  _typeSetting.active(type == StatType::None ? Look::Empty : isLock ? Look::Locked : Look::Unlocked);
  _statSlot->BuildCrestStatStr(type, BBNumber::fromFloat(value));
}

void SlotCrest::CrestEff() const {
  if (static_cast<Look>(_typeSetting.currentId()) == Look::Unlocked) _crestEffect.restart();
}
