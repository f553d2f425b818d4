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

  /// A power of ten that reads as the double it was made from. Where it is whole and below 2^52 either way, in a number
  /// that is not zero, it holds that whole number, so that the common cases of the arithmetic find gaps and sums of
  /// exponents, and their bounds, without a conversion or a test that an exponent was whole. Any other (not whole,
  /// beyond, infinite, not a number, minus zero, or a zero's) it holds as the double's bits, which as a whole number
  /// lie at or beyond 2^52 either way, so that such an exponent, and so a zero, is far from any held whole, and the
  /// whole rules take it; the bits that would lie within are moved by the bit of 2^52. Two exponents hold the same bits
  /// exactly when their doubles are the same bits, in numbers both zero or both not.
  ///
  /// What is held is all that, plus `Bias`, wrapping: gaps between exponents are as they were, and the least exponent
  /// that a sum takes in its common case is held nine below zero, so that with the widest gap added, as the sum's
  /// index needs anyway, one comparison with a bound weighs it.
  class Exponent {
   public:
    constexpr operator double() const {
      const int64_t value = unbiased(held);
      if (isWhole(value)) return static_cast<double>(value);
      return std::bit_cast<double>(isNearWhole(value) ? value ^ Whole : value);
    }

   private:
    friend class BBNumber;
    friend BBNumber operator*(BBNumber x, BBNumber y);
    friend BBNumber operator/(BBNumber x, BBNumber y);
    /// The bound of the whole numbers held: -2^52 to 2^52 less one.
    static constexpr int64_t Whole = int64_t{1} << 52;
    /// What is added to an exponent held, so that the least exponent of a sum's common case, -322, which leaves it room
    /// for a step down above the exponent of `Epsilon`, is held as -9.
    static constexpr int64_t Bias = 313;
    static constexpr bool isWhole(int64_t value) { return value >= -Whole && value < Whole; }
    static constexpr bool isNearWhole(int64_t value) { return value >= -2 * Whole && value < 2 * Whole; }
    static constexpr int64_t biased(int64_t value) {
      return static_cast<int64_t>(static_cast<uint64_t>(value) + static_cast<uint64_t>(Bias));
    }
    static constexpr int64_t unbiased(int64_t held) {
      return static_cast<int64_t>(static_cast<uint64_t>(held) - static_cast<uint64_t>(Bias));
    }
    static constexpr int64_t of(double significand, double exponent) {
      const bool isMinusZero = std::bit_cast<uint64_t>(exponent) == std::bit_cast<uint64_t>(-0.0);
      if (significand != 0 && exponent >= -Whole && exponent < Whole && !isMinusZero &&
          static_cast<double>(static_cast<int64_t>(exponent)) == exponent) {
        return biased(static_cast<int64_t>(exponent));
      }
      // As bits, those of a positive exponent below 2^-1022 and of minus infinity and not a number, which would read
      // as held wholes, lie beyond them. The exponents whose bits they move onto, from 2^-1022 to 2^-1021 and from
      // -2^1023 down to the least double, are not held: no rule makes them, and `raw` is not given them.
      const auto bits = std::bit_cast<int64_t>(exponent);
      return biased(isNearWhole(bits) ? bits ^ Whole : bits);
    }

    int64_t held = of(0, 0);
  };

  double significand = 0;
  Exponent exponent;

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
    return held(significand, Exponent::of(significand, exponent));
  }

  friend BBNumber operator+(BBNumber x, BBNumber y);
  friend BBNumber operator-(BBNumber x, BBNumber y);
  friend BBNumber operator*(BBNumber x, BBNumber y);
  friend BBNumber operator/(BBNumber x, BBNumber y);
  BBNumber operator-() const { return IsZero() ? *this : held(-significand, exponent.held); }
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
  static constexpr BBNumber held(double significand, int64_t exponent) {
    BBNumber number;
    number.significand = significand;
    number.exponent.held = exponent;
    return number;
  }
  static bool isWhole(Exponent exponent) { return isWithin(exponent, -Exponent::Whole, Exponent::Whole - 1); }
  static bool isWithin(Exponent exponent, int64_t least, int64_t most) {
    return static_cast<uint64_t>(exponent.held) - static_cast<uint64_t>(Exponent::biased(least)) <=
           static_cast<uint64_t>(most - least);
  }
  /// The exponents of a product's factors, or of a quotient's dividend and divisor, for which the common case needs not
  /// weigh the result's: a sum of two, or a difference, one more or less, is held whole and above the least.
  static constexpr int64_t LeastFactor = -161, MostFactor = Exponent::Whole / 2 - 1;
  /// What a product or a quotient is multiplied by when it takes a step to one digit or not, the least size that the
  /// factor leaves at or above 1 + `Noise`, below which the whole rules take one, and what the sum or the difference of
  /// the held exponents gains: the step, less the bias that a sum holds twice, or plus the bias that a difference
  /// lacks.
  struct DigitStep {
    double factors[2], leastSizes[2];
    int64_t raises[2];
  };
  static constexpr DigitStep ProductSteps = {
      {1, 0.1}, {1 + Noise, (1 + Noise) / 0.1}, {-Exponent::Bias, 1 - Exponent::Bias}};
  static constexpr DigitStep QuotientSteps = {
      {1, 10}, {1 + Noise, (1 + Noise) / 10}, {Exponent::Bias, Exponent::Bias - 1}};

  // The common cases below choose with indexes and masks rather than branches where the operands decide, since whether
  // a sum or a product reaches ten is a toss-up to a processor. They keep the significands in the registers of doubles
  // and the exponents in those of whole numbers: moving between the two takes longer than the arithmetic.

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
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  /// What a sum looks up, for each gap from -9 to 9 between the exponents (at the gap plus nine) and then for each
  /// digit. They lie in one table, so that a loop around the inlined sum holds one address for all of them in a
  /// register.
  struct SumSteps {
    // What each addend's significand is multiplied by at that gap: the power of a tenth that aligns the smaller on the
    // larger, and one for the larger; and what the first's exponent lacks of the larger.
    double firstAlignments[2 * MaxAddendGap + 1], secondAlignments[2 * MaxAddendGap + 1];
    int64_t lifts[2 * MaxAddendGap + 1];
    // How a sum is brought to one digit, by what its size passes of 1 - `Noise` (the first bit) and 10 - `Noise` (the
    // second): the factor of the significand and what the exponent gains. No size passes the second and not the first.
    double digitFactors[4];
    int64_t digitRaises[4];
  };
  static constexpr SumSteps Steps = {
      .firstAlignments = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      .secondAlignments = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9},
      .lifts = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      .digitFactors = {10, 1, NaN, 0.1},
      .digitRaises = {-1, 0, 0, 1},
  };
  /// The sizes that a sum reaches or not, in order: the least that the step up leaves at or above 1 + `Noise`, below
  /// which the whole rules take one; 1 - `Noise`, from which it takes no step; 1 + `Noise`; 10 - `Noise`, from which it
  /// takes the step down; and the least that the step down leaves at or above 1 + `Noise`. A sum keeps its digit where
  /// it reaches the first, the third or the fifth and not the next: where it reaches an odd number of them. A sixth,
  /// infinity, leaves infinite sums to the whole rules too, as a sum that is not a number is left, which reaches every
  /// size in the comparisons below, since they ask whether a size is not below.
  static constexpr Lanes DigitSizes = {1 - Noise, 10 - Noise}, KeptSizes = {1 + Noise, (1 + Noise) / 0.1},
                         LeastSizes = {(1 + Noise) / 10, std::numeric_limits<double>::infinity()};
  /// What a product or a quotient is multiplied by where it took a step to one digit.
  static constexpr double TenthStep[] = {1, 0.1}, TenfoldStep[] = {1, 10};
  /// A bit for each mask of all ones: the first lane's is one, the second's two.
  static size_t signBits(Masks masks) {
#ifdef __SSE2__
    return static_cast<unsigned>(__builtin_ia32_movmskpd(lanes(masks)));
#else
    return static_cast<size_t>((masks[0] & 1) | (masks[1] & 2));
#endif
  }
  /// `x` + `y` where `y`'s significand is `ySignificand`: subtracting is adding with that negated, in the common case.
  /// What the common case leaves is `Whole(x, y)`.
  template <auto Whole>
  static BBNumber added(BBNumber x, BBNumber y, double ySignificand);
  /// Normal form from a significand that is at most one power of ten off: then a significand within noise of one is
  /// one, and what is too small is zero.
  static BBNumber settled(double significand, double exponent);
  /// What the whole rules make of a sum of two numbers whose exponents are held whole, from the total of their aligned
  /// significands and the larger exponent: all that they look at once the addends are aligned.
  VELKOR_KEEPS_REGISTERS static BBNumber summed(double total, Exponent larger);

  // The whole rules, out of line, for what the common cases inlined below leave to them.
  VELKOR_KEEPS_REGISTERS static BBNumber sum(BBNumber x, BBNumber y);
  /// `x` - `y` by the whole rules.
  VELKOR_KEEPS_REGISTERS static BBNumber difference(BBNumber x, BBNumber y);
  VELKOR_KEEPS_REGISTERS static BBNumber product(BBNumber x, BBNumber y);
  VELKOR_KEEPS_REGISTERS static BBNumber quotient(BBNumber x, BBNumber y);
  /// Below zero, zero or above zero as this number is below, like or above `other`.
  double order(BBNumber other) const;
  /// `order` of numbers of other signs, zero or not numbers, or with an exponent not held whole, or with one exponent
  /// and significands near.
  VELKOR_KEEPS_REGISTERS static double orderNear(BBNumber x, BBNumber y);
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
// takes the same steps, and hands what they would change further to the whole rules. They take exponents held whole
// only, and so never a zero.

template <auto Whole>
inline BBNumber BBNumber::added(BBNumber x, BBNumber y, double ySignificand) {
  // The gap between the exponents as an index of the steps, which wraps rather than overflows. An exponent that is not
  // held whole lies too far from one that is for a gap within nine; and one within nine of the first's, where that
  // lies within its bounds, is held whole. Those bounds leave the larger exponent, from the first's to nine above it,
  // where a step of one either way keeps it above the least and held whole. The first exponent held, with the widest
  // gap added as the index needs, is zero at the least and spans a power of two from there, so that one comparison
  // weighs it.
  constexpr int Span = 31;
  static_assert(Epsilon.exponent.held + MaxAddendGap == -2 && (int64_t{1} << Span) - Exponent::Bias < Exponent::Whole);
  const uint64_t lifted = static_cast<uint64_t>(x.exponent.held) + MaxAddendGap;
  const uint64_t at = lifted - static_cast<uint64_t>(y.exponent.held);
  if (lifted >= uint64_t{1} << Span || at > 2 * MaxAddendGap) [[unlikely]]
    return Whole(x, y);
  // The smaller is aligned on the larger, and the larger multiplied by one, which leaves it as it is.
  const double sum = x.significand * Steps.firstAlignments[at] + ySignificand * Steps.secondAlignments[at];
  Exponent larger;
  larger.held = x.exponent.held + Steps.lifts[at];
  // To one digit, by index rather than by a branch, since whether a sum reaches ten is a toss-up to a processor. What
  // the whole rules would make one or zero, or shift by more than a step (a sum below a tenth, or within noise of one
  // after the step, or not a number), they take from the aligned total, which is all they look at. Three comparisons
  // of both lanes, of which none waits for another, weigh the size: the first lane against the first three sizes and
  // the second against the last two and infinity. The sum reaches an odd number of sizes, and not infinity, exactly
  // where the first lane reaches one or three and the second none or two: where the parity of the first lane's answers
  // is one and the second's none. A branch on a comparison of two doubles, or on a size looked up by the digit, would
  // wait longer for the sum.
  const Lanes sizes = lanes(bits(twice(sum)) & ~SignBit);
  Masks digits = ~(sizes < DigitSizes);
#ifdef __SSE2__
  // Compared before the test, which the compiler would otherwise put the comparison after, keeping a copy of the sizes
  // for it, so that the last comparison can work on the sizes in place.
  asm("" : "+x"(digits));
#endif
  if (signBits(digits ^ ~(sizes < KeptSizes) ^ ~(sizes < LeastSizes)) != 1) [[unlikely]]
    return summed(sum, larger);
  const size_t digit = signBits(digits);
  return held(sum * Steps.digitFactors[digit], larger.held + Steps.digitRaises[digit]);
}

inline BBNumber operator+(BBNumber x, BBNumber y) { return BBNumber::added<BBNumber::sum>(x, y, y.significand); }

inline BBNumber operator-(BBNumber x, BBNumber y) {
  return BBNumber::added<BBNumber::difference>(x, y, -y.significand);
}

inline BBNumber operator*(BBNumber x, BBNumber y) {
  using N = BBNumber;
  // Exponents not held whole, as a zero's is not, or beyond the bounds of a factor, the whole rules take.
  if (!(N::isWithin(x.exponent, N::LeastFactor, N::MostFactor) &&
        N::isWithin(y.exponent, N::LeastFactor, N::MostFactor))) [[unlikely]]
    return N::product(x, y);
  // A tenth of what reaches ten, with one more in the exponent; what is then within noise of one or below, or not a
  // number, the whole rules take, as the least size of the step says before its factor is applied.
  const double product = x.significand * y.significand;
  const double size = std::abs(product);
  const size_t step = size >= 10 - N::Noise;
  if (!(size >= N::ProductSteps.leastSizes[step])) [[unlikely]]
    return N::product(x, y);
  return N::held(product * N::ProductSteps.factors[step],
                 x.exponent.held + y.exponent.held + N::ProductSteps.raises[step]);
}

inline BBNumber operator/(BBNumber x, BBNumber y) {
  using N = BBNumber;
  if (!(N::isWithin(x.exponent, N::LeastFactor, N::MostFactor) &&
        N::isWithin(y.exponent, -N::MostFactor, -N::LeastFactor))) [[unlikely]]
    return N::quotient(x, y);
  const double quotient = x.significand / y.significand;
  const double size = std::abs(quotient);
  // Dividing by one or minus one, within the tolerance of the comparison, leaves the number as it was; an exponent
  // held whole is within it of zero only at zero, which is held as the bias.
  constexpr double NearOne = 2 / N::ExactPowers[N::ROUND_SIG_DIGITS];
  const bool isNotOne = y.exponent.held != N::Exponent::Bias || std::abs(std::abs(y.significand) - 1) >= NearOne;
  if (!(size < 10 - N::Noise && isNotOne)) [[unlikely]]
    return N::quotient(x, y);
  // Ten times what is below one, with one less in the exponent, as for a product.
  const size_t step = size < 1 - N::Noise;
  if (!(size >= N::QuotientSteps.leastSizes[step])) [[unlikely]]
    return N::quotient(x, y);
  return N::held(quotient * N::QuotientSteps.factors[step],
                 x.exponent.held - y.exponent.held + N::QuotientSteps.raises[step]);
}

inline double BBNumber::order(BBNumber other) const {
  if (!(significand * other.significand > 0 && isWhole(exponent) && isWhole(other.exponent))) {
    return orderNear(*this, other);
  }
  // The exponent decides where it differs, the other way round for numbers below zero; else the significand. Whole
  // exponents differ by nothing or by one at least; a significand's difference that is not nothing but within the
  // tolerance of the rounding is left to the rounding.
  constexpr double Tolerance = 2 / ExactPowers[ROUND_SIG_DIGITS];
  const Lanes exponents = {static_cast<double>(exponent.held - other.exponent.held), 0};
  const Lanes byExponent = lanes(bits(exponents) ^ (bits(Lanes{significand, 0}) & SignBit));
  const Lanes bySignificand = lanes(bits(Lanes{significand - other.significand, 0}) & (exponents == 0));
  const double decided = (byExponent + bySignificand)[0];
  if (std::abs(decided) >= Tolerance) [[likely]]
    return decided;
  return decided == 0 ? 0 : orderNear(*this, other);
}

/// Prints the wire text.
template <>
struct fmt::formatter<BBNumber> : fmt::formatter<std::string_view> {
  auto format(BBNumber value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(value.ToString(), context);
  }
};
