#pragma once

#include <string>

/// Decimal texts with "," and "." as separators. They round the decimal form (15 digits of a double, 7 of a float) half
/// away from zero, as a person would: 2.5 is "3" and 1.005 is "1.01".
namespace text {

struct DecimalStyle {
  int minDecimals = 0;
  int maxDecimals = 0;
  bool isGrouped = false;
};

std::string decimal(double value, DecimalStyle style);
std::string decimal(float value, DecimalStyle style);

/// Exactly that many decimals: the patterns "F2" and "0.00".
template <class Number>
std::string fixed(Number value, int decimals) {
  return decimal(value, {decimals, decimals});
}

/// Trailing zeros dropped: the pattern "0.##".
template <class Number>
std::string upTo(Number value, int decimals) {
  return decimal(value, {0, decimals});
}

/// Puts a "," between the thousands of a whole number's text.
std::string grouped(std::string digits);

}  // namespace text
