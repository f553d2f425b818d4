/*
 * Puts one number read from the input, and arithmetic on it, through the formatters and
 * conversions.
 */
#include "base/BBNumber.h"
#include "fuzz/Fuzzing.h"

void fuzz::attempt(std::string_view input) {
  const BBNumber read(input);
  require(engine::guarded("reading the wire text back", [&] { BBNumber(read.ToString()); }));
  // Zero as input also tries a division by zero, in 1 / read.
  for (BBNumber number : {read, read * read, 1 / read, read - 1, BBNumber::Ceiling(read), BBNumber::Floor(read)}) {
    number.toSimpleString();
    number.toSimpleString(1, 0);
    number.toDmgString();
    number.toBattlePowerString();
    number.toSimpleStringPercent();
    number.ToString("N0");
    number.ToString("f2");
    number.toInt();
    number.toLong();
    number.toFloat();
    number.gameRounding();
  }
}
