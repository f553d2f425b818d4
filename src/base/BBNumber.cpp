#include "base/BBNumber.h"

#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <optional>

#include "base/Error.h"
#include "base/Text.h"

namespace {

/// `value` x 10^`power`.
double shifted(double value, double power) {
  constexpr auto& Exact = BBNumber::ExactPowers;
  if (const double distance = std::abs(power); distance < std::size(Exact)) {
    if (const int whole = static_cast<int>(distance); whole == distance) {
      return power < 0 ? value / Exact[whole] : value * Exact[whole];
    }
  }
  // In two steps, since the power alone may be out of a double's range when the result is not.
  const double half = std::trunc(power / 2);
  return value * std::pow(10.0, half) * std::pow(10.0, power - half);
}

/// Compares the two as rounded to `ROUND_SIG_DIGITS` decimals.
int compareRounded(double a, double b) {
  constexpr double Scale = BBNumber::ExactPowers[BBNumber::ROUND_SIG_DIGITS];
  if (a == b || (std::abs(a - b) < 2 / Scale && std::round(a * Scale) == std::round(b * Scale))) return 0;
  return a > b ? 1 : -1;
}

double roundedAway(double value, int decimals) { return shifted(std::round(shifted(value, decimals)), -decimals); }
double roundedToEven(double value, int decimals) {
  return shifted(std::nearbyint(shifted(value, decimals)), -decimals);
}

/// The nearest whole number when `value` only misses it by rounding, else `value`.
double snapped(double value) {
  const double nearest = std::round(value);
  return std::abs(value - nearest) < std::max(5e-9, std::abs(value) * 1e-14) ? nearest : value;
}

/// The powers of ten from 10^-22 to 10^22, the negative ones as near as a double holds them.
constexpr auto PowersOfTen = [] {
  std::array<double, 45> powers{};
  for (int power = -22; power <= 22; ++power) {
    powers[power + 22] = power < 0 ? 1 / BBNumber::ExactPowers[-power] : BBNumber::ExactPowers[power];
  }
  return powers;
}();

/// floor(log10(`size`)) for a size from 10^-22 to 10^22 that is not within a rounding of the logarithm from a power
/// of ten, where the logarithm, which is far slower, would be needed to say which side it falls on; else none.
std::optional<int> powerOfTen(double size) {
  constexpr double Margin = 1e-13;  // far more than the logarithm's error of two units in its last place
  if (!(size >= PowersOfTen.front() && size < PowersOfTen.back())) return std::nullopt;
  // The power of two, times log10(2), is the power of ten or one below it.
  const int twos = static_cast<int>((std::bit_cast<uint64_t>(size) >> 52) & 0x7ff) - 1023;
  int power = (twos * 1233) >> 12;
  if (size >= PowersOfTen[power + 23]) ++power;
  const double below = PowersOfTen[power + 22], above = PowersOfTen[power + 23];
  if (size < below * (1 + Margin) || size > above * (1 - Margin)) return std::nullopt;
  return power;
}

template <class Whole>
Whole truncated(BBNumber number, BBNumber min, BBNumber max) {
  if (BBNumber::IsNaN(number)) return 0;
  if (number >= max) return std::numeric_limits<Whole>::max();
  if (number <= min) return std::numeric_limits<Whole>::min();
  return static_cast<Whole>(snapped(number.toDouble()));
}

}  // namespace

BBNumber::BBNumber(double significand, double exponent) {
  if (significand == 0) return;
  const double wholeExponent = std::isfinite(exponent) ? std::floor(exponent) : 0;
  const BBNumber digits = fromDouble(shifted(significand, exponent - wholeExponent));
  *this = settled(digits.significand, digits.exponent + wholeExponent);
}

BBNumber::BBNumber(std::string_view written) {
  const auto dotted = text::replaceAll(written, ",", ".");
  const auto pieces = text::split(dotted, "E");
  const auto mantissa = text::tryDouble(pieces[0]);
  const auto power = pieces.size() > 1 && !pieces[1].empty() ? text::tryDouble(pieces[1]) : 0.0;
  if (!mantissa || !power) throw Error("BBNumber String parsing failed : not a number  value : {}", dotted);
  const BBNumber digits = *mantissa;  // normalised first, so that a fraction of a power cannot overflow it
  const BBNumber exact(digits.significand, digits.exponent + *power);
  if (!exact.IsZero()) *this = settled(roundedToEven(exact.significand, 13), exact.exponent);
}

BBNumber BBNumber::fromDouble(double value) {
  if (value == 0) return Zero;
  if (!std::isfinite(value)) return raw(value, std::abs(value));
  if (const auto power = powerOfTen(std::abs(value))) {
    const int whole = *power;
    return settled(whole > 0 ? value / ExactPowers[whole] : value * ExactPowers[-whole], whole);
  }
  const double exponent = std::floor(std::log10(std::abs(value)));
  return settled(shifted(value, -exponent), exponent);
}

BBNumber BBNumber::fromFloat(float value) {
  const BBNumber wide = value;
  return wide.IsZero() ? Zero : settled(roundedToEven(wide.significand, 7), wide.exponent);
}

BBNumber BBNumber::settled(double significand, double exponent) {
  if (const double size = std::abs(significand); size >= 10 - Noise) {
    significand *= 0.1;
    ++exponent;
  } else if (size < 1 - Noise) {
    significand *= 10;
    --exponent;
  }
  if (std::abs(significand) < 1 + Noise) significand = std::copysign(1.0, significand);
  return exponent <= Epsilon.exponent ? Zero : raw(significand, exponent);
}

BBNumber BBNumber::difference(BBNumber x, BBNumber y) { return sum(x, -y); }

BBNumber BBNumber::sum(BBNumber x, BBNumber y) {
  if (x.IsZero()) return y;
  if (y.IsZero()) return x;
  if (x.exponent < y.exponent) std::swap(x, y);
  const double gap = x.exponent - y.exponent;
  if (gap > MaxAddendGap) return x;

  // Multiplied by the power of a tenth, as the inline sum does; an exponent that is not whole, or not a
  // number, shifts by the power of ten.
  const double total =
      x.significand + (gap == std::trunc(gap)
                           ? y.significand * Steps.secondAlignments[MaxAddendGap + static_cast<int>(gap)]
                           : shifted(y.significand, -gap));
  return summed(total, x.exponent);
}

BBNumber BBNumber::summed(double total, Exponent larger) {
  if (!(std::abs(total) >= Noise)) return Zero;  // NaN too
  int lostDigits = 0;
  while (std::abs(total) * ExactPowers[lostDigits] < 0.1) ++lostDigits;
  return settled(total * ExactPowers[lostDigits], larger - lostDigits);
}

BBNumber BBNumber::product(BBNumber x, BBNumber y) {
  if (x.IsZero() || y.IsZero()) return Zero;
  return settled(x.significand * y.significand, x.exponent + y.exponent);
}

BBNumber BBNumber::quotient(BBNumber x, BBNumber y) {
  if (x.IsZero() || y.IsZero()) return Zero;
  if (y == One) return x;
  if (y == MinusOne) return -x;
  return settled(x.significand / y.significand, x.exponent - y.exponent);
}

double BBNumber::orderNear(BBNumber x, BBNumber y) {
  const int sign = (x.significand > 0) - (x.significand < 0);
  const int otherSign = (y.significand > 0) - (y.significand < 0);
  if (sign != otherSign) return sign - otherSign;
  return compareNear(x, y);
}

int BBNumber::compareNear(BBNumber x, BBNumber y) {
  const int sign = (x.significand > 0) - (x.significand < 0);
  if (x.IsZero() && y.IsZero()) return 0;
  if (const int order = compareRounded(x.exponent, y.exponent)) return sign < 0 ? -order : order;
  return compareRounded(x.significand, y.significand);
}

BBNumber BBNumber::Pow(BBNumber value, double power) {
  if (power == 0) return One;
  if (value.IsZero()) return Zero;
  if (value.significand < 0 && power != std::floor(power)) return fromDouble(std::numeric_limits<double>::quiet_NaN());
  const bool isNegative = value.significand < 0 && std::fmod(power, 2) != 0;
  // The logarithm is the first addend, so that of an exponent and a significand that are both not numbers the sum is
  // the logarithm's.
  return {isNegative ? -1.0 : 1.0, (std::log10(std::abs(value.significand)) + value.exponent) * power};
}

BBNumber BBNumber::Log10(BBNumber value) { return value.exponent + std::log10(value.significand); }

BBNumber BBNumber::Clamp(BBNumber value, BBNumber min, BBNumber max) {
  if (value < min) value = min;
  return value > max ? max : value;
}

BBNumber BBNumber::Round(BBNumber value, int digits) {
  return {roundedAway(value.significand, digits), value.exponent};
}

BBNumber BBNumber::Ceiling(BBNumber value) { return -Floor(-value); }

BBNumber BBNumber::Floor(BBNumber value) {
  if (value.exponent > ROUND_SIG_DIGITS) return value;
  return std::floor(snapped(value.toDouble()));
}

BBNumber BBNumber::Rebalance(BBNumber value) {
  return value.significand >= 1 && value.significand < 10 ? value : BBNumber(value.significand, value.exponent);
}

void BBNumber::gameRounding() {
  if (exponent < 3) *this = Round(*this, exponent < 1 ? 0 : static_cast<int>(exponent));
}

bool BBNumber::IsNaN(BBNumber value) { return std::isnan(value.significand) || std::isnan(value.exponent); }

bool BBNumber::IsInfinity(BBNumber value) { return std::isinf(value.significand) || std::isinf(value.exponent); }

namespace {

/// Whether a number lies so far within the limits of a float that converting it clamps at none: of a few digits, as
/// normal form has them, and a power of ten that a double holds. Comparing it with a limit costs more than the shift,
/// and the stats convert numbers in every frame.
bool isFarWithin(const BBNumber& number) {
  return std::abs(number.significand) < 10 && std::abs(double(number.exponent)) < std::size(BBNumber::ExactPowers);
}

}  // namespace

double BBNumber::toDouble() const {
  if (isFarWithin(*this)) return shifted(significand, exponent);
  if (!IsNaN(*this) && Abs(*this) >= MAX_DOUBLE) return std::copysign(std::numeric_limits<double>::max(), significand);
  return shifted(significand, exponent);
}

float BBNumber::toFloat() const {
  if (isFarWithin(*this)) return static_cast<float>(shifted(significand, exponent));
  constexpr double Largest = std::numeric_limits<float>::max();
  return static_cast<float>(!IsNaN(*this) && Abs(*this) >= MAX_FLOAT ? std::copysign(Largest, significand)
                                                                     : toDouble());
}

int BBNumber::toInt() const { return truncated<int>(*this, MIN_INT, MAX_INT); }

int64_t BBNumber::toLong() const { return truncated<int64_t>(*this, MIN_LONG, MAX_LONG); }
