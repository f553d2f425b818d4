#pragma once

#include <string>

#include "util/Setting.h"

namespace WebBannerManager {

/// The folder of the banner pictures, to which records append their image names.
inline std::string BANNER_IMG_URL() { return Setting::serviceUrl + "banners/"; }

}  // namespace WebBannerManager
