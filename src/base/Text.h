#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splitting and number parsing that never depend on the process locale.
namespace text {

enum class Empty { Keep, Skip };

std::string_view trim(std::string_view text);
std::string lower(std::string_view text);  // ASCII only
std::string upper(std::string_view text);  // ASCII only
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool contains(std::string_view text, std::string_view piece);
/// What the one "*" of `pattern` stands for in `text`; none when they do not match.
std::optional<std::string_view> matchStar(std::string_view pattern, std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Safe as any piece of a URL or a form.
std::string percentEncoded(std::string_view text);
/// Also reads "+" as a blank.
std::string percentDecoded(std::string_view encoded);

/// With `Empty::Keep`, an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);

/// The numbers of a list such as "3 14 15". Empty pieces are skipped; any other bad piece throws `Error`.
std::vector<int> splitInts(std::string_view text, std::string_view separator = " ");

// A sign and surrounding white space are allowed, and nothing else: "12abc" is no number.
std::optional<int> tryInt(std::string_view text);
std::optional<int64_t> tryLong(std::string_view text);
std::optional<double> tryDouble(std::string_view text);  // "," group separators are allowed; only finite values

// The same, throwing `Error` for a text that is no such number.
int toInt(std::string_view text);
int64_t toLong(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);

}  // namespace text
