#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/event/GameEventType.h"

class SlotMiniGame;
class SlotShortEventMiniGame;

// The games that the mini-game panels hold, each bound to its item of the panel's layout. Each game's file defines
// its maker.

SlotMiniGame& makeMiniGame(MiniGameType type, const ui::Node& node);
SlotShortEventMiniGame& makeShortMiniGame(ShortMiniGameType type, const ui::Node& node);

SlotMiniGame& makeStarMachine(const ui::Node& node);
SlotMiniGame& makeBlueMarble(const ui::Node& node);
SlotMiniGame& makeRoulette(const ui::Node& node);
SlotMiniGame& makeOven(const ui::Node& node);
SlotShortEventMiniGame& makeMining(const ui::Node& node);
SlotShortEventMiniGame& makeTrading(const ui::Node& node);
