/*
 * Prints numbers from their own decimal digits instead of scaling them, so the binary remainder
 * past those digits does not sway the rounding. Both overloads meet in `print`, which gets the
 * rounded digits from `scaledDigits` as one whole number, sets the point by counting from the
 * right, and adds sign and commas last.
 */
#include "base/Decimal.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Text.h"

namespace text {
namespace {

void increment(std::string& digits) {
  auto place = digits.rbegin();
  while (place != digits.rend() && *place == '9') *place++ = '0';
  if (place == digits.rend()) {
    digits.insert(0, "1");
  } else {
    ++*place;
  }
}

/// The digits of |`value`| x 10^`decimals`, rounded to a whole number; empty for zero.
std::string scaledDigits(double value, int precision, int decimals) {
  const auto scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
  const auto mark = scientific.find('e');
  // 1.005 with two decimals has exponent 0, so 3 digits stay: "100", followed by a 5, which makes
  // it "101".
  const int kept = toInt(scientific.substr(mark + 1)) + 1 + decimals;
  if (value == 0 || kept < 0) return "";

  auto digits = scientific.substr(0, mark).erase(1, 1);
  // `kept` may be 0: 0.5 without decimals keeps no digit, and `increment` turns the empty text
  // into "1".
  const bool roundsUp = kept < precision && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (roundsUp) increment(digits);
  return digits;
}

std::string print(double value, int precision, DecimalStyle style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  const int decimals = std::max(style.maxDecimals, 0);
  const auto significant = scaledDigits(value, precision, decimals);
  // Guarantees a digit before the point: "5" with two decimals becomes "005", printed as 0.05.
  const auto digits = fmt::format("{:0>{}}", significant, decimals + 1);
  auto whole = digits.substr(0, digits.size() - decimals);
  auto fraction = digits.substr(whole.size());
  while (std::ssize(fraction) > style.minDecimals && fraction.ends_with('0')) fraction.pop_back();

  // A negative number that rounds to zero has no digits left and gets no sign: -0.4 is "0".
  if (value < 0 && !significant.empty()) whole.insert(0, "-");
  if (style.isGrouped) whole = grouped(std::move(whole));
  return fraction.empty() ? whole : whole + '.' + fraction;
}

}  // namespace

std::string decimal(double value, DecimalStyle style) { return print(value, 15, style); }

std::string decimal(float value, DecimalStyle style) { return print(value, 7, style); }

std::string grouped(std::string digits) {
  const int first = digits.starts_with('-') ? 1 : 0;
  // Going from the right keeps the places still to come valid; stopping at `first` keeps "-123"
  // from becoming "-,123".
  for (auto place = std::ssize(digits) - 3; place > first; place -= 3) digits.insert(place, ",");
  return digits;
}

}  // namespace text
