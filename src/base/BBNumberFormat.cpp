/*
 * Writes numbers as text, in the wire form or as short texts with a unit for every three powers of
 * ten. The short forms weigh the number, as `Rebalance` leaves it, against a threshold: from there
 * on it is split into a scaled significand and a unit, and below it is written plainly. NaN and
 * the infinities take no unit and come out as words.
 */
#include <cmath>

#include "base/BBNumber.h"
#include "base/Decimal.h"
#include "base/Error.h"
#include "base/Text.h"

namespace {

bool isFinite(BBNumber number) { return !BBNumber::IsNaN(number) && !BBNumber::IsInfinity(number); }

/// Whether the number is large enough for a unit, when units begin at 10^`power`.
bool takesUnit(BBNumber number, double power) {
  return isFinite(number) && BBNumber::Rebalance(number).exponent >= power;
}

std::string withUnit(BBNumber number, int decimals) {
  number = BBNumber::Rebalance(number);
  const double power = std::ceil(number.exponent);
  // The remainder by three scales the significand and the quotient picks the unit: 1.24 with a
  // power of 4 gives 12.4 and index 4/3, cut to 1, so "12.4K".
  return text::upTo(number.significand * std::pow(10.0, std::fmod(power, 3)), decimals) +
         BBNumber::getCalculatedUnit(power / 3);
}

std::string withUnitFor(BBNumber number, int underFloat) {
  return underFloat == 0 || underFloat == 2 ? withUnit(number, underFloat) : "";
}

}  // namespace

std::string BBNumber::ToString() const { return ToString("6"); }

std::string BBNumber::ToString(std::string_view format) const {
  if (IsNaN(*this)) return "NaN";
  if (IsInfinity(*this)) return significand > 0 ? "Infinity" : "-Infinity";
  // Adding 0.0 makes the exponent a double for the formatter, and minus zero plain zero.
  if (const auto decimals = text::tryInt(format))
    return fmt::format("{}E{:+04.0f}", text::fixed(significand, *decimals), exponent + 0.0);
  if (format == "N0") return text::decimal(toDouble(), {.isGrouped = true});
  if (format.starts_with('f') || format.starts_with('F'))
    return text::fixed(toDouble(), text::tryInt(format.substr(1)).value_or(2));
  throw Error("FORMAT_NOT_SUPPORTED");
}

std::string BBNumber::changeUnit(BBNumber number, int underThousandDigit, int underFloat) {
  if (!isFinite(number)) return number.ToString();
  if (takesUnit(number, 3)) return withUnitFor(number, underFloat);
  return underFloat == 2 ? text::upTo(number.toDouble(), 2) : text::fixed(number.toDouble(), underThousandDigit);
}

std::string BBNumber::changeDamage(BBNumber number, int underFloat) {
  return takesUnit(number, DMG_CEIL_FACTOR) ? withUnitFor(number, underFloat) : number.ToString("N0");
}

std::string BBNumber::changeBP(BBNumber number) {
  return takesUnit(number, BP_CEIL_FACTOR) ? withUnit(number, 1) : number.ToString("N0");
}

std::string BBNumber::getCalculatedUnit(double unitIndex) {
  constexpr std::string_view NamedUnits = "KMBT";
  constexpr int Letters = 26;

  // The lower bound keeps `index - 1` from falling below zero, the upper one keeps the cast in
  // range.
  const auto index = static_cast<int64_t>(std::clamp(unitIndex, 1.0, 1e15));
  if (index <= std::ssize(NamedUnits)) return std::string(1, NamedUnits[index - 1]);

  std::string unit;
  const auto prepend = [&](int64_t letter) { unit.insert(unit.begin(), static_cast<char>('a' + letter)); };
  int64_t rest = index - std::ssize(NamedUnits) - 1;
  const bool needsSeveral = rest >= Letters;
  do {
    prepend(rest % Letters);
    rest /= Letters;
  } while (rest > Letters);
  // The leading letter counts from one, since shorter units came before: a rest of 26 leaves 1 and
  // gives "aa", and 702 leaves 27, then 1, and gives "aba".
  if (needsSeveral) prepend(rest - 1);
  return unit;
}
