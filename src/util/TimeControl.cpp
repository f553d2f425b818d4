#include "util/TimeControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Containers.h"
#include "base/Text.h"
#include "engine/core/Clock.h"
#include "util/Locale.h"

namespace TimeControl {
namespace {

/// How far apart two replies put the end of one wait: a second of the server's clock, and a frame of the client's.
constexpr double ReplyJitterSeconds = 2;

struct State {
  /// The device's clock minus the server's own, both as Unix time. Keeping the zone out of it lets the device change
  /// its zone, as at the start of summer time, without moving any countdown.
  double clockError = 0;
  int timezone = 0;
  /// The device's Unix time at which the account's clock is passed; 0 when it is not ahead.
  double accountCaughtUpAt = 0;
} state;

/// In seconds: how much of the account's wait is left, by which its clock stands ahead of the server's own.
double accountLead() { return std::max(0.0, state.accountCaughtUpAt - engine::Clock::wallTime()); }

/// The server's own clock, which runs on while the account waits.
DateTime serverClock() { return DateTime::utcNow().addSeconds(-state.clockError); }

/// The account's now in the device's form.
DateTime deviceNow() { return DateTime::now().addSeconds(accountLead()); }

int64_t wholeSeconds(DateTime time) { return static_cast<int64_t>(std::floor(time.secondsSinceEpoch)); }

int clampedToInt(double value) {
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int roundedSeconds(TimeSpan span) { return clampedToInt(std::nearbyint(span.totalSeconds)); }

/// The server's wall clock, set back so that its date is the game day.
DateTime gameClock(DateTime utc) { return utc.addHours(state.timezone - GAME_TIME); }

DateTime gameClockWithLead() { return gameClock(getCurrentTime()).addSeconds(1); }

int64_t startOfGameDay(DateTime onGameClock) {
  return wholeSeconds(onGameClock.date().addHours(GAME_TIME - state.timezone));
}

DateTime deviceGameDay(DateTime deviceForm) { return deviceForm.addHours(-GAME_TIME).date(); }

std::string weekdayText(std::string_view keyPrefix, DayOfWeek day) {
  if (day < DayOfWeek::Sunday || day > DayOfWeek::Saturday) return "NONE";
  return Locale::get(fmt::format("{}{}", keyPrefix, day == DayOfWeek::Sunday ? 7 : static_cast<int>(day)));
}

std::string daysText(int days) { return fmt::format("{}{}", days, Locale::get("COMMON.DAY")); }

TimeSpan spanOf(int64_t seconds) { return {static_cast<double>(seconds)}; }

std::string minutesAndSeconds(TimeSpan span) {
  return fmt::format("{:02}:{:02}", std::abs(span.minutes()), std::abs(span.seconds()));
}

}  // namespace

// A reply's time is the account's clock, which stands the reply's `clock_ahead` ahead of the server's own: the error is
// measured against the server's, or every date would read early by the wait.
void setServerTime(int64_t timestamp) {
  state.clockError = engine::Clock::wallTime() - (static_cast<double>(timestamp) - accountLead());
}

void setServerTimezone(int hoursEastOfUtc) { state.timezone = hoursEastOfUtc; }

int timezone() { return state.timezone; }

TimeSpan diffTime() { return {state.clockError + engine::Clock::utcOffset()}; }

int64_t getCurrentServerTime() { return wholeSeconds(getCurrentTime()); }

// While the account waits, its clock stands still at the time already played.
DateTime getCurrentTime() { return serverClock().addSeconds(accountLead()); }

DateTime getCurServerDateTime() { return getCurrentTime().addHours(state.timezone); }

// Each reply counts the same wait in whole seconds of the server's clock, which leave a different part of a second:
// moved by that, the account's clock would leave the whole second at which the last time check set it, and a time
// stamped then would read as the whole wait away.
void setAccountClockAhead(int64_t seconds) {
  const double caughtUpAt = seconds > 0 ? engine::Clock::wallTime() + static_cast<double>(seconds) : 0;
  if (caughtUpAt == 0 || std::abs(caughtUpAt - state.accountCaughtUpAt) > ReplyJitterSeconds)
    state.accountCaughtUpAt = caughtUpAt;
}

bool isAccountClockAhead() { return engine::Clock::wallTime() < state.accountCaughtUpAt; }

std::string getAccountClockAheadStr() {
  const double left = std::max(0.0, state.accountCaughtUpAt - engine::Clock::wallTime());
  const DateTime at{std::ceil(state.accountCaughtUpAt) + engine::Clock::utcOffset()};
  return Locale::getValue("SERVER_clock_ahead", at.toString("yyyy-MM-dd HH:mm"),
                          GetTotalSecondsTimeStr(TimeStrType::d_HH_mm, static_cast<int64_t>(std::ceil(left))));
}

int64_t getCurrentClientTime() { return wholeSeconds(DateTime::now()); }

int64_t getClientDateTime() { return std::llround(DateTime::now().secondsSinceEpoch * 1000); }

DateTime getDateTimeFromBinary(int64_t binary) { return {static_cast<double>(binary) / 1000}; }

int64_t GetVelkorDashEndTime(double seconds) { return wholeSeconds(getCurrentTime().addSeconds(seconds)); }

DateTime ConvertFromunixTimestamp(int64_t time) { return {static_cast<double>(time)}; }

DateTime GetClientConvertedTime(int64_t time) { return ConvertFromunixTimestamp(time) + diffTime(); }

int64_t DateTimeToUnixTimestamp(DateTime local) { return wholeSeconds(local) - engine::Clock::utcOffset(); }

int64_t ConvertToUnixTimestamp(DateTime utc) { return std::llrint(utc.secondsSinceEpoch); }

int64_t ConvertToUnixTimestampCalendar(DateTime deviceForm) {
  return ConvertToUnixTimestamp((deviceForm - diffTime()).addSeconds(5));
}

// Both are strict: at the very moment itself, now is neither before nor after.
bool nowIsAfter(int64_t time) { return getRemainSpan(time).totalSeconds < 0; }

bool nowIsBefore(int64_t time) { return getRemainSpan(time).totalSeconds > 0; }

bool nowIsWithIn(int64_t startTime, int64_t endTime) { return nowIsAfter(startTime) && nowIsBefore(endTime); }

bool isWithinWindow(int64_t start, int64_t end) { return !nowIsBefore(start) && nowIsBefore(end); }

// What the account's clock has passed is past. What lies beyond it comes when the server's own clock gets there, which
// is later than the account's by the rest of the wait.
TimeSpan getRemainSpan(int64_t time) {
  const DateTime at = ConvertFromunixTimestamp(time), now = getCurrentTime();
  return at > now ? at - serverClock() : at - now;
}

int64_t getServerClockTime() { return wholeSeconds(serverClock()); }

int getServerClockRemainTime(int64_t time) { return roundedSeconds(ConvertFromunixTimestamp(time) - serverClock()); }

int getRemainTime(int64_t time) { return roundedSeconds(getRemainSpan(time)); }

int getRemainTimeAddSec(int64_t time, int addSec) { return getRemainTime(time + addSec); }

std::tuple<int, int, int, int> getRemainTimeValue(int64_t time) {
  const auto span = getRemainSpan(time);
  return {span.days(), span.hours(), span.minutes(), span.seconds()};
}

int GetMaxTicketRemainTime(int currentTicket, int maxTicket, int ticketTick, int64_t ticketUpdateAt) {
  const int untilNext = getRemainTime(ticketUpdateAt + ticketTick);
  if (currentTicket >= maxTicket || untilNext <= 0) return 0;
  return clampedToInt(untilNext + (maxTicket - 1.0 - currentTicket) * ticketTick);
}

bool isAfterGuildMasterDismiss(int64_t time) { return nowIsAfter(time + 7 * DAY_SECONDS); }

int getDiffFromGuild(DateTime date) { return roundedSeconds(DateTime::now() - date); }

bool isToday(int64_t time) { return GetClientConvertedTime(time).date() == deviceNow().date(); }

bool isSameDay(int64_t first, int64_t second) {
  return GetClientConvertedTime(first).date() == GetClientConvertedTime(second).date();
}

bool isTodayByGame(int64_t time) { return deviceGameDay(GetClientConvertedTime(time)) == deviceGameDay(deviceNow()); }

bool isSameDayByGame(int64_t first, int64_t second) {
  return deviceGameDay(GetClientConvertedTime(first)) == deviceGameDay(GetClientConvertedTime(second));
}

DayOfWeek GetNowDayOfWeekByGame() { return gameClock(getCurrentTime()).dayOfWeek(); }

int64_t GetServerDayStartByGame() { return GetDayStartByGame(getCurrentServerTime()); }

int64_t GetDayStartByGame(int64_t checkTime) { return startOfGameDay(gameClock(ConvertFromunixTimestamp(checkTime))); }

int gameDayNumber(int64_t firstDay) {
  return static_cast<int>((GetServerDayStartByGame() + 1 - GetDayStartByGame(firstDay)) / DAY_SECONDS) + 1;
}

int64_t getServerNextDayStartByGame() { return GetServerDayStartByGame() + DAY_SECONDS; }

int64_t getClientNextDayStartByGame() { return startOfGameDay(gameClockWithLead().addDays(1)); }

int64_t getNextWeekStartByGame() {
  const auto today = gameClockWithLead();
  const int sinceMonday = (static_cast<int>(today.dayOfWeek()) + 6) % 7;
  return startOfGameDay(today.addDays(7 - sinceMonday));
}

int64_t getNextMonthStartByGame() {
  const auto today = gameClockWithLead();
  return startOfGameDay(DateTime::of(today.year() + today.month() / 12, today.month() % 12 + 1, 1));
}

DayOfWeek serverToClientDayOfWeek(std::string_view name) {
  for (const auto day : enumValues<DayOfWeek>()) {
    if (text::upper(enumName(day)) == name) return day;
  }
  return DayOfWeek::Monday;
}

DayOfWeek serverToClientDayOfWeek(int serverDayId) {
  return serverDayId >= 1 && serverDayId <= 7 ? static_cast<DayOfWeek>(serverDayId % 7) : DayOfWeek::Monday;
}

std::string getDayOfWeekStr(DayOfWeek day) { return weekdayText("COMMON.DAY_", day); }

std::string getDayOfWeekShortStr(DayOfWeek day) { return weekdayText("COMMON.D_", day); }

std::string ConvertDateTimeToStr(TimeStrType type, TimeSpan span) {
  using enum TimeStrType;
  // A countdown that has just run out reads as zero. Its whole seconds are the nearest, as the counts of time left go
  // (`getRemainTime`), so that it never reads zero while something still waits.
  span = TimeSpan{std::nearbyint(std::max(span.totalSeconds, 0.0))};
  const auto totalHours = static_cast<int64_t>(span.totalHours());
  switch (type) {
    case HH_mm_ss:
      return fmt::format("{:02}:{}", totalHours, minutesAndSeconds(span));
    case d_HH_mm_ss:
      return fmt::format("{} {:02}:{}", daysText(span.days()), span.hours(), minutesAndSeconds(span));
    case d_HH_mm:
      return fmt::format("{} {:02}:{:02}", daysText(span.days()), span.hours(), span.minutes());
    case DD:
      return daysText(span.days());
    case HH_mm:
      return fmt::format("{:02}:{:02}", totalHours, span.minutes());
    case mm_ss:
      return fmt::format("{:02}:{:02}", static_cast<int64_t>(span.totalMinutes()), span.seconds());
    case Pass_ss:
      return Locale::get("TIME.NOW", "방금 전");
    case Pass_mm:
      return Locale::getValue("TIME.LOGIN_TIME_MINUTES", span.minutes());
    case Pass_HH:
      return Locale::getValue("TIME.LOGIN_TIME_HOURS", span.hours());
    case Pass_dd:
      return Locale::getValue("TIME.LOGIN_TIME_DAYS", span.days());
    default:
      return "NONE";
  }
}

std::string ConvertDateTimeToStr(TimeStrType type, DateTime date) {
  using enum TimeStrType;
  switch (type) {
    case YYYY_MM_DD:
      return date.toString("yyyy-MM-dd");
    case YYYY_MM_DD_HH_mm_ss:
      return date.toString();
    case HH_mm_ss:
      return date.toString("HH:mm:ss");
    case d_HH_mm_ss:
      return daysText(date.day()) + date.toString(" HH:mm:ss");
    case HH_mm:
      return date.toString("HH:mm");
    default:
      return "NONE";
  }
}

std::string getRemainTimeStr(TimeStrType type, int64_t time) { return ConvertDateTimeToStr(type, getRemainSpan(time)); }

std::string GetTotalSecondsTimeStr(TimeStrType type, int64_t totalSeconds) {
  return ConvertDateTimeToStr(type, spanOf(totalSeconds));
}

// A date that is shown is the server's moment in the device's zone. The server's clock comes in whole seconds, so the
// error measured against it carries the part of a second that had passed there, different at each reply: counted in,
// the same moment would read a second apart from one reply to the next.
std::string GetTimeStr(TimeStrType type, int64_t time) {
  return ConvertDateTimeToStr(
      type, ConvertFromunixTimestamp(time) + TimeSpan{static_cast<double>(engine::Clock::utcOffset())});
}

std::string getPassingTimeStr(int64_t time) {
  using enum TimeStrType;
  const TimeSpan passed{-getRemainSpan(time).totalSeconds};
  if (passed.totalMinutes() < 1) return ConvertDateTimeToStr(Pass_ss, passed);
  if (passed.totalHours() < 1) return ConvertDateTimeToStr(Pass_mm, passed);
  return ConvertDateTimeToStr(passed.totalDays() < 1 ? Pass_HH : Pass_dd, passed);
}

std::string getRemainMinuteAndSecondStr(int64_t time) { return minutesAndSeconds(getRemainSpan(time)); }

std::string getSecondsToStr(int64_t seconds) { return GetTotalSecondsTimeStr(TimeStrType::HH_mm_ss, seconds); }

std::string getSecondsToDayStr(int64_t seconds) {
  return GetTotalSecondsTimeStr(seconds > DAY_SECONDS ? TimeStrType::d_HH_mm_ss : TimeStrType::HH_mm_ss, seconds);
}

std::string getSecondsToMMSS(int64_t seconds) { return minutesAndSeconds(spanOf(seconds)); }

std::string getPackageRemainTimeStamp(int64_t time) {
  return getRemainTimeStr(getRemainSpan(time).days() > 0 ? TimeStrType::d_HH_mm : TimeStrType::HH_mm_ss, time);
}

std::string getGuildBoardTimeStamp(int64_t time) {
  const bool isFresh = getRemainSpan(time).totalMinutes() >= -5;
  return isFresh ? ConvertDateTimeToStr(TimeStrType::Pass_ss, TimeSpan{}) : getGuildReqTimeToStr(time);
}

std::string getGuildReqTimeToStr(int64_t time) { return GetClientConvertedTime(time).toString("MM/dd HH:mm"); }

std::string getTimeToStrUntilEndNotice(int64_t time) {
  return GetClientConvertedTime(time).toString("yyyy-MM-dd HH:mm");
}

std::string getDeviceZoneStr() {
  const int offset = engine::Clock::utcOffset();
  const int minutes = std::abs(offset) / 60;
  const std::string hours = fmt::format("UTC {} {}", offset < 0 ? '-' : '+', minutes / 60);
  return minutes % 60 == 0 ? hours : fmt::format("{}:{:02}", hours, minutes % 60);
}

std::string getTimeToStrUntilEndArena(int64_t time) {
  return GetClientConvertedTime(time).toString("yyyy.MM.dd HH:mm");
}

std::string getTimeOfLocal(int64_t time) {
  using enum SystemLanguage;
  constexpr SystemLanguage YearFirst[] = {English, Japanese, Korean, ChineseSimplified, ChineseTraditional};
  return GetClientConvertedTime(time).toString(contains(YearFirst, Locale::getCurLocaleLang()) ? "yyyy-MM-dd"
                                                                                               : "dd-MM-yyyy");
}

}  // namespace TimeControl
