#pragma once

#include <string>
#include <string_view>

/// Pictures with lettering come in one file a language. Stored names end in a four-character extension and name the
/// Korean file; a name too short for that is never changed.
namespace BannerName {

/// `stored` with `ending` in the place of its extension.
std::string withEnding(const std::string& stored, std::string_view ending);
/// The file for the player's language: Korean, Japanese and Chinese have their own, the rest share the English one.
std::string localized(const std::string& stored, std::string_view extension);
/// The address of a file among the server's banners.
std::string url(const std::string& file);

}  // namespace BannerName
