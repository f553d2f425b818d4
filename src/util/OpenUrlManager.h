#pragma once

#include <string_view>

namespace OpenUrlManager {

/// Opens an http, https or mailto address. Any other is refused with a warning, since links come from replies.
void OpenURLInBrowser(std::string_view url);

}  // namespace OpenUrlManager
