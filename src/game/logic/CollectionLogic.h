#pragma once

#include "base/Callback.h"

namespace CollectionLogic {

/// Claims the reward for having the hero at `heroGrade`.
void collectionHero(int heroId, int heroGrade, Callback<> cb);
void collectionEquipmentLevelUp(int collectionId, Callback<> cb);
void collectRelationship(int relationshipId, Callback<> cb);

}  // namespace CollectionLogic
