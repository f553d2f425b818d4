#pragma once

#include <string>
#include <utility>

#include "base/Ref.h"
#include "game/data/CommonEnum.h"

struct FacilityLevelModel;
struct FacilityModel;
struct Hero;
struct HeroFacilityModel;

namespace FacilityUtil {

/// An ability's name and its value, ready to show.
using AbilityTexts = std::pair<std::string, std::string>;

/// The two heroes that suit a facility best, among those not placed in another; 0 for an empty place. Of equally good
/// heroes, those that come first in `candidates` win.
std::pair<int, int> autoSetHero(Morvek::FacilityType facilityType, const RefList<Hero>& candidates);

/// The first ability for `idx` 1, else the second.
AbilityTexts getLocaleData(int idx, const FacilityModel& model, const FacilityLevelModel& level);
AbilityTexts getLocaleData(const HeroFacilityModel& aptitude);

}  // namespace FacilityUtil
