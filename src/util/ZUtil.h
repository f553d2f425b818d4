#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "engine/core/Geometry.h"

/// Formatters and small helpers that every layer uses.
namespace ZUtil {

/// The players' group page and the support address.
constexpr auto COMM_URL = "https://community.velkor.example";
constexpr auto FAQ_URL = "support@velkor.example";

/// Set while the web shop is open in the browser, so that the game asks for news when it regains focus.
inline bool IsOpenWebShop = false;

// Number texts, with the separators of the game language.
std::string commaNotation(int value);
std::string commaNotation(int64_t value);
/// Rounded to a whole number.
std::string commaNotation(double value);
/// With up to `underFloat` decimals.
std::string commaNotation(float value, int underFloat);
/// Nothing in the game calls it.
std::string pointOneCommaNotation(float value);
/// With a percent sign. Nothing in the game calls it.
std::string commaNotationPercent(int value);
std::string commaNotationPercent(float value, int underFloat);
/// A bonus in percent, always signed: "+29%", "+0%", "-3%".
std::string signedPercent(float value, int underFloat);
/// A level as the game writes it everywhere: "Lv. 1,234".
std::string levelText(int64_t level);
/// The player's own level, which the bosses raise, told apart from the captain's and the knights' levels.
std::string playerLevelText(int64_t level);
/// With "?" for the last `blind` digits.
std::string commaNotationBlind(int value, int blind);
/// Turns the "," and "." of a number text into the separators of the game language.
std::string getLocaleNum(std::string text);

// Both throw `Error` for a text that is no number.
/// Nothing in the game calls it.
float parseFloat(std::string_view text);
/// Nothing in the game calls it.
double parseDouble(std::string_view text);

int stringToEnumValue(const EnumTable& table, std::string_view text, int defaultValue);

/// Reads a name in any letter case, a number, or several of them joined by commas. Anything else gives `defaultValue`
/// and a warning.
template <NamedEnum E>
E stringToEnum(std::string_view text, E defaultValue = {}) {
  return static_cast<E>(stringToEnumValue(EnumTable::of<E>(), text, static_cast<int>(defaultValue)));
}

/// In the server's texts backslash-n and "^" are line breaks, and U+B71B is a literal "^".
std::string replacecrnl(std::string_view text);
/// The width of an entered name: 1 for an ASCII character, 2 for any other UTF-16 unit.
int getBytesLength(std::string_view text);
/// Whether UTF-8 text shows nothing: empty, or only spaces, line breaks and the other blank characters of Unicode,
/// the invisible ones included. Text that is not UTF-8 counts as written.
bool isBlank(std::string_view text);
/// Reads "#RRGGBB", "0xRRGGBBAA" and the like; throws `Error` for anything else.
engine::Color hexToColor(std::string_view text);
/// True with the probability `prob`, from 0 to 1.
bool isHit(float prob);
std::string Base64Encoding(std::string_view bytes);
/// Whether the client's major.minor.patch has reached the limit's; throws `Error` for any other form.
bool checkVersion(std::string_view clientVersion, std::string_view limitVersion);

}  // namespace ZUtil
