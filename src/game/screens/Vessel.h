#pragma once

#include "game/data/CommonEnum.h"
#include "game/data/velkor/VelkorComponent.h"
#include "util/Param.h"

/// How to open `UI::Type::VelkorFacility`, and the popups of one facility, such as `FacilityResearch`.
struct FacilityScreen {
  static Param MakeParam(Morvek::FacilityType facilityType) { return {{"facility_type", facilityType}}; }
};

/// How to open the popups of the component workshop.
struct ComponentScreen {
  /// `UI::Type::VelkorComponentGet` and `VelkorComponentChange`, for a waiting roll.
  static Param RollParam(int64_t tempId) { return {{"tempId", tempId}}; }
  /// `UI::Type::VelkorComponentInfo`, for the component fitted in a place.
  static Param InfoParam(VelkorComponentType type) { return {{"componentType", type}}; }
};
