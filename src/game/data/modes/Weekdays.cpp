/*
 * Splits the text into numbers and converts each from the server's weekday numbering to the
 * client's.
 */
#include "game/data/modes/Weekdays.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "util/TimeControl.h"

std::vector<DayOfWeek> parseWeekdays(const std::string& numbers) {
  return mapped(text::splitInts(numbers), [](int day) { return TimeControl::serverToClientDayOfWeek(day); });
}
