#include <cmath>
#include <optional>
#include <set>

#include "base/Error.h"
#include "engine/core/Clock.h"
#include "support/Testing.h"
#include "util/DailyTimer.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TickGenerator.h"
#include "util/TimeControl.h"

namespace {

using namespace TimeControl;

int64_t utc(std::string_view written) { return ConvertToUnixTimestamp(DateTime::parse(written).value()); }

TEST(TimeControl, TheGameDayTurnsAtNoonOfTheServersClock) {
  engine::Clock::setUtcOffset(-5 * 3600);
  setServerTimezone(9);

  setServerTime(utc("2024-05-01 02:59:59"));
  EXPECT_EQ(GetServerDayStartByGame(), utc("2024-04-30 03:00:00"));
  EXPECT_EQ(getServerNextDayStartByGame(), utc("2024-05-01 03:00:00"));
  EXPECT_EQ(getClientNextDayStartByGame(), utc("2024-05-02 03:00:00"));
  EXPECT_EQ(GetNowDayOfWeekByGame(), DayOfWeek::Tuesday);

  setServerTime(utc("2024-05-01 03:00:00"));
  EXPECT_EQ(GetServerDayStartByGame(), utc("2024-05-01 03:00:00"));
  EXPECT_EQ(getClientNextDayStartByGame(), utc("2024-05-02 03:00:00"));
}

TEST(TimeControl, WeeksStartOnMondayAndMonthsOnTheFirst) {
  const struct {
    const char *now, *week, *month;
  } cases[] = {
      {"2024-05-04 13:00:00", "2024-05-06 12:00:00", "2024-06-01 12:00:00"},
      {"2024-05-05 13:00:00", "2024-05-06 12:00:00", "2024-06-01 12:00:00"},  // a Sunday
      {"2024-05-06 13:00:00", "2024-05-13 12:00:00", "2024-06-01 12:00:00"},
      {"2025-01-01 11:00:00", "2025-01-06 12:00:00", "2025-01-01 12:00:00"},
  };
  for (const auto& [now, week, month] : cases) {
    setServerTime(utc(now));
    EXPECT_EQ(getNextWeekStartByGame(), utc(week)) << now;
    EXPECT_EQ(getNextMonthStartByGame(), utc(month)) << now;
  }
}

TEST(TimeControl, TodayGoesByTheDevicesZone) {
  const auto now = getCurrentServerTime();  // 15:00 UTC
  EXPECT_TRUE(isToday(now + 8 * 3600));
  EXPECT_FALSE(isTodayByGame(now - 4 * 3600));
  engine::Clock::setUtcOffset(2 * 3600);
  EXPECT_FALSE(isToday(now + 8 * 3600));
  EXPECT_TRUE(isTodayByGame(now - 4 * 3600));
  EXPECT_EQ(getRemainTime(now + 60), 60);
}

TEST(TimeControl, TicketsAndWeekdays) {
  const auto now = getCurrentServerTime();
  EXPECT_EQ(GetMaxTicketRemainTime(3, 5, 600, now - 500), 700);
  EXPECT_EQ(GetMaxTicketRemainTime(5, 5, 600, now), 0);
  EXPECT_EQ(GetMaxTicketRemainTime(5, 5, 600, now - 500), 0) << "a full stock counts down to nothing";
  EXPECT_EQ(GetMaxTicketRemainTime(0, 100000, 86400, now), INT32_MAX);
  EXPECT_EQ(serverToClientDayOfWeek(7), DayOfWeek::Sunday);
  EXPECT_EQ(serverToClientDayOfWeek("FRIDAY"), DayOfWeek::Friday);
  EXPECT_EQ(serverToClientDayOfWeek("friday"), DayOfWeek::Monday);
  EXPECT_FALSE(DateTime::parse("2024-04-31"));
}

TEST(TimeControl, TheVeryMomentIsNeitherBeforeNorAfter) {
  setServerTime(utc("2024-05-01 12:00:00"));
  const auto now = getCurrentServerTime();
  struct Case {
    int64_t time;
    bool isAfter, isBefore;
  };
  for (const auto [time, isAfter, isBefore] :
       {Case{now - 1, true, false}, {now, false, false}, {now + 1, false, true}}) {
    EXPECT_EQ(nowIsAfter(time), isAfter) << time - now;
    EXPECT_EQ(nowIsBefore(time), isBefore) << time - now;
  }
  EXPECT_FALSE(nowIsWithIn(now, now + 60));
  EXPECT_FALSE(nowIsWithIn(now - 60, now));
  EXPECT_TRUE(nowIsWithIn(now - 1, now + 1));
}

TEST(TimeControl, Texts) {
  using enum TimeStrType;
  const auto now = getCurrentServerTime();
  const std::pair<std::string, const char*> cases[] = {
      {GetTotalSecondsTimeStr(HH_mm_ss, 90061), "25:01:01"},
      {GetTotalSecondsTimeStr(mm_ss, 90061), "1501:01"},
      {GetTotalSecondsTimeStr(YYYY_MM_DD, 1), "NONE"},
      {getRemainTimeStr(HH_mm_ss, now - 5), "00:00:00"},
      {getSecondsToMMSS(90061), "01:01"},
      {getSecondsToDayStr(86400), "24:00:00"},
      {getSecondsToDayStr(86401), "1d 00:00:01"},
      {getPassingTimeStr(now - 59), "Just now"},
      {getPassingTimeStr(now - 3599), "59 min ago"},
      {getPassingTimeStr(now - 86399), "23 h ago"},
      {getPassingTimeStr(now - 2 * 86400), "2 d ago"},
      {getGuildBoardTimeStamp(now - 301), "01/06 14:54"},
      {getTimeOfLocal(now), "2027-01-06"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
  Locale::changeLanguage(SystemLanguage::French);
  EXPECT_EQ(getTimeOfLocal(now), "06-01-2027");
}

// A date is shown in the device's form from the server's clock, whose whole seconds leave a part of a second in the
// error measured against it: whichever part a reply brings, the same time reads the same.
TEST(TimeControl, ADateReadsTheSameWhateverPartOfASecondTheServersClockLeft) {
  const int64_t end = utc("2026-12-31 12:00:00");
  std::set<std::string> shown;
  for (const double part : {-0.3, 0.0, 0.2, 0.5, 0.9, 1.4}) {
    engine::Clock::setWallTime(static_cast<double>(end) - 3600 + part);
    setServerTime(end - 3600);
    shown.insert(GetTimeStr(TimeStrType::YYYY_MM_DD_HH_mm_ss, end));
  }
  EXPECT_EQ(shown.size(), 1u) << *shown.begin() << " and " << *shown.rbegin();
  EXPECT_THAT(*shown.begin(), testing::EndsWith(":00:00"));
}

// After a clock that ran ahead was put right, the account waits at the time already played, three days ahead here, and
// each reply says for how long. Dates read as the server wrote them, and a countdown reaches nothing before the server
// lets it happen: during the wait, with a reply or between two, as it ends, and after it.
TEST(TimeControl, WhileTheAccountWaitsDatesAndCountdownsGoByTheServersClock) {
  using enum TimeStrType;
  constexpr int64_t Day = DAY_SECONDS;
  const auto start = static_cast<int64_t>(TestStartTime);  // 2027-01-06 15:00 UTC
  const int64_t played = start + 3 * Day;
  const int64_t eventEnd = utc("2027-01-12 12:00:00");
  const int64_t adCooled = played + 60;                        // a cool-down begun in the wait
  const int64_t passedByThePlay = utc("2027-01-07 12:00:00");  // which the server's own clock has not reached
  struct Moment {
    const char* what;
    int64_t after;
    /// What a reply at that moment says, if one comes.
    std::optional<int64_t> ahead;
    const char *eventEndsIn, *dayEndsIn, *adCooledIn;
  };
  const Moment moments[] = {
      {"at the login", 0, 3 * Day, "5d 21:00:00", "93:00:00", "72:01:00"},
      {"a day on", Day, {}, "4d 21:00:00", "69:00:00", "48:01:00"},
      {"a day on, after a reply", Day, 2 * Day, "4d 21:00:00", "69:00:00", "48:01:00"},
      {"as the wait ends", 3 * Day, {}, "2d 21:00:00", "21:00:00", "00:01:00"},
      {"an hour after it", 3 * Day + 3600, {}, "2d 20:00:00", "20:00:00", "00:00:00"},
      {"an hour after it, after a reply", 3 * Day + 3600, 0, "2d 20:00:00", "20:00:00", "00:00:00"},
  };
  for (const auto& [what, after, ahead, eventEndsIn, dayEndsIn, adCooledIn] : moments) {
    engine::Clock::setWallTime(TestStartTime + static_cast<double>(after));
    if (ahead) {
      setAccountClockAhead(*ahead);
      setServerTime(start + after + *ahead);
    }
    EXPECT_EQ(getTimeToStrUntilEndNotice(eventEnd), "2027-01-12 12:00") << what;
    EXPECT_EQ(getRemainTimeStr(d_HH_mm_ss, eventEnd), eventEndsIn) << what;
    EXPECT_EQ(getRemainTimeStr(HH_mm_ss, getClientNextDayStartByGame()), dayEndsIn) << what;
    EXPECT_EQ(getRemainTimeStr(HH_mm_ss, adCooled), adCooledIn) << what;
    EXPECT_TRUE(nowIsAfter(passedByThePlay)) << what;
    EXPECT_TRUE(isTodayByGame(played - 3600)) << what;
    RemainTimer poll;
    poll.setCount(90);
    EXPECT_EQ(poll.count(), 90) << what << ": seconds from now are the server's own";
  }
}

// While the account waits its clock stands at a whole second. Each reply says for how long in whole seconds of the
// server's clock, here 0.3 s behind the device's, which leave a different part of a second each time: the time played
// stays now, and never reads as the whole wait away.
TEST(TimeControl, WhileTheAccountWaitsTheTimePlayedStaysNowWhateverPartOfASecondARepliesLeave) {
  const auto start = static_cast<int64_t>(TestStartTime);
  const int64_t played = start + 3 * DAY_SECONDS;
  const auto reply = [&](double after) {
    engine::Clock::setWallTime(TestStartTime + after);
    setAccountClockAhead(played - (start + static_cast<int64_t>(std::floor(after - 0.3))));
  };
  reply(0.7);
  setServerTime(played);
  for (const double after : {10.5, 30.9, 61.4}) {
    reply(after);
    EXPECT_EQ(getRemainTime(played), 0) << after;
    EXPECT_FALSE(nowIsBefore(played)) << after;
  }
}

// A countdown reads the nearest whole second, as the counts of time left go, so that it reads zero only once nothing
// waits any more; one that has run out reads zero.
TEST(TimeControl, ACountdownReadsTheNearestSecond) {
  using enum TimeStrType;
  const std::tuple<double, TimeStrType, const char*> cases[] = {
      {0.4, HH_mm_ss, "00:00:00"},
      {0.6, HH_mm_ss, "00:00:01"},
      {1.4, HH_mm_ss, "00:00:01"},
      {59.6, mm_ss, "01:00"},
      {-0.3, mm_ss, "00:00"},
      {-7, HH_mm_ss, "00:00:00"},
      {86399.7, d_HH_mm_ss, "1d 00:00:00"},
  };
  for (const auto& [seconds, type, expected] : cases)
    EXPECT_EQ(ConvertDateTimeToStr(type, TimeSpan{seconds}), expected) << seconds;
}

TEST(RemainTimer, CountsAgainstTheServersClockOncePerSecond) {
  setServerTime(getCurrentServerTime() - 30);
  TickGenerator::init();
  TickGenerator::init();
  std::string calls;
  RemainTimer timer;
  timer.tickCall = [&] { calls += "t"; };
  timer.completeCall = [&] { calls += "C"; };

  timer.setCount(3);
  timer.tickOn();
  stepSeconds(6);
  EXPECT_EQ(calls, "ttC");

  timer.setTime(getCurrentServerTime() - 1);
  EXPECT_FALSE(timer.is_tick());
}

TEST(RemainTimer, SurvivesAFailingCallbackAndATimerDestroyedDuringTheTick) {
  LogCapture log;
  TickGenerator::init();
  RemainTimer failing, last;
  auto doomed = std::make_unique<RemainTimer>();
  int lastTicks = 0;
  failing.tickCall = [&] {
    doomed.reset();
    throw Error("broken");
  };
  doomed->tickCall = [] { ADD_FAILURE(); };
  last.tickCall = [&] { ++lastTicks; };
  for (auto* timer : {&failing, doomed.get(), &last}) timer->setCount(60);

  stepSeconds(2.5);
  EXPECT_EQ(lastTicks, 2);
  EXPECT_TRUE(log.saw("broken"));
}

TEST(DailyTimer, ResetsOnceEvenAfterASecondLogin) {
  // Where the ticks fall within the server's seconds: a tick a moment before noon rounds to the reset but must wait.
  for (const double phase : {0.0, 0.3, -0.3}) {
    setServerTime(utc("2024-05-01 11:59:55"));
    engine::Clock::setWallTime(engine::Clock::wallTime() + phase);
    int beats = 0, ticks = 0, resets = 0;
    const TickGenerator::Id beating = TickGenerator::add([&] { ++beats; });
    MM::Subscriptions counting;
    counting.add(MM::Key::DailyTimerTick, [&] { ++ticks; });
    counting.add(MM::Key::DailyTimerComplete, [&] {
      ++resets;
      EXPECT_FALSE(nowIsBefore(utc("2024-05-01 12:00:00"))) << phase;
    });
    TickGenerator::init();
    DailyTimer::Init();
    DailyTimer::Init();

    stepSeconds(10.5);
    TickGenerator::remove(beating);
    EXPECT_GE(beats, 10);
    EXPECT_EQ(ticks, beats - 1) << "every tick but the reset's, at " << phase;
    EXPECT_EQ(resets, 1) << phase;
    EXPECT_EQ(DailyTimer::EndTime(), utc("2024-05-02 12:00:00")) << phase;
  }
}

}  // namespace
