#pragma once

#include "game/data/CommonEnum.h"
#include "util/Param.h"

/// How to open `UI::Type::VelkorFacility`, and the popups of one facility, such as `FacilityResearch`.
struct FacilityScreen {
  static Param MakeParam(Morvek::FacilityType facilityType) { return {{"facility_type", facilityType}}; }
};
