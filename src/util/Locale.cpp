/*
 * Looks up the player's texts by key, fills in their placeholders, and keeps the chosen language
 * and a copy of the downloaded table in `CSave`. The first lookup loads the tables under
 * `locale/en`; further tables are merged over them by `localeDataSet`, where the later text for a
 * key wins. Storing a table with `setLocaleText` does not put it into use: the caller has to merge
 * it as well. `init` starts again from an empty state, so anything merged earlier must be merged
 * anew.
 */
#include "util/Locale.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/Containers.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/system/Application.h"
#include "util/CSave.h"
#include "util/ZUtil.h"

namespace Locale {
namespace {

constexpr auto LanguageKey = "device_lang";
constexpr auto LOCALE_CHECKSUM = "locale_checksum_";
constexpr auto LOCALE_TEXT = "locale_text_";
constexpr auto LOCALE_DIGEST = "locale_digest_";
constexpr std::string_view DELIMITER_LOCALE_SE = "||";

struct State {
  bool isLoaded = false;
  // Set at the first key without a text, so that a screen full of missing keys asks for the table
  // once. `init` clears it.
  bool hasFallenShort = false;
  std::unordered_map<std::string, std::string> codeDict;
  // The problems already logged, by their full wording.
  std::unordered_set<std::string> reported;
} state;

auto& codeDict() {
  if (!state.isLoaded) init();
  return state.codeDict;
}

// An empty text counts as missing, so `has` denies it and `get` falls back to its default. The
// pointer leads into the dictionary and must not be kept across `init`.
const std::string* find(std::string_view key) {
  const auto* found = findIn(codeDict(), std::string(key));
  return found && !found->empty() ? found : nullptr;
}

void reportOnce(const std::string& problem) {
  if (state.reported.insert(problem).second) engine::Console::defect(problem);
}

SystemLanguage deviceLanguage() {
  using enum SystemLanguage;
  // The first matching prefix wins, so "zh_CN" and "zh_SG" must stand before "zh_": "zh_TW" passes
  // both and ends as ChineseTraditional. A code that matches no prefix, such as a bare "fr", gives
  // English.
  constexpr std::pair<std::string_view, SystemLanguage> ByPrefix[] = {{"fr_", French},
                                                                      {"de_", German},
                                                                      {"id_", Indonesian},
                                                                      {"it_", Italian},
                                                                      {"ja_", Japanese},
                                                                      {"ko_", Korean},
                                                                      {"pt_", Portuguese},
                                                                      {"ru_", Russian},
                                                                      {"es_", Spanish},
                                                                      {"th_", Thai},
                                                                      {"vi_", Vietnamese},
                                                                      {"zh_CN", ChineseSimplified},
                                                                      {"zh_SG", ChineseSimplified},
                                                                      {"zh_", ChineseTraditional}};

  const auto device = engine::Application::systemLanguage();
  for (const auto& [prefix, language] : ByPrefix) {
    if (device.starts_with(prefix)) return language;
  }
  return English;
}

// Each language has its own entries, for instance "locale_text_French", so the copy stored for one
// language is not taken for another's.
std::string keyForLanguage(const char* prefix) { return prefix + enumName(getCurLocaleLang()); }

void fallShort() {
  // The flag is raised before `fetchAgain` runs, so a missing key met during that call does not
  // ask a second time.
  if (std::exchange(state.hasFallenShort, true)) return;
  CSave::DelData(keyForLanguage(LOCALE_CHECKSUM));
  fetchAgain();
}

}  // namespace

std::string get(std::string_view key, std::string_view defaultValue) {
  if (const auto* found = find(key)) return ZUtil::replacecrnl(*found);
  // A caller that passes a default expects the gap: nothing is reported and no table is requested.
  // An empty key is passed over in silence too.
  if (!defaultValue.empty()) return std::string(defaultValue);
  if (!key.empty()) {
    reportOnce(fmt::format("No text for the key {}", key));
    fallShort();
  }
  return std::string(key);
}

bool has(std::string_view key) { return find(key) != nullptr; }

// Reads the pattern once from left to right and never rereads what it has put in, so braces inside
// a parameter stay as they are. Doubled braces stand for single ones: "{0}/{{x}}" with the
// parameter "5" gives "5/{x}".
std::string format(std::string_view pattern, const std::vector<std::string>& params) {
  std::string result;
  for (auto rest = pattern; !rest.empty();) {
    const auto close = rest.starts_with('{') ? rest.find('}') : rest.npos;
    const auto index = close != rest.npos ? text::tryInt(rest.substr(1, close - 1)) : std::nullopt;
    if (index && *index >= 0 && *index < countOf(params)) {
      result += params[*index];
      rest.remove_prefix(close + 1);
      continue;
    }
    // Only the opening brace is copied in this round; the following rounds copy the rest, so "{2}"
    // comes out unchanged.
    if (index) reportOnce(fmt::format("No parameter for {{{}}} in the text \"{}\"", *index, pattern));
    result += rest.front();
    rest.remove_prefix(rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1);
  }
  return result;
}

void init() {
  // `isLoaded` has to be true before the tables are read: `localeDataSet` goes through `codeDict`,
  // which would otherwise call `init` again without end.
  state = {.isLoaded = true};
  for (const auto& file : engine::Assets::list("locale/en", ".txt"))
    localeDataSet(engine::Assets::read(file).value_or(""));
}

int localeDataSet(std::string_view table) {
  auto& texts = codeDict();
  int read = 0;
  // A line ending in "\r\n" leaves an empty line behind, which has no separator and is skipped.
  for (const std::string_view line : text::split(text::replaceAll(table, "\r", "\n"), "\n")) {
    const auto separator = line.find(DELIMITER_LOCALE_SE);
    if (separator == line.npos) continue;
    // Only the first "||" separates, and only the key is trimmed: "A ||B||C" stores "B||C" under
    // "A".
    texts[std::string(text::trim(line.substr(0, separator)))] = line.substr(separator + DELIMITER_LOCALE_SE.size());
    ++read;
  }
  return read;
}

SystemLanguage getCurLocaleLang() {
  if (const auto stored = parseEnum<SystemLanguage>(CSave::GetString(LanguageKey), true)) return *stored;
  const auto language = deviceLanguage();
  // The device's language is stored at the first call, so a later change of the device's setting
  // no longer has an effect.
  CSave::SetString(LanguageKey, enumName(language));
  return language;
}

std::string getCurLocaleLangStr() { return text::lower(enumName(getCurLocaleLang())); }

void changeLanguage(SystemLanguage language) {
  if (language == getCurLocaleLang()) return;
  // From here on the entries for checksum, text and digest are already those of the new language,
  // while the loaded texts, and so the notice below, stay as they were.
  CSave::SetString(LanguageKey, enumName(language));
  showNotice(getValue("OPTION.LANGUAGE_CHANGE_DESC_CONFIRM", GetLanguageLocale(language)));
}

// The key is the enumeration name in capitals, such as "LANGUAGE.FRENCH".
std::string GetLanguageLocale(SystemLanguage language) { return get("LANGUAGE." + text::upper(enumName(language))); }

int64_t getLocaleChecksum() { return CSave::GetLong(keyForLanguage(LOCALE_CHECKSUM)); }

void setLocaleChecksum(int64_t checksum) { CSave::SetLong(keyForLanguage(LOCALE_CHECKSUM), checksum); }

std::string getLocaleText() { return CSave::GetString(keyForLanguage(LOCALE_TEXT)); }

void setLocaleText(std::string_view table) {
  CSave::SetString(keyForLanguage(LOCALE_TEXT), table);
  CSave::SetString(keyForLanguage(LOCALE_DIGEST), digest::sha256(table));
}

bool isLocaleTextIntact() { return CSave::GetString(keyForLanguage(LOCALE_DIGEST)) == digest::sha256(getLocaleText()); }

}  // namespace Locale
