/*
 * Picks the maker for a game type and binds the game to the given layout node. The switches have
 * no default, so a compiler can warn when a new type is not handled.
 */
#include "view/event/minigame/MiniGames.h"

#include "view/event/minigame/SlotMiniGame.h"
#include "view/event/minigame/SlotShortEventMiniGame.h"

SlotMiniGame& makeMiniGame(MiniGameType type, const ui::Node& node) {
  switch (type) {
    case MiniGameType::StarMachine:
      return makeStarMachine(node);
    case MiniGameType::BlueMarble:
      return makeBlueMarble(node);
    case MiniGameType::Roulette:
      return makeRoulette(node);
    case MiniGameType::Oven:
      return makeOven(node);
    case MiniGameType::NONE:
      break;
  }
  // Reached for NONE: the node gets the plain base view instead of a particular game.
  return node.view<SlotMiniGame>();
}

SlotShortEventMiniGame& makeShortMiniGame(ShortMiniGameType type, const ui::Node& node) {
  switch (type) {
    case ShortMiniGameType::Mining:
      return makeMining(node);
    case ShortMiniGameType::Trading:
      return makeTrading(node);
    case ShortMiniGameType::NONE:
      break;
  }
  return node.view<SlotShortEventMiniGame>();
}
