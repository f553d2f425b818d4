#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/assets/Sprite.h"
#include "util/Setting.h"

namespace WebBannerManager {

/// The folder of the banner pictures, to which records append their image names.
inline std::string BANNER_IMG_URL() { return Setting::serviceUrl + "banners/"; }

/// Where a banner named by a reply is fetched from: a web address as it stands, or a bare file name in the banner
/// folder. Anything else (another scheme, a path) gives the empty address, which is never fetched.
std::string addressOf(const std::string& key);

/// Calls back at once with a picture that has been fetched before, and never with one that cannot be fetched.
void ImageLoad(const std::string& url, Callback<engine::Sprite> loadCb = {});
/// Forgets the pictures fetched so far: the next session's server may serve others under the same addresses.
void forget();

}  // namespace WebBannerManager
