#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "util/DateTime.h"

/// The client's one source of "now". The server owns time: every `int64_t` here is a Unix time of its clock. The
/// *device form* of such a time is what the device's own clock reads at that moment.
///
/// An account's clock is the server's own, except while it waits for the server's to pass the time already played
/// (`setAccountClockAhead`): then it stands still there. "Now" is the account's clock, which the server's rules go by;
/// a countdown to a time beyond it runs on the server's own clock, which gets there.
namespace TimeControl {

constexpr int DAY_SECONDS = 86400;
/// The hour of the server's wall clock at which a game day begins.
constexpr int GAME_TIME = 12;

NAMED_ENUM(TimeStrType, YYYY_MM_DD, YYYY_MM_DD_HH_mm_ss, HH_mm_ss, d_HH_mm_ss, d_HH_mm, DD, HH_mm, mm_ss, Pass_ss,
           Pass_mm, Pass_HH, Pass_dd);

/// From a reply's time, which is the account's clock: after the reply's `setAccountClockAhead`.
void setServerTime(int64_t timestamp);
void setServerTimezone(int hoursEastOfUtc);
/// The server's hours east of UTC. Nothing in the game calls it.
int timezone();
/// The device's zone offset plus its clock error.
TimeSpan diffTime();

/// The account's clock.
int64_t getCurrentServerTime();
/// The server's own clock, which runs on while the account waits: what a span of seconds from now is counted on.
int64_t getServerClockTime();

/// How far the account's clock stands ahead of the server's, as its last reply said. After a device's clock that ran
/// ahead was put right, the account waits at the time already played until the server's clock passes it: till then
/// time away and the voyage log earn nothing and no new day begins, so no used ad or free try comes back.
void setAccountClockAhead(int64_t seconds);
/// Whether the account still waits, by the device's clock.
bool isAccountClockAhead();
/// Why time earns nothing for now, and when it does again: the device's date and time, and what is left till then.
std::string getAccountClockAheadStr();
/// The account's clock in UTC.
DateTime getCurrentTime();
/// The server's wall clock. Nothing in the game calls it.
DateTime getCurServerDateTime();
/// The device's wall clock counted like a Unix time, with its zone offset in it.
int64_t getCurrentClientTime();
/// The device's wall clock in a form to store, which `getDateTimeFromBinary` reads back. Nothing in the game calls it.
int64_t getClientDateTime();
/// Reads back what `getClientDateTime` gave. Nothing in the game calls it.
DateTime getDateTimeFromBinary(int64_t binary);
/// When a dash of that many seconds would end, by the server's clock. Nothing in the game calls it.
int64_t GetVelkorDashEndTime(double seconds);

/// In UTC.
DateTime ConvertFromunixTimestamp(int64_t time);
/// The device form.
DateTime GetClientConvertedTime(int64_t time);
/// Nothing in the game calls it.
inline DateTime getServerTimeConvert(int64_t time) { return GetClientConvertedTime(time); }
/// From a date in the device's zone. For a date in UTC, use `ConvertToUnixTimestamp`.
int64_t DateTimeToUnixTimestamp(DateTime local);
int64_t ConvertToUnixTimestamp(DateTime utc);
/// From a device form, five seconds late. Nothing in the game calls it.
int64_t ConvertToUnixTimestampCalendar(DateTime deviceForm);

bool nowIsAfter(int64_t time);
bool nowIsBefore(int64_t time);
bool nowIsWithIn(int64_t startTime, int64_t endTime);
/// Whether the account's clock stands in [start, end): a sale or a season as the server judges it, from its first
/// second and up to its last.
bool isWithinWindow(int64_t start, int64_t end);
/// Until the account's clock gets to that time: negative once it has passed it.
TimeSpan getRemainSpan(int64_t time);
/// In seconds, halves rounded to even; negative once the time has passed.
int getRemainTime(int64_t time);
/// Until the server's own clock gets to that time, in seconds as `getRemainTime`.
int getServerClockRemainTime(int64_t time);
/// Nothing in the game calls it.
int getRemainTimeAddSec(int64_t time, int addSec);
/// Days, hours, minutes and seconds.
std::tuple<int, int, int, int> getRemainTimeValue(int64_t time);
/// Seconds until a stock that last grew at `ticketUpdateAt` is full.
int GetMaxTicketRemainTime(int currentTicket, int maxTicket, int ticketTick, int64_t ticketUpdateAt);
/// Whether a week has passed since that time. Nothing in the game calls it.
bool isAfterGuildMasterDismiss(int64_t time);
/// Seconds since that date of the device's clock. Nothing in the game calls it.
int getDiffFromGuild(DateTime date);

// These four go by the device's zone, and compare with the account's now.
/// Nothing in the game calls it.
bool isToday(int64_t time);
/// Nothing in the game calls it.
bool isSameDay(int64_t first, int64_t second);
bool isTodayByGame(int64_t time);
/// Nothing in the game calls it.
bool isSameDayByGame(int64_t first, int64_t second);

// These go by the server's zone.
DayOfWeek GetNowDayOfWeekByGame();
int64_t GetServerDayStartByGame();
int64_t GetDayStartByGame(int64_t checkTime);
/// Which game day it is, when the one that holds `firstDay` is day 1.
int gameDayNumber(int64_t firstDay);
int64_t getServerNextDayStartByGame();
/// Looks one second ahead, so that a countdown that ends a moment early is not armed for the same noon again.
int64_t getClientNextDayStartByGame();
int64_t getNextWeekStartByGame();
int64_t getNextMonthStartByGame();

// From "SUNDAY" ... or from 1 (Monday) to 7 (Sunday); anything else is Monday.
DayOfWeek serverToClientDayOfWeek(std::string_view name);
DayOfWeek serverToClientDayOfWeek(int serverDayId);
/// Nothing in the game calls it: the game names a day by `getDayOfWeekShortStr`.
std::string getDayOfWeekStr(DayOfWeek day);
std::string getDayOfWeekShortStr(DayOfWeek day);

// "NONE" for a type that does not suit the value.
std::string ConvertDateTimeToStr(TimeStrType type, TimeSpan span);
std::string ConvertDateTimeToStr(TimeStrType type, DateTime date);
std::string getRemainTimeStr(TimeStrType type, int64_t time);
std::string GetTotalSecondsTimeStr(TimeStrType type, int64_t totalSeconds);
std::string GetTimeStr(TimeStrType type, int64_t time);
/// How long ago, in the largest unit that fits.
std::string getPassingTimeStr(int64_t time);
std::string getRemainMinuteAndSecondStr(int64_t time);
std::string getSecondsToStr(int64_t seconds);
/// Nothing in the game calls it.
std::string getSecondsToDayStr(int64_t seconds);
std::string getSecondsToMMSS(int64_t seconds);
/// The countdown of an offer's time left. Nothing in the game calls it: the stage's countdown of the recommended
/// offer that would show it is never set going.
std::string getPackageRemainTimeStamp(int64_t time);
/// Nothing in the game calls it.
std::string getGuildBoardTimeStamp(int64_t time);
std::string getGuildReqTimeToStr(int64_t time);
std::string getTimeToStrUntilEndNotice(int64_t time);
/// The zone of the device's clock, which the device forms are read in: "UTC + 9", "UTC - 3:30".
std::string getDeviceZoneStr();
/// Nothing in the game calls it.
std::string getTimeToStrUntilEndArena(int64_t time);
/// The date in the order that the game language is used to.
std::string getTimeOfLocal(int64_t time);

}  // namespace TimeControl
