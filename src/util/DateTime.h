#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Enum.h"

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A length of time, which may be negative.
struct TimeSpan {
  double totalSeconds = 0;

  double totalMinutes() const { return totalSeconds / 60; }
  double totalHours() const { return totalSeconds / 3600; }
  double totalDays() const { return totalSeconds / 86400; }

  // The components; each has the sign of the whole.
  int days() const { return static_cast<int>(whole() / 86400); }
  int hours() const { return static_cast<int>(whole() / 3600 % 24); }
  int minutes() const { return static_cast<int>(whole() / 60 % 60); }
  int seconds() const { return static_cast<int>(whole() % 60); }

  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t whole() const { return static_cast<int64_t>(totalSeconds); }
};

/// What some wall clock reads. It does not know its zone.
struct DateTime {
  /// Since that clock read 1970-01-01 00:00.
  double secondsSinceEpoch = 0;

  static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// The device's clock in the device's zone.
  static DateTime now();
  static DateTime utcNow();
  /// Reads "yyyy-MM-dd", with or without " HH:mm:ss".
  static std::optional<DateTime> parse(std::string_view text);

  int year() const;
  int month() const;  // from 1
  int day() const;    // from 1
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  DayOfWeek dayOfWeek() const;
  /// The midnight that began this day.
  DateTime date() const;
  TimeSpan timeOfDay() const { return *this - date(); }

  DateTime addSeconds(double count) const { return {secondsSinceEpoch + count}; }
  DateTime addMinutes(double count) const { return addSeconds(count * 60); }
  DateTime addHours(double count) const { return addSeconds(count * 3600); }
  DateTime addDays(double count) const { return addSeconds(count * 86400); }

  TimeSpan operator-(DateTime other) const { return {secondsSinceEpoch - other.secondsSinceEpoch}; }
  DateTime operator+(TimeSpan span) const { return addSeconds(span.totalSeconds); }
  DateTime operator-(TimeSpan span) const { return addSeconds(-span.totalSeconds); }
  auto operator<=>(const DateTime&) const = default;

  /// Replaces "yyyy", "MM", "dd", "HH", "mm" and "ss" in the pattern.
  std::string toString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
};
