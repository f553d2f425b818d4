#pragma once

#include "base/Callback.h"
#include "game/data/CommonEnum.h"

namespace FacilityLogic {

void levelUp(Morvek::FacilityType facilityType, Callback<> cb);
/// 0 leaves a place empty.
void setHero(Morvek::FacilityType facilityType, int heroId1, int heroId2, Callback<> cb);

}  // namespace FacilityLogic
