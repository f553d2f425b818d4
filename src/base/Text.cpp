/*
 * Works on the caller's text byte by byte, without the locale. The number readers share one path:
 * `tryNumber` trims and parses the whole text or gives nothing, and `required` turns nothing into
 * an `Error` that quotes the text. `split` is the base of `replaceAll` and `splitInts`, so its
 * rules for separators hold there too. `trim` and `matchStar` return views into their argument,
 * which must outlive them.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Error.h"

namespace text {
namespace {

char lowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> tryNumber(std::string_view text) {
  text = trim(text);
  // `from_chars` takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses a rest, as in "12abc", an empty text, and a value out of range, as 3000000000 for
  // `int`.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Number>
Number required(std::optional<Number> value, std::string_view text, std::string_view kind) {
  if (!value) throw Error("\"{}\" is not {}", text, kind);
  return *value;
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string lower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), lowerChar);
  return result;
}

std::string upper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), upperChar);
  return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, lowerChar, lowerChar);
}

bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::optional<std::string_view> matchStar(std::string_view pattern, std::string_view text) {
  if (!contains(pattern, "*")) return std::nullopt;
  const auto head = pattern.substr(0, pattern.find('*'));
  const auto tail = pattern.substr(head.size() + 1);
  // The length test keeps head and tail from overlapping: "ab*ba" would else match "aba". It also
  // means that the star stands for at least one character.
  if (text.size() < pattern.size() || !text.starts_with(head) || !text.ends_with(tail)) return std::nullopt;
  return text.substr(head.size(), text.size() - head.size() - tail.size());
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(split(text, from), to));
}

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Only an ASCII letter differs between its two cases, so the bytes of other UTF-8 characters
    // are encoded one by one.
    const bool isPlain = lowerChar(c) != upperChar(c) || (c >= '0' && c <= '9') || contains("-._~", {&c, 1});
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string percentDecoded(std::string_view encoded) {
  std::string plain;
  for (size_t i = 0; i < encoded.size(); ++i) {
    // A "%" without two hex digits after it, as in "5%" or "%4G", stays as it is.
    const auto digits = encoded.substr(i + 1, 2);
    unsigned char byte = 0;
    if (encoded[i] == '%' && digits.size() == 2 &&
        std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += encoded[i] == '+' ? ' ' : encoded[i];
    }
  }
  return plain;
}

std::vector<std::string> split(std::string_view text, std::string_view separator, Empty empty) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator would be found at 0 for ever; here it gives the whole text as one piece.
    const auto end = separator.empty() ? text.npos : text.find(separator);
    const auto piece = text.substr(0, end);
    if (empty == Empty::Keep || !piece.empty()) pieces.emplace_back(piece);
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

std::vector<int> splitInts(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const auto& piece : split(text, separator, Empty::Skip)) numbers.push_back(toInt(piece));
  return numbers;
}

std::optional<int> tryInt(std::string_view text) { return tryNumber<int>(text); }
std::optional<int64_t> tryLong(std::string_view text) { return tryNumber<int64_t>(text); }

std::optional<double> tryDouble(std::string_view text) {
  // Commas go wherever they stand: "1,234.5" gives 1234.5, and "1,2" gives 12.
  const auto value = contains(text, ",") ? tryNumber<double>(replaceAll(text, ",", "")) : tryNumber<double>(text);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int toInt(std::string_view text) { return required(tryInt(text), text, "a 32-bit whole number"); }
int64_t toLong(std::string_view text) { return required(tryLong(text), text, "a 64-bit whole number"); }
double toDouble(std::string_view text) { return required(tryDouble(text), text, "a number"); }
float toFloat(std::string_view text) { return static_cast<float>(toDouble(text)); }

}  // namespace text
