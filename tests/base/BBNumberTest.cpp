#include <cmath>
#include <limits>
#include <tuple>

#include "base/BBNumber.h"
#include "base/Decimal.h"
#include "base/Error.h"
#include "base/Random.h"
#include "support/Testing.h"

static_assert(sizeof(BBNumber) == 16 && std::is_trivially_copyable_v<BBNumber>);

void PrintTo(BBNumber number, std::ostream* out) {
  *out << fmt::format("({}, {})", number.significand, number.exponent);
}

namespace {

/// The oracle: a long double has a wider significand, and reaches 1e4932.
long double exact(BBNumber number) {
  return number.significand * std::pow(10.0L, static_cast<long double>(number.exponent));
}

bool isNormal(BBNumber number) {
  const double size = std::abs(number.significand);
  return number.IsZero() ? number.exponent == 0
                         : size >= 1 && size < 10 && number.exponent == std::floor(number.exponent);
}

BBNumber randomNumber(Random& random, int minExponent, int maxExponent) {
  return BBNumber::raw((1 + 9 * random.unit()) * (random.unit() < 0.5 ? -1 : 1),
                       random.range(minExponent, maxExponent));
}

TEST(BBNumber, ArithmeticAgreesWithLongDouble) {
  Random random(7);
  for (int i = 0; i < 50000; ++i) {
    const auto x = randomNumber(random, -100, 2000);
    const auto y = randomNumber(random, static_cast<int>(x.exponent) - 9, static_cast<int>(x.exponent) + 10);
    const auto agrees = [&](BBNumber result, long double expected, long double scale) {
      return isNormal(result) && std::abs(exact(result) - expected) <= std::abs(scale) * 1e-12L;
    };
    const auto a = exact(x), b = exact(y), larger = std::max(std::abs(a), std::abs(b));
    const auto operands = [&] { return testing::PrintToString(std::pair(x, y)); };
    ASSERT_TRUE(agrees(x + y, a + b, larger)) << operands();
    ASSERT_TRUE(agrees(x - y, a - b, larger)) << operands();
    ASSERT_TRUE(agrees(x * y, a * b, a * b)) << operands();
    ASSERT_TRUE(agrees(x / y, a / b, a / b)) << operands();
    ASSERT_EQ(x < y, a < b) << operands();

    const double power = 2 * random.unit();
    const auto raised = std::pow(std::abs(a), static_cast<long double>(power));
    ASSERT_TRUE(agrees(BBNumber::Pow(BBNumber::Abs(x), power), raised, raised * 10)) << operands();
  }
}

TEST(BBNumber, WholeNumbersSurviveTheWireAndSpendToZero) {
  for (int value = 1; value <= 100000; ++value) {
    const BBNumber read(BBNumber(value).ToString());
    ASSERT_EQ(read.toInt(), value);
    ASSERT_EQ(BBNumber(std::to_string(value)).toLong(), value);
    ASSERT_TRUE((read - value).IsZero()) << value;
    ASSERT_EQ(read - 1, value - 1);
    ASSERT_EQ((read - 1).toInt(), value - 1);
  }
}

TEST(BBNumber, WorkedFigures) {
  using N = BBNumber;
  const std::pair<N, N> cases[] = {
      {N(-250), N::raw(-2.5, 2)},
      {N(0.05), N::raw(5, -2)},
      {N(8, 0), N::raw(8, 0)},
      {N(250, 0.5), N::raw(7.90569415, 2)},
      {N("1,5E2"), 150},
      {N("1.5e3"), 1500},
      {N("-3.2E-004"), N::raw(-3.2, -4)},
      {N("0"), N::Zero},
      {N(1, 0) + N(1, 9), N::raw(1.000000001, 9)},
      {N(1.1) - 1, N::raw(1, -1)},
      {N(5) / 0, N::Zero},
      {N(1, -320) * N(1, -5), N::Zero},
      {N::Pow(2, 10), 1024},
      {N::Pow(-2, 2), 4},
      {N::Pow(-2, 3), -8},
      {N::Pow(0, 0), 1},
      {N::Log(2, 1024), 10},
      {N::Floor(1.5), 1},
      {N::Floor(-1.5), -2},
      {N::Ceiling(1.5), 2},
      {N::Ceiling(2.000000001), 2},
      {N::Ceiling(-0.5), 0},
      {N::Round(9.96, 1), N::raw(1, 1)},
      {N::Clamp(5, 7, 3), 3},
  };
  for (const auto& [result, expected] : cases) {
    EXPECT_EQ(result, expected);
    EXPECT_TRUE(isNormal(result)) << testing::PrintToString(result);
  }
  EXPECT_EQ((N(1, 0) + N(1, 10)).significand, 1);
  EXPECT_EQ(N(1.3f).significand, 1.2999999523162842);
  EXPECT_EQ(N::fromFloat(1.3f).significand, 1.3);
  EXPECT_EQ(N("1e308E0.5").ToString(), "3.162278E+308");
  EXPECT_THROW(N(""), Error);
  EXPECT_THROW(N("12abc"), Error);

  for (auto [number, rounded] : {std::pair<N, N>{123.456, 123}, {0.57, 0.6}, {99.6, 100}, {4567.8, 4567.8}}) {
    number.gameRounding();
    EXPECT_EQ(number, rounded);
  }
}

// Field for field, with the sign of an exponent of zero: a result within noise of one or ten is one; a tenth, and an
// addend aligned on a larger one, are multiplied by the power of a tenth, which rounds otherwise than dividing; a
// divisor within the tolerance of one, or of minus one, leaves the number as it was; a sum that cancels its first digit
// takes the next; an addend more than nine powers of ten below the other is dropped, however far below it lies; what
// falls below the smallest exponent is zero; a zero beside what is not a finite number is no addend.
TEST(BBNumber, ResultsAtTheEdgesOfNormalFormTakeTheirSteps) {
  using N = BBNumber;
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  const std::pair<N, N> cases[] = {
      {N::raw(1.0000000000001, 0) * N::raw(1, 5), N::raw(1, 5)},
      {N::raw(4, 2) + N::raw(-3.0000000000001, 2), N::raw(1, 2)},
      {N::raw(1.1, 3) * N::raw(9.9, 4), N::raw(1.0890000000000002, 8)},
      {N::raw(1.2, 3) + N::raw(9.9, 3), N::raw(1.1100000000000001, 4)},
      {N::raw(1, 3) + N::raw(1.6, 2), N::raw(1.1600000000000001, 3)},
      {N::raw(0, 3) + N::raw(Infinity, 1), N::raw(Infinity, 1)},
      {N::raw(Infinity, 6) + N::raw(0, 10), N::raw(Infinity, 6)},
      {N::raw(-0.0, 0) - N::raw(Infinity, 1), N::raw(-Infinity, 1)},
      {N::raw(5, -0.0) + N::raw(2, -0.0), N::raw(7, -0.0)},
      {N::raw(5, -0.0) * N::raw(1.5, -0.0), N::raw(7.5, -0.0)},
      {N::raw(5, -0.0) * N::raw(1.5, 0), N::raw(7.5, 0)},
      {N::raw(-5, 3) + N::raw(-5, 3), N::raw(-1, 4)},
      {N::raw(Infinity, 3) + N::raw(-Infinity, 3), N::Zero},
      {N::raw(Infinity, 3) + N::raw(5, 2), N::raw(Infinity, 4)},
      {N::raw(-Infinity, 3) - N::raw(5, 4), N::raw(-Infinity, 5)},
      {N::raw(5, 3) + N::raw(5.000000000005, 3), N::raw(1, 4)},
      {N::raw(5, 3) + N::raw(5.0000000001, 3), N::raw(1.00000000001, 4)},
      {N::raw(3, 2) + N::raw(7, 2), N::raw(1, 3)},
      {N::raw(10, 1) + N::raw(10, 1), N::raw(2, 2)},
      {N::raw(10, 1) * N::raw(10, 1), N::raw(10, 3)},
      {N::raw(9, 8) + N::raw(1, -1), N::raw(9.0000000010000001, 8)},
      {N::raw(5, 0.5) + N::raw(2, 0), N::raw(5.632455532033676, 0.5)},
      {N::raw(2, 0) - N::raw(1.5, 0), N::raw(5, -1)},
      {N::raw(2, 0) - N::raw(1.96875, 0), N::raw(3.125, -2)},
      {N::raw(0.5, 0) * N::raw(1.5, 0), N::raw(7.5, -1)},
      {N::raw(1, -323) + N::raw(1, -324), N::raw(1.1000000000000001, -323)},
      {N::raw(5, -162) * N::raw(3, -162), N::raw(1.5, -323)},
      {N::raw(5, -162) * N::raw(3, -163), N::Zero},
      {N::raw(3, 0) * N::raw(0, 5), N::Zero},
      {N::raw(3, 7) / N::raw(4, 2), N::raw(7.5, 4)},
      {N::raw(2.9999999999999, 4) / N::raw(3, 1), N::raw(1, 3)},
      {N::raw(2, 3) * N::raw(4.9999999999999, 4), N::raw(1, 8)},
      {N::raw(-5, 0) * N::raw(2, 0), N::raw(-1, 1)},
      {N::raw(5, 3) + N::raw(4.9999999999999, 3), N::raw(1, 4)},
      {N::raw(5, 3) + N::raw(5, 2), N::raw(5.5, 3)},
      {N::raw(1, 3) - N::raw(9, 2), N::raw(1, 2)},
      {N::raw(5, 3) - N::raw(4.5, 3), N::raw(5, 2)},
      {N::raw(1.1, 3) - N::raw(1, 3), N::raw(1, 2)},
      {N::raw(1.05, 3) - N::raw(1, 3), N::raw(5.0000000000000044, 1)},
      {N::raw(9.5, 3) + N::raw(5, 2), N::raw(1, 4)},
      {N::raw(3, 5) / N::raw(1.000000001, 0), N::raw(3, 5)},
      {N::raw(3, 5) / N::raw(-1.000000001, 0), N::raw(-3, 5)},
      {N::raw(3, 5) / N::raw(1, 1e-9), N::raw(3, 5)},
      {N::raw(2, 5) / N::raw(4, 2), N::raw(5, 2)},
      {N::raw(9.99999999999995, 0) / N::raw(1, 0.5), N::raw(1, 0.5)},
      {N::raw(5, 32) + N::raw(3, 0), N::raw(5, 32)},
      {N::raw(3, 0) - N::raw(5, 23), N::raw(-5, 23)},
      {N::raw(4, 12) + N::raw(2, 0), N::raw(4, 12)},
      {N::raw(1, -324) + N::raw(1, -324), N::Zero},
      {N::raw(2, -323) - N::raw(1.5, -323), N::Zero},
      {N::raw(2, -322) - N::raw(1.5, -322), N::raw(5, -323)},
      {N::raw(-9, 2) + N::raw(1, 3), N::raw(1, 2)},
      {N::raw(6, -324) + N::raw(6, -324), N::raw(1.2000000000000002, -323)},
  };
  for (const auto& [result, expected] : cases) {
    EXPECT_EQ(result.significand, expected.significand) << testing::PrintToString(result);
    EXPECT_EQ(result.exponent, expected.exponent) << testing::PrintToString(result);
    EXPECT_EQ(std::signbit(result.exponent), std::signbit(expected.exponent)) << testing::PrintToString(result);
  }
}

// A sum keeps its significand when the step to one digit leaves it at least noise above one, and else is one: at the
// least such sum for each step and just below it, on either side of zero.
TEST(BBNumber, SumsAtTheEdgeOfNoiseKeepTheirDigitsOrAreOne) {
  using N = BBNumber;
  constexpr double AboveNoise = 1 + 1e-12;
  for (const auto [factor, raise] : {std::pair{10.0, -1}, {1.0, 0}, {0.1, 1}}) {
    double least = AboveNoise / factor;
    while (least * factor >= AboveNoise) least = std::nextafter(least, 0.0);
    while (!(least * factor >= AboveNoise)) least = std::nextafter(least, 100.0);
    const double below = std::nextafter(least, 0.0);
    for (const double sign : {1.0, -1.0}) {
      // Twice the size less the size is the size exactly.
      const auto sum = [&](double size) { return N::raw(sign * 2 * size, 3) - N::raw(sign * size, 3); };
      EXPECT_EQ(sum(least).significand, sign * least * factor) << factor;
      EXPECT_EQ(sum(least).exponent, 3 + raise) << factor;
      EXPECT_EQ(sum(below).significand, sign) << factor;
      EXPECT_EQ(sum(below).exponent, 3 + raise) << factor;
    }
  }
}

// A sum takes a step to one digit from 1 - noise down and from 10 - noise up, and is then one where it is within noise
// of one: at each of those sizes and just below it, on either side of zero.
TEST(BBNumber, SumsAtTheEdgeOfAStepTakeItOrNot) {
  using N = BBNumber;
  constexpr double Noise = 1e-12;
  const auto sum = [](double size) { return N::raw(2 * size, 3) - N::raw(size, 3); };
  for (const double sign : {1.0, -1.0}) {
    const double one = sign * (1 - Noise), ten = sign * (10 - Noise);
    const double belowOne = std::nextafter(one, 0.0), belowTen = std::nextafter(ten, 0.0);
    const std::pair<N, N> cases[] = {
        {sum(one), N::raw(sign, 3)},
        {sum(belowOne), N::raw(belowOne * 10, 2)},
        {sum(ten), N::raw(sign, 4)},
        {sum(belowTen), N::raw(belowTen, 3)},
    };
    for (const auto& [result, expected] : cases) {
      EXPECT_EQ(result.significand, expected.significand) << testing::PrintToString(result);
      EXPECT_EQ(result.exponent, expected.exponent) << testing::PrintToString(result);
    }
  }
}

// The exponent decides, the other way round below zero, then the significand, each to eight decimals; and the operators
// say what `CompareTo` says.
TEST(BBNumber, ComparesToEightDecimals) {
  using N = BBNumber;
  const std::tuple<N, N, int> cases[] = {
      {N(1.000000004, 3), N(1000), 0},    {N(1.00000001, 3), N(1000), 1},  {N::raw(5, 3), N::raw(5, 3.000000001), 0},
      {N::raw(2, 5), N::raw(3, 5), -1},   {N::raw(2, 6), N::raw(3, 5), 1}, {N::raw(-2, 5), N::raw(-3, 5), 1},
      {N::raw(-2, 6), N::raw(-3, 5), -1}, {N(-1, 4), N(-1, 3), -1},        {N::raw(-5, 0), N::raw(5, 0), -1},
      {N::raw(5, 0), N::Zero, 1},         {N::Zero, N::raw(-5, 0), 1},     {N(-1, -9), N::Zero, -1},
  };
  for (const auto& [x, y, order] : cases) {
    const auto operands = testing::PrintToString(std::pair(x, y));
    EXPECT_EQ(x.CompareTo(y), order) << operands;
    EXPECT_EQ(y.CompareTo(x), -order) << operands;
    EXPECT_EQ(x < y, order < 0) << operands;
    EXPECT_EQ(x == y, order == 0) << operands;
    EXPECT_EQ(x >= y, order >= 0) << operands;
  }
}

// An exponent reads as the double it was made from, bit for bit, whether it is held as a whole number or not, in a
// number that is zero or not.
TEST(BBNumber, ExponentsReadAsMade) {
  constexpr double Infinity = std::numeric_limits<double>::infinity(), Whole = 0x1p52;
  const double minusNaN = -std::numeric_limits<double>::quiet_NaN();
  for (const double exponent : {0.0, -0.0, 3.0, -324.0, 0.5, -1e-9, Whole - 1, -Whole, Whole, -Whole - 1, 0x1p53, 1e300,
                                Infinity, -Infinity, std::numeric_limits<double>::quiet_NaN(), minusNaN, 5e-324}) {
    for (const double significand : {2.5, 0.0, -0.0}) {
      const auto number = BBNumber::raw(significand, exponent);
      EXPECT_EQ(std::bit_cast<uint64_t>(static_cast<double>(number.exponent)), std::bit_cast<uint64_t>(exponent))
          << exponent << " of " << significand;
    }
  }
  EXPECT_EQ(static_cast<double>(BBNumber::Zero.exponent), 0);
  EXPECT_EQ(BBNumber::Pow(10, 1e300).exponent, 1e300);
}

// Exponents near the bound of those held as whole numbers, or beyond it, and the exponents of zeros, take the whole
// rules, where a double's exponent rounds as the double does; the common cases work on them as whole numbers only
// where the result stays within the bound.
TEST(BBNumber, ExponentsAtTheBoundOfWholeOnesTakeTheWholeRules) {
  using N = BBNumber;
  constexpr double Whole = 0x1p52, Infinity = std::numeric_limits<double>::infinity();
  const std::pair<N, N> cases[] = {
      {N::raw(5, Whole - 12) + N::raw(6, Whole - 12), N::raw(1.1000000000000001, Whole - 11)},
      {N::raw(5, Whole - 11) + N::raw(6, Whole - 11), N::raw(1.1000000000000001, Whole - 10)},
      {N::raw(5, Whole - 10) + N::raw(9.9999999999, Whole - 1), N::raw(1.00000000049, Whole)},
      {N::raw(5, Whole - 1) + N::raw(6, Whole - 1), N::raw(1.1000000000000001, Whole)},
      {N::raw(5, Whole - 1) - N::raw(-5, Whole - 2), N::raw(5.5, Whole - 1)},
      {N::raw(5, 0x1p53) + N::raw(6, 0x1p53), N::raw(1.1000000000000001, 0x1p53)},
      {N::raw(5, 0x1p51 - 1) * N::raw(3, 0x1p51 - 1), N::raw(1.5, Whole - 1)},
      {N::raw(5, 0x1p51) * N::raw(3, 0x1p51), N::raw(1.5, Whole + 1)},
      {N::raw(5, -161) * N::raw(3, -161), N::raw(1.5, -321)},
      {N::raw(5, -161) * N::raw(3, -162), N::raw(1.5, -322)},
      {N::raw(5, 1e18) * N::raw(3, 1e18), N::raw(1.5, 2e18)},
      {N::raw(2, 0x1p51 - 1) / N::raw(4, 1 - 0x1p51), N::raw(5, Whole - 3)},
      {N::raw(2, 0x1p51) / N::raw(4, -0x1p51), N::raw(5, Whole - 1)},
      {N::raw(3, -161) / N::raw(4, 161), N::raw(7.5, -323)},
      {N::raw(3, -161) / N::raw(4, 162), N::Zero},
      {N::raw(3, 1e300) / N::raw(3, 1e300), N::One},
      {N::raw(1, Infinity) + N::raw(1, Infinity), N::Zero},
      {N::Zero + N::raw(3, -1), N::raw(3, -1)},
      {N::raw(3, 1) - N::Zero, N::raw(3, 1)},
      {N::raw(0, 5) + N::raw(3, 4), N::raw(3, 4)},
      {N::raw(3, -1) * N::Zero, N::Zero},
  };
  for (const auto& [result, expected] : cases) {
    EXPECT_EQ(result.significand, expected.significand) << testing::PrintToString(result);
    EXPECT_EQ(result.exponent, expected.exponent) << testing::PrintToString(result);
  }

  const std::tuple<N, N, int> orders[] = {
      {N::raw(5, -0.0), N::raw(5, 0), 0},          {N::raw(1, Whole), N::raw(9, Whole - 1), 1},
      {N::raw(-1, 0x1p53), N::raw(-1, Whole), -1}, {N::raw(1, Infinity), N::raw(1, 1e300), 1},
      {N::raw(1, 0.5), N::raw(1, 1), -1},          {N::raw(2, -Whole), N::raw(2, Whole - 1), -1},
  };
  for (const auto& [x, y, order] : orders) {
    EXPECT_EQ(x.CompareTo(y), order) << testing::PrintToString(std::pair(x, y));
    EXPECT_EQ(y.CompareTo(x), -order) << testing::PrintToString(std::pair(x, y));
  }
}

TEST(BBNumber, ConversionsClamp) {
  EXPECT_EQ(BBNumber(1, 400).toDouble(), std::numeric_limits<double>::max());
  EXPECT_EQ(BBNumber(-1, 40).toFloat(), std::numeric_limits<float>::lowest());
  EXPECT_EQ(BBNumber(3, 9).toInt(), INT32_MAX);
  EXPECT_EQ(BBNumber(-3, 9).toInt(), INT32_MIN);
  EXPECT_EQ(BBNumber(1, 19).toLong(), INT64_MAX);
  EXPECT_EQ(BBNumber(-7.9).toInt(), -7);

  const auto notANumber = BBNumber::Pow(-2, 0.5);
  EXPECT_EQ(notANumber.toInt(), 0);
  EXPECT_EQ(BBNumber::changeUnit(notANumber, 0, 2), "NaN");
  EXPECT_TRUE((notANumber + 1).IsZero());
}

TEST(BBNumber, Texts) {
  using N = BBNumber;
  const std::pair<std::string, const char*> cases[] = {
      {N(1234567.8).ToString(), "1.234568E+006"},
      {N(-2.25, -5).ToString(), "-2.250000E-005"},
      {N(3, 1234).ToString(), "3.000000E+1234"},
      {N::Zero.ToString(), "0.000000E+000"},
      {N(2.5).ToString("N0"), "3"},
      {N(1234.5).ToString("f2"), "1234.50"},
      {N::changeUnit(999, 0, 2), "999"},
      {N::changeUnit(1000, 0, 2), "1K"},
      {N::changeUnit(-12400, 0, 2), "-12.4K"},
      {N::changeUnit(12400, 0, 0), "12K"},
      {N::changeUnit(999600, 0, 0), "1000K"},
      {N::changeUnit(1000, 0, 1), ""},
      {N::changeUnit(12.3456, 0, 0), "12"},
      {N::changeUnit(12.3456, 2, 0), "12.35"},
      {N::changeUnit({1.5, 15}, 0, 2), "1.5a"},
      {N::changeUnit({2, 93}, 0, 2), "2aa"},
      {N::getCalculatedUnit(30), "z"},
      {N::getCalculatedUnit(706), "zz"},
      {N::getCalculatedUnit(707), "aba"},
      {N::changeDamage(999999, 2), "999,999"},
      {N::changeDamage(1234567, 2), "1.23M"},
      {N::changeDamage(N::raw(1, 5.5), 2), "316,228"},
      {N::changeBP(987654321), "987,654,321"},
      {N::changeBP(1.26e9), "1.3B"},
      {text::fixed(1.005, 2), "1.01"},
      {text::fixed(0.005f, 2), "0.01"},
      {text::upTo(-0.004, 2), "0"},
      {text::upTo(99.996, 2), "100"},
      {text::grouped("-123456"), "-123,456"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
  EXPECT_THROW(N(1).ToString("G"), Error);
  EXPECT_THROW(N(1).ToString(""), Error);
}

}  // namespace
