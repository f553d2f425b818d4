#include "view/event/minigame/MiniGames.h"

#include "view/event/minigame/SlotMiniGame.h"
#include "view/event/minigame/SlotShortEventMiniGame.h"

SlotMiniGame& makeMiniGame(MiniGameType type, const ui::Node& node) {
  switch (type) {
    case MiniGameType::BlueMarble:
      return makeBlueMarble(node);
    default:
      return node.view<SlotMiniGame>();
  }
}

SlotShortEventMiniGame& makeShortMiniGame(ShortMiniGameType, const ui::Node& node) {
  return node.view<SlotShortEventMiniGame>();
}
