#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/Callback.h"
#include "base/Enum.h"

NAMED_ENUM(SystemLanguage, English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish,
           Thai, Vietnamese, ChineseSimplified, ChineseTraditional, Dutch);

/// The texts that the player reads, by key: the built-in tables, with the service server's table over them.
namespace Locale {

/// The text; when there is none, `defaultValue`, or the key itself if that is empty (reported once as a warning).
std::string get(std::string_view key, std::string_view defaultValue = {});
bool has(std::string_view key);

/// Replaces "{0}", "{1}" ... in `pattern`. A placeholder without a parameter is logged and stays.
std::string format(std::string_view pattern, const std::vector<std::string>& params);

/// The text with its placeholders filled in.
inline std::string getValue(std::string_view key, const std::vector<std::string>& params) {
  return format(get(key), params);
}
std::string getValue(std::string_view key, const auto&... params) {
  return format(get(key), {fmt::format("{}", params)...});
}

/// Drops every text and loads the built-in tables. The first lookup does this by itself.
void init();
/// Merges lines of the form `KEY||text` over the current texts, and says how many it read.
int localeDataSet(std::string_view table);

SystemLanguage getCurLocaleLang();
/// The language's name in lower case.
std::string getCurLocaleLangStr();
/// Stores the choice, which applies from the next start, and says so through `showNotice`.
void changeLanguage(SystemLanguage language);
/// Shows a one-button popup. Set once by the application.
inline Callback<std::string> showNotice;
/// Asks the service server for its table again. Called once a process, at the first key that no text has: the stored
/// copy falls short, and its checksum is forgotten, so that the next start asks too. Set once by the application.
inline Callback<> fetchAgain;
/// The language's name as the player reads it.
std::string GetLanguageLocale(SystemLanguage language);

// The local copy of the service server's table, for the game language.
int64_t getLocaleChecksum();
void setLocaleChecksum(int64_t checksum);
std::string getLocaleText();
/// Keeps a digest beside the text, by which `isLocaleTextIntact` knows it again.
void setLocaleText(std::string_view table);
/// Whether the stored text is the one that was stored: a copy damaged since, or stored without its digest, is not.
bool isLocaleTextIntact();

}  // namespace Locale
