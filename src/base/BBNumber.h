#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

/// Marks a rare path that keeps every register of its caller, where the compiler can: a loop around the inlined common
/// case then keeps its constants in registers instead of reloading them after every call that might be made.
#if defined(__clang__) && (defined(__x86_64__) || defined(__aarch64__))
#define VELKOR_KEEPS_REGISTERS [[clang::preserve_all]]
#else
#define VELKOR_KEEPS_REGISTERS
#endif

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
  /// The powers of ten that a double holds exactly. Dividing by one is closer than multiplying by its inverse.
  static constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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
  friend BBNumber operator-(BBNumber x, BBNumber y);
  friend BBNumber operator*(BBNumber x, BBNumber y);
  friend BBNumber operator/(BBNumber x, BBNumber y);
  BBNumber operator-() const { return IsZero() ? *this : raw(-significand, exponent); }
  BBNumber operator+() const { return *this; }
  BBNumber& operator+=(BBNumber other) { return *this = *this + other; }
  BBNumber& operator-=(BBNumber other) { return *this = *this - other; }
  BBNumber& operator*=(BBNumber other) { return *this = *this * other; }
  BBNumber& operator/=(BBNumber other) { return *this = *this / other; }

  /// -1, 0 or 1.
  int CompareTo(BBNumber other) const {
    const double difference = order(other);
    return (difference > 0) - (difference < 0);
  }
  friend bool operator==(BBNumber x, BBNumber y) { return x.order(y) == 0; }
  friend std::weak_ordering operator<=>(BBNumber x, BBNumber y) {
    const double difference = x.order(y);
    return difference < 0   ? std::weak_ordering::less
           : difference > 0 ? std::weak_ordering::greater
                            : std::weak_ordering::equivalent;
  }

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
  // The arithmetic and the comparison are defined below, so that their common cases are inlined where they are used:
  // the game adds and compares these numbers in every frame. What is rare is out of line.

  /// What is closer than this to 0, 1 or 10 in a significand is rounding noise.
  static constexpr double Noise = 1e-12;
  /// An addend that is more powers of ten below the other than this is dropped.
  static constexpr int MaxAddendGap = ROUND_SIG_DIGITS + 1;

  static BBNumber fromDouble(double value);

  // The common cases below work on the two fields side by side, and choose with masks rather than branches where the
  // operands decide, since whether a sum or a product reaches ten is a toss-up to a processor. They choose among
  // doubles in the registers of doubles: moving to those of whole numbers and back takes longer than the arithmetic.

  /// Two doubles side by side, and masks of all ones or none for each.
  using Lanes = double __attribute__((vector_size(16)));
  using Masks = int64_t __attribute__((vector_size(16)));
  static constexpr int64_t SignBit = INT64_MIN;
  static Masks bits(Lanes values) { return std::bit_cast<Masks>(values); }
  static Lanes lanes(Masks bits) { return std::bit_cast<Lanes>(bits); }
  /// `value` in both, where the compiler cannot see that they are alike: it would otherwise compare one, and copy the
  /// answer to both through the registers of whole numbers.
  static Lanes twice(double value) {
    Lanes values = {value, value};
#ifdef __SSE2__
    asm("" : "+x"(values));
#endif
    return values;
  }
  /// Each of `a` where `masks` is all ones, else of `b`.
  static Lanes chosen(Masks masks, Lanes a, Lanes b) { return lanes((bits(a) & masks) | (bits(b) & ~masks)); }
  /// What a sum looks up, for each gap from -9 to 9 between the exponents and then for each digit. They lie in one
  /// table, so that a loop around the inlined sum holds one address for all of them in a register, and reads each at
  /// an offset from it with the index as it is, rather than an address for each and the index scaled anew.
  struct SumSteps {
    /// Each gap itself, at the gap's whole part taken modulo 32 (so -9 to -1 lie at 23 to 31), so that one comparison
    /// says whether a gap was whole and within nine; what lies at no gap compares equal to none.
    double gaps[32];
    // What each addend's significand is multiplied by at that gap: the power of a tenth that aligns the smaller on the
    // larger, and one for the larger.
    double firstAlignments[32], secondAlignments[32];
    // How a sum is brought to one digit, by what its size passes of 1 - `Noise` (the first bit) and 10 - `Noise` (the
    // second): the factor of the significand, what the exponent gains, and the least size whose significand that
    // factor leaves at or above 1 + `Noise`, below which the whole rules take one. Below ten the exponent gains minus
    // zero, which leaves an exponent of minus zero as it is. No size passes the second and not the first.
    double digitFactors[4], digitRaises[4], leastSizes[4];
  };
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  static constexpr SumSteps Steps = {
      .gaps = {0,   1,   2,   3,   4,   5,   6,   7,  8,  9,  NaN, NaN, NaN, NaN, NaN, NaN,
               NaN, NaN, NaN, NaN, NaN, NaN, NaN, -9, -8, -7, -6,  -5,  -4,  -3,  -2,  -1},
      .firstAlignments = {1,   1,   1,   1,   1,   1,   1,   1,    1,    1,    NaN,  NaN,  NaN,  NaN,  NaN,  NaN,
                          NaN, NaN, NaN, NaN, NaN, NaN, NaN, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1},
      .secondAlignments = {1,   1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, NaN, NaN, NaN, NaN, NaN, NaN,
                           NaN, NaN,  NaN,  NaN,  NaN,  NaN,  NaN,  1,    1,    1,    1,   1,   1,   1,   1,   1},
      .digitFactors = {10, 1, NaN, 0.1},
      .digitRaises = {-1, -0.0, NaN, 1},
      .leastSizes = {(1 + Noise) / 10, 1 + Noise, NaN, (1 + Noise) / 0.1},
  };
  /// A bit for each mask of all ones: the first lane's is one, the second's two.
  static size_t signBits(Masks masks) {
#ifdef __SSE2__
    return static_cast<unsigned>(__builtin_ia32_movmskpd(lanes(masks)));
#else
    return static_cast<size_t>((masks[0] & 1) | (masks[1] & 2));
#endif
  }
  /// `value` without its fraction, or the smallest whole number where it is beyond one or not a number.
  static int64_t wholePart(double value) {
#ifdef __SSE2__
    return __builtin_ia32_cvttsd2si64(Lanes{value, 0});
#else
    return std::abs(value) < 0x1p63 ? static_cast<int64_t>(value) : INT64_MIN;
#endif
  }
  /// `x` + `y` where `y`'s significand is `ySignificand`: subtracting is adding with that negated, in the common case.
  /// What the common case leaves is `Whole(x, y)`.
  template <auto Whole>
  static BBNumber added(BBNumber x, BBNumber y, double ySignificand);
  /// `fields` as a number when the last steps of `settled` would leave them as they are: not within noise of one, nor
  /// so small that they are zero. Any other is what `whole`, the whole rules, give.
  static BBNumber finishedOr(Lanes fields, const auto& whole) {
    const Masks isAbove = Lanes{1 + Noise, Epsilon.exponent + 1} <= lanes(bits(fields) & Masks{~SignBit, -1});
    return isAbove[0] & isAbove[1] ? raw(fields[0], fields[1]) : whole();
  }
  /// Normal form from a significand that is at most one power of ten off: then a significand within noise of one is
  /// one, and what is too small is zero.
  static BBNumber settled(double significand, double exponent);

  // The whole rules, out of line, for what the common cases inlined below leave to them.
  VELKOR_KEEPS_REGISTERS static BBNumber sum(BBNumber x, BBNumber y);
  /// `x` - `y` by the whole rules.
  VELKOR_KEEPS_REGISTERS static BBNumber difference(BBNumber x, BBNumber y);
  static BBNumber product(BBNumber x, BBNumber y);
  static BBNumber quotient(BBNumber x, BBNumber y);
  /// Below zero, zero or above zero as this number is below, like or above `other`.
  double order(BBNumber other) const;
  /// `CompareTo` of numbers that are zero, not numbers, or equal or near in a field.
  static int compareNear(BBNumber x, BBNumber y);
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
// The common cases of the arithmetic, inlined: those whose result is at most one step of ten from normal form, as every
// result of operands in normal form is but a sum that cancels. They give what the whole rules give, bit for bit: each
// takes the same steps, and hands what they would change further to the whole rules.

template <auto Whole>
inline BBNumber BBNumber::added(BBNumber x, BBNumber y, double ySignificand) {
  // The gap between the exponents as an index of the steps; a gap over nine either way, or not whole, or not a number,
  // lands where the gap in the table is another. A product of the significands that is not above zero has a zero
  // among them, or what is not a number.
  const double gap = x.exponent - y.exponent;
  const auto at = static_cast<uint64_t>(wholePart(gap)) % std::size(Steps.gaps);
  if (Steps.gaps[at] != gap || !(std::abs(x.significand * ySignificand) > 0)) return Whole(x, y);
  // The smaller is aligned on the larger, and the larger multiplied by one, which leaves it as it is.
  const double sum = x.significand * Steps.firstAlignments[at] + ySignificand * Steps.secondAlignments[at];
  // To one digit, by index rather than by a branch, since whether a sum reaches ten is a toss-up to a processor. A sum
  // that is not a number is taken to pass both, and then fails the least size below.
  const Lanes sums = twice(sum);
  const Lanes sizes = lanes(bits(sums) & ~SignBit);
  const size_t digit = signBits(~(sizes < Lanes{1 - Noise, 10 - Noise}));
  // The whole rules would take one there, or make it zero: a sum below a tenth, or within noise of one after the
  // factor, or not a number, as the least size of the digit says before the factor is applied; or an exponent so
  // small that the step could take it below the least.
  const double larger = std::max(x.exponent, y.exponent);
  if (!(sizes[0] >= Steps.leastSizes[digit]) || !(larger > Epsilon.exponent + 1)) return Whole(x, y);
  return raw(sums[0] * Steps.digitFactors[digit], larger + Steps.digitRaises[digit]);
}

inline BBNumber operator+(BBNumber x, BBNumber y) { return BBNumber::added<BBNumber::sum>(x, y, y.significand); }

inline BBNumber operator-(BBNumber x, BBNumber y) {
  return BBNumber::added<BBNumber::difference>(x, y, -y.significand);
}

inline BBNumber operator*(BBNumber x, BBNumber y) {
  using N = BBNumber;
  const N::Lanes xs = {x.significand, x.exponent}, ys = {y.significand, y.exponent};
  // The product of the significands and the sum of the exponents; a zero among the significands is left to the whole
  // rules, as what is below one is.
  const N::Lanes product = __builtin_shufflevector(xs * ys, xs + ys, 0, 3);
  const N::Lanes digits =
      N::chosen(N::twice(std::abs(product[0])) >= 10 - N::Noise, product * N::Lanes{0.1, 1} + N::Lanes{0, 1}, product);
  return N::finishedOr(digits, [&] { return N::product(x, y); });
}

inline BBNumber operator/(BBNumber x, BBNumber y) {
  using N = BBNumber;
  const N::Lanes quotient = {x.significand / y.significand, x.exponent - y.exponent};
  const double size = std::abs(quotient[0]);
  // Dividing by one or minus one, within the tolerance of the comparison, leaves the number as it was.
  constexpr double NearOne = 2 / N::ExactPowers[N::ROUND_SIG_DIGITS];
  const bool isNotOne = std::abs(y.exponent) >= NearOne || std::abs(std::abs(y.significand) - 1) >= NearOne;
  if (!(size < 10 - N::Noise && isNotOne)) return N::quotient(x, y);
  // Ten times what is below one, with one less in the exponent; a zero among the significands is left to the whole
  // rules, as what is below a tenth is.
  const N::Lanes digits =
      N::chosen(N::twice(size) < 1 - N::Noise, quotient * N::Lanes{10, 1} - N::Lanes{0, 1}, quotient);
  return N::finishedOr(digits, [&] { return N::quotient(x, y); });
}

inline double BBNumber::order(BBNumber other) const {
  // Each difference is nothing or beyond the tolerance of the rounding, so its sign is the order of the rounded fields.
  constexpr double Tolerance = 2 / ExactPowers[ROUND_SIG_DIGITS];
  const Lanes fields = {significand, exponent};
  const Lanes differences = fields - Lanes{other.significand, other.exponent};
  const Lanes exponentFirst = __builtin_shufflevector(differences, differences, 1, 0);
  const Masks isNothing = exponentFirst == 0;
  const Masks isClear = isNothing | (lanes(bits(exponentFirst) & ~SignBit) >= Tolerance);
  if (significand * other.significand > 0 && (isClear[0] & isClear[1])) [[likely]] {
    // The exponent decides where it differs, the other way round for numbers below zero; else the significand.
    const Lanes exponents = lanes(bits(exponentFirst) ^ (bits(fields) & SignBit));
    return (exponents + lanes(bits(differences) & isNothing))[0];
  }
  const int sign = (significand > 0) - (significand < 0);
  const int otherSign = (other.significand > 0) - (other.significand < 0);
  if (sign != otherSign) return sign - otherSign;
  return compareNear(*this, other);
}

/// Prints the wire text.
template <>
struct fmt::formatter<BBNumber> : fmt::formatter<std::string_view> {
  auto format(BBNumber value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(value.ToString(), context);
  }
};
