/*
 * Writes numbers in the manner of the game language, reads enum names, colours and versions, and
 * measures entered text. The number formatters first build a text with "," between groups and "."
 * before decimals, then pass it through `getLocaleNum` once; a second pass would swap the
 * separators back. Nothing here keeps state between calls. A malformed version or colour throws,
 * while an unknown enum name falls back to the caller's default.
 */
#include "util/ZUtil.h"

#include <array>

#include "base/Containers.h"
#include "base/Decimal.h"
#include "base/Error.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/core/Console.h"
#include "util/Locale.h"

namespace ZUtil {
namespace {

std::array<int, 3> versionNumbers(std::string_view version) {
  const auto parts = text::split(version, ".");
  if (parts.size() < 3) throw Error("\"{}\" is no version", version);
  return {text::toInt(parts[0]), text::toInt(parts[1]), text::toInt(parts[2])};
}

}  // namespace

std::string commaNotation(int value) { return commaNotation(int64_t{value}); }

std::string commaNotation(int64_t value) { return getLocaleNum(text::grouped(std::to_string(value))); }

std::string commaNotation(double value) { return getLocaleNum(text::decimal(value, {.isGrouped = true})); }

std::string commaNotation(float value, int underFloat) {
  return getLocaleNum(text::decimal(value, {.maxDecimals = underFloat, .isGrouped = true}));
}

std::string pointOneCommaNotation(float value) {
  return getLocaleNum(text::decimal(value, {.minDecimals = 1, .maxDecimals = 1, .isGrouped = true}));
}

std::string commaNotationPercent(int value) { return commaNotation(value) + "%"; }

std::string commaNotationPercent(float value, int underFloat) {
  return Locale::getValue("COMMON.PERCENT", commaNotation(value, underFloat));
}

std::string signedPercent(float value, int underFloat) {
  std::string text = commaNotationPercent(value, underFloat);
  // The sign is looked for at the start of the finished text, so the `COMMON.PERCENT` pattern has
  // to begin with the number.
  return text.starts_with('-') ? text : "+" + text;
}

std::string levelText(int64_t level) { return Locale::getValue("COMMON.LEVEL", commaNotation(level)); }

std::string playerLevelText(int64_t level) { return Locale::getValue("COMMON.PLAYER_LEVEL", commaNotation(level)); }

std::string commaNotationBlind(int value, int blind) {
  auto digits = std::to_string(value);
  for (auto place = digits.rbegin(); place != digits.rend() && *place != '-' && blind > 0; ++place, --blind)
    *place = '?';
  return getLocaleNum(text::grouped(std::move(digits)));
}

std::string getLocaleNum(std::string number) {
  using enum SystemLanguage;
  constexpr SystemLanguage DecimalComma[] = {French, Dutch, Italian, Portuguese, Spanish, Vietnamese};

  const auto language = Locale::getCurLocaleLang();
  if (!contains(DecimalComma, language)) return number;
  // French gets no group separator: with the commas gone, "1,234.5" ends as "1234,5", where the
  // other languages listed get "1.234,5".
  if (language == French) std::erase(number, ',');
  for (char& symbol : number) {
    if (symbol == '.' || symbol == ',') symbol = symbol == '.' ? ',' : '.';
  }
  return number;
}

float parseFloat(std::string_view number) { return text::toFloat(number); }

double parseDouble(std::string_view number) { return text::toDouble(number); }

int stringToEnumValue(const EnumTable& table, std::string_view names, int defaultValue) {
  // The members are OR-ed together, so 1 and 4 give 5. One name that doesn't parse discards those
  // read before it.
  int value = 0;
  for (const auto& name : text::split(names, ",")) {
    const auto member = table.parse(name, true);
    if (!member) {
      // A name that no member has is a flaw of the content or of the server that sent it; an empty one is a value
      // that was never set.
      if (names.empty()) {
        engine::Console::warning("[StringToEnum] String is null!!");
      } else {
        engine::Console::defect(fmt::format("[StringToEnum] Parse failed!! String is {}", names));
      }
      return defaultValue;
    }
    value |= *member;
  }
  return value;
}

std::string replacecrnl(std::string_view written) {
  // The order matters: "^" must become a line break before U+B71B becomes "^", or the literal one
  // would turn into a break too.
  return text::replaceAll(text::replaceAll(text::replaceAll(written, "\\n", "\n"), "^", "\n"), "\uB71B", "^");
}

int getBytesLength(std::string_view name) {
  int length = 0;
  for (const unsigned char byte : name) {
    if (byte < 0x80) {
      // Continuation bytes, 0x80 to 0xBF, match neither branch, so a character counts once, at its
      // lead byte: "a" and a three-byte character give 1 + 2 = 3.
      length += 1;
    } else if (byte >= 0xC0) {
      length += byte >= 0xF0 ? 4 : 2;  // a character of four UTF-8 bytes is two UTF-16 units
    }
  }
  return length;
}

namespace {

bool isBlankCharacter(char32_t c) {
  switch (c) {
    case 0x85:
    case 0xA0:
    case 0x115F:  // the Hangul fillers
    case 0x1160:
    case 0x1680:
    case 0x180E:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x2060:
    case 0x3000:
    case 0x3164:
    case 0xFEFF:
    case 0xFFA0:
      return true;
    default:
      // The last range takes in the zero-width space and joiners, so a name made only of them is
      // blank.
      return (c >= 0x09 && c <= 0x0D) || c == 0x20 || (c >= 0x2000 && c <= 0x200D);
  }
}

}  // namespace

bool isBlank(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return false;
    // The shift leaves just the payload bits of the lead byte. For E3 80 80 the mask is 0x0F,
    // which gives 3; two shifts by six make it 0x3000, a blank.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!isBlankCharacter(c)) return false;
    at += length;
  }
  return true;
}

engine::Color hexToColor(std::string_view hex) {
  auto digits = text::replaceAll(text::replaceAll(hex, "0x", ""), "#", "");
  // Eight digits keep their alpha; any longer or shorter text is cut to at most six, so "#FF8800F"
  // reads as FF8800.
  if (digits.size() != 8) digits = digits.substr(0, 6);
  if (const auto color = engine::Color::parse(digits)) return *color;
  throw Error("\"{}\" is no colour", hex);
}

bool isHit(float prob) { return prob >= Random::shared().unit(); }

std::string Base64Encoding(std::string_view bytes) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  for (size_t first = 0; first < bytes.size(); first += 3) {
    const auto group = bytes.substr(first, 3);
    uint32_t bits = 0;
    for (size_t i = 0; i < group.size(); ++i) bits |= uint32_t{static_cast<uint8_t>(group[i])} << (16 - 8 * i);
    // A group of n bytes gives n + 1 letters and is filled up with "=": "M" is 0x4D0000 here,
    // whose first two sixes are 19 and 16, so it becomes "TQ==".
    for (size_t i = 0; i < 4; ++i) encoded += i <= group.size() ? Alphabet[bits >> (18 - 6 * i) & 63] : '=';
  }
  return encoded;
}

bool checkVersion(std::string_view clientVersion, std::string_view limitVersion) {
  // Arrays compare number by number from the first, so 1.10.0 has reached 1.9.5, which a
  // comparison of texts would deny.
  return versionNumbers(clientVersion) >= versionNumbers(limitVersion);
}

}  // namespace ZUtil
