#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

/// A number that grows without bound: `significand` x 10^`exponent`. In normal form it is (0, 0), or
/// 1 <= |significand| < 10 with a whole exponent.
///
/// Arithmetic never fails: x / 0 is 0, and an addend more than nine powers of ten smaller is dropped. Comparison looks
/// at eight decimals of the significand, so a number is no key for a hash map.
class BBNumber {
 public:
  static constexpr int ROUND_SIG_DIGITS = 8;
  /// The powers of ten from which the damage and battle-power texts use a unit.
  static constexpr double DMG_CEIL_FACTOR = 6;
  static constexpr double BP_CEIL_FACTOR = 9;

  static const BBNumber Zero, One, MinusOne, Epsilon;
  static const BBNumber MAX_INT, MIN_INT, MAX_LONG, MIN_LONG, MAX_FLOAT, MIN_FLOAT, MAX_DOUBLE, MIN_DOUBLE;

  double significand = 0;
  double exponent = 0;

  constexpr BBNumber() = default;
  /// A float is widened as it is; `fromFloat` rounds its noise away.
  template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>)
  BBNumber(Number value) : BBNumber(fromDouble(static_cast<double>(value))) {}
  /// Normalises.
  BBNumber(double significand, double exponent);
  /// Reads "1.500000E+003", "2" or "1,5e3"; throws `Error` for anything else.
  explicit BBNumber(std::string_view text);

  /// Rounds the significand to seven decimals, so that 1.3f is 1.3.
  static BBNumber fromFloat(float value);
  /// The two fields as they are, in normal form or not.
  static constexpr BBNumber raw(double significand, double exponent) {
    BBNumber number;
    number.significand = significand;
    number.exponent = exponent;
    return number;
  }

  friend BBNumber operator+(BBNumber x, BBNumber y);
  friend BBNumber operator-(BBNumber x, BBNumber y) { return x + -y; }
  friend BBNumber operator*(BBNumber x, BBNumber y);
  friend BBNumber operator/(BBNumber x, BBNumber y);
  BBNumber operator-() const { return IsZero() ? *this : raw(-significand, exponent); }
  BBNumber operator+() const { return *this; }
  BBNumber& operator+=(BBNumber other) { return *this = *this + other; }
  BBNumber& operator-=(BBNumber other) { return *this = *this - other; }
  BBNumber& operator*=(BBNumber other) { return *this = *this * other; }
  BBNumber& operator/=(BBNumber other) { return *this = *this / other; }

  /// -1, 0 or 1.
  int CompareTo(BBNumber other) const;
  friend bool operator==(BBNumber x, BBNumber y) { return x.CompareTo(y) == 0; }
  friend std::weak_ordering operator<=>(BBNumber x, BBNumber y) { return x.CompareTo(y) <=> 0; }

  static BBNumber Abs(BBNumber value) { return value.significand < 0 ? -value : value; }
  static BBNumber Pow(BBNumber value, double power);
  static BBNumber Log10(BBNumber value);
  static BBNumber Log(BBNumber base, BBNumber value) { return Log10(value) / Log10(base); }
  static BBNumber Max(BBNumber a, BBNumber b) { return a >= b ? a : b; }
  static BBNumber Min(BBNumber a, BBNumber b) { return a >= b ? b : a; }
  static BBNumber Clamp(BBNumber value, BBNumber min, BBNumber max);
  /// Rounds the significand, not the value.
  static BBNumber Round(BBNumber value, int digits);
  static BBNumber Ceiling(BBNumber value);
  static BBNumber Floor(BBNumber value);
  static BBNumber Rebalance(BBNumber value);
  /// In place: 1 to 999 become whole, smaller values keep one digit, larger ones stay.
  void gameRounding();

  bool IsZero() const { return significand == 0; }
  static bool IsNaN(BBNumber value);
  static bool IsInfinity(BBNumber value);

  // All four clamp at the limits of their type; the whole ones truncate, and give 0 for NaN.
  double toDouble() const;
  float toFloat() const;
  int toInt() const;
  int64_t toLong() const;
  explicit operator double() const { return toDouble(); }
  explicit operator float() const { return toFloat(); }
  explicit operator int() const { return toInt(); }
  explicit operator int64_t() const { return toLong(); }

  /// The wire text, with seven digits: "1.500000E+003".
  std::string ToString() const;
  /// `format` is a number of decimals for the wire form ("6"), "N0", or "f2" and the like; any other throws `Error`.
  std::string ToString(std::string_view format) const;

  // The short texts with "," and "." as separators. `underFloat` is 0 ("12K") or 2 ("12.4K"); `underThousandDigit` is
  // the number of decimals below 1000 when `underFloat` is 0.
  static std::string changeUnit(BBNumber number, int underThousandDigit, int underFloat);
  static std::string changeDamage(BBNumber number, int underFloat);
  static std::string changeBP(BBNumber number);
  /// "K", "M", "B", "T" for 1 to 4, then "a" to "z", "aa" to "zz", "aba" ...
  static std::string getCalculatedUnit(double unitIndex);

  // The same in the game language, and so defined with the locale, in util/BBNumberText.cpp.
  std::string toSimpleString(int underThousandDigit = 0, int underFloat = 2) const;
  std::string toDmgString(int underThousandDigit = 0, int underFloat = 2) const;
  std::string toBattlePowerString() const;
  std::string toSimpleStringPercent() const;

 private:
  static BBNumber fromDouble(double value);
};

inline constexpr BBNumber BBNumber::Zero{};
inline constexpr BBNumber BBNumber::One = raw(1, 0);
inline constexpr BBNumber BBNumber::MinusOne = raw(-1, 0);
/// Results below this become zero.
inline constexpr BBNumber BBNumber::Epsilon = raw(std::numeric_limits<double>::infinity(), -324);
inline constexpr BBNumber BBNumber::MAX_INT = raw(2.147483647, 9);
inline constexpr BBNumber BBNumber::MIN_INT = raw(-2.147483648, 9);
inline constexpr BBNumber BBNumber::MAX_LONG = raw(9.223372036854776, 18);
inline constexpr BBNumber BBNumber::MIN_LONG = raw(-9.223372036854776, 18);
inline constexpr BBNumber BBNumber::MAX_FLOAT = raw(3.4028234663852886, 38);
inline constexpr BBNumber BBNumber::MIN_FLOAT = raw(-3.4028234663852886, 38);
inline constexpr BBNumber BBNumber::MAX_DOUBLE = raw(1.7976931348623157, 308);
inline constexpr BBNumber BBNumber::MIN_DOUBLE = raw(-1.7976931348623157, 308);

/// Prints the wire text.
template <>
struct fmt::formatter<BBNumber> : fmt::formatter<std::string_view> {
  auto format(BBNumber value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(value.ToString(), context);
  }
};
