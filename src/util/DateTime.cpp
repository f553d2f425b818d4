/*
 * Converts between a count of seconds since 1970 and calendar fields, leaving the calendar rules
 * to `std::chrono`. Year, month, day and weekday all pass through `dayOf`, which cuts the count
 * down to whole days; the time of day is what remains beyond `date()`. `of` goes the other way,
 * and `parse` checks its result by printing it again.
 */
#include "util/DateTime.h"

#include <chrono>
#include <cmath>

#include "base/Text.h"
#include "engine/core/Clock.h"

namespace {

constexpr double Day = 86400;

// Rounds down rather than towards zero, so that times before 1970 land on the right day: -1 second
// is day -1, 1969-12-31, where a plain cast would give day 0.
std::chrono::sys_days dayOf(DateTime time) {
  return std::chrono::sys_days(std::chrono::days(static_cast<int64_t>(std::floor(time.secondsSinceEpoch / Day))));
}

std::chrono::year_month_day calendar(DateTime time) { return dayOf(time); }

}  // namespace

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of its month runs on into the next: 31 April becomes 1 May. `parse` relies
  // on this to notice such dates.
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return DateTime{}
      .addDays(static_cast<double>(date.time_since_epoch().count()))
      .addHours(hour)
      .addMinutes(minute)
      .addSeconds(second);
}

// The zone's offset is added into the count itself, so the result is no Unix time and must not be
// compared with `utcNow()`.
DateTime DateTime::now() { return utcNow().addSeconds(engine::Clock::utcOffset()); }

DateTime DateTime::utcNow() { return {engine::Clock::wallTime()}; }

std::optional<DateTime> DateTime::parse(std::string_view written) {
  std::vector<int> parts;
  for (const auto& piece : text::split(text::replaceAll(text::replaceAll(written, "-", " "), ":", " "), " ")) {
    const auto number = text::tryInt(piece);
    if (!number) return std::nullopt;
    parts.push_back(*number);
  }
  // Missing parts become 0, so a bare date reads as its midnight; parts beyond the sixth are cut
  // off, and the comparison below then rejects the text.
  parts.resize(6);
  const auto time = of(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
  // Printing it again rejects a 31st of April as well as a text of another shape.
  if (written != time.toString() && written != time.toString("yyyy-MM-dd")) return std::nullopt;
  return time;
}

int DateTime::year() const { return static_cast<int>(calendar(*this).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(calendar(*this).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(calendar(*this).day())); }

DayOfWeek DateTime::dayOfWeek() const {
  // `c_encoding` counts from Sunday as 0, so the enumeration has to keep Sunday first.
  return static_cast<DayOfWeek>(std::chrono::weekday(dayOf(*this)).c_encoding());
}

DateTime DateTime::date() const { return {std::floor(secondsSinceEpoch / Day) * Day}; }

std::string DateTime::toString(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year()}, {"MM", month()},  {"dd", day()},
                                                     {"HH", hour()},   {"mm", minute()}, {"ss", second()}};
  std::string result(pattern);
  // Each value is padded with zeros to the length of its code: month 4 under "MM" gives "04".
  for (const auto& [code, value] : fields)
    result = text::replaceAll(result, code, fmt::format("{:0{}}", value, code.size()));
  return result;
}
