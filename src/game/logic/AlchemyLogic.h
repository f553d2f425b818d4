#pragma once

#include <vector>

#include "base/Callback.h"
#include "game/data/CommonEnum.h"

namespace AlchemyLogic {

void Page(Callback<> cb);
void RefreshHero(int tier, Callback<> cb);
/// Nothing in the game calls it: the workshop sends `CreationMulti`.
void Creation(int heroId, Morvek::EquipPart part, int tier, Callback<> cb);
/// `creationSlotList` holds the positions of the chosen offers, counting from 0.
void CreationMulti(const std::vector<int>& creationSlotList, int tier, Callback<> cb, bool isTutorial = false);
void CreationSpecialMulti(int specialId, int tier, int count, Callback<> cb);

}  // namespace AlchemyLogic
