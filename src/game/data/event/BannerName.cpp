/*
 * Builds banner file names by replacing the last four characters with a language suffix and an
 * extension, and puts the server address in front when a full address is needed.
 */
#include "game/data/event/BannerName.h"

#include "util/Locale.h"
#include "util/Setting.h"

namespace BannerName {
namespace {

// Includes the dot, as in .png.
constexpr size_t ExtensionLength = 4;

}  // namespace

std::string withEnding(const std::string& stored, std::string_view ending) {
  if (stored.size() < ExtensionLength) return stored;
  // The name event.png with the ending _x.jpg becomes event_x.jpg.
  return stored.substr(0, stored.size() - ExtensionLength).append(ending);
}

std::string localized(const std::string& stored, std::string_view extension) {
  using enum SystemLanguage;
  const auto language = Locale::getCurLocaleLang();
  // Returns before extension is used, so the Korean name keeps the extension it was stored with.
  if (language == Korean) return stored;
  const bool hasOwnFile = language == Japanese || language == ChineseSimplified || language == ChineseTraditional;
  return withEnding(stored, fmt::format("_{}{}", hasOwnFile ? language : English, extension));
}

std::string url(const std::string& file) { return Setting::serviceUrl + "banners/" + file; }

}  // namespace BannerName
