/*
 * Hides the shared view and reads the live event for it; a missing player record is replaced by a
 * blank one, so subclasses can read its fields without a null test.
 */
#include "view/event/minigame/SlotShortEventMiniGame.h"

#include <algorithm>

#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"

void SlotShortEventMiniGame::OnDeactivate() {
  stopListening();
  setActive(false);
}

Ref<PlayerEventShort> SlotShortEventMiniGame::player() {
  const auto record = EventDataSet::playerEventShort();
  return record ? record : makeRef<PlayerEventShort>();
}

Ref<EventShortModel> SlotShortEventMiniGame::model() { return EventDataSet::getNowShortModel(); }

int SlotShortEventMiniGame::playerFloor() { return std::max(player()->floor, 1); }
