/*
 * Moves a sandbox player's clock through the weekly calendar of two event families and checks what
 * the event list shows. Each week has six days of running and one of rest, counted from a fixed
 * epoch, so a week's index gives both the start time and the event's id. The tests set the clock
 * first and then ask, since the replies depend on it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

namespace {

constexpr int64_t Day = SandboxPlayer::Day;
constexpr int64_t Epoch = SandboxPlayer::Monday - 51 * 7 * Day;  // 2026-01-05, 00:00 UTC, when the first events begin

struct EventCalendar : testing::Test {
  /// The events of a family that the list shows, as (id, live) pairs.
  std::vector<std::pair<int, bool>> shown(std::string_view type) {
    std::vector<std::pair<int, bool>> events;
    const Json list = player.ask("event/event_list");
    for (const Json& event : list["event"].elements()) {
      if (event["type"].text("") != type) continue;
      // The end is exclusive: at end_at itself the event is no longer live.
      const bool live = event["start_at"].asLong() <= now && now < event["end_at"].asLong();
      // Checked on every call, so each listed event of the family must be within its view window,
      // live or not.
      EXPECT_LE(event["view_start_at"].asLong(), now);
      EXPECT_GT(event["view_end_at"].asLong(), now);
      events.emplace_back(event["id"].asInt(), live);
    }
    return events;
  }

  SandboxPlayer player{{.veteran = false, .now = Epoch + 51 * 7 * Day + Day}};
  // A reference to the player's own clock, so assigning it moves the time the requests see; it
  // must stay declared after player, which it binds to.
  int64_t& now = player.now;
};

TEST_F(EventCalendar, EachFamilyRunsOneEventAtATimeWithADayBetween) {
  using Shown = std::vector<std::pair<int, bool>>;
  constexpr std::string_view Families[] = {"SeasonalEvent", "ShortEvent"};
  // Ids count up by week from the family's first, so week 51's seasonal event is 100051.
  const auto first = [](std::string_view type) { return type == "SeasonalEvent" ? 100000 : 200000; };
  now = Epoch + 51 * 7 * Day + Day;
  for (const auto type : Families)
    EXPECT_EQ(shown(type), (Shown{{first(type) + 51, true}})) << type << ": in the middle of a run";
  now = Epoch + 51 * 7 * Day + 6 * Day + 10;
  for (const auto type : Families)
    EXPECT_EQ(shown(type), (Shown{{first(type) + 51, false}, {first(type) + 52, false}}))
        << type << ": on the day of rest, the one that ended and the one to come";
  now = Epoch + 52 * 7 * Day;
  for (const auto type : Families)
    EXPECT_EQ(shown(type), (Shown{{first(type) + 52, true}})) << type << ": the next one begins";
}

TEST_F(EventCalendar, TheChecksumOfTheListChangesWhenTheCalendarDoes) {
  const auto checksum = [&] {
    player.ask("event/refresh");
    return player.envelope["event_check"].asLong();
  };
  now = Epoch + 51 * 7 * Day + Day;
  const int64_t midRun = checksum();
  now += Day;
  EXPECT_EQ(checksum(), midRun) << "the same list a day later";
  const int64_t rest = Epoch + 51 * 7 * Day + 6 * Day, next = Epoch + 52 * 7 * Day;
  now = rest - 1;
  EXPECT_EQ(checksum(), midRun) << "the run's last second";
  now = rest;
  const int64_t resting = checksum();
  EXPECT_NE(resting, midRun) << "the next event comes into view at the rest's first second";
  now = next - 1;
  EXPECT_EQ(checksum(), resting) << "the rest's last second";
  now = next;
  EXPECT_NE(checksum(), resting) << "it begins, and the last one leaves the list";
}

TEST_F(EventCalendar, TheEventsTakeTheirFamilysRowsInTurn) {
  std::vector<int> contents;
  for (int turn = 0; turn < 8; ++turn) {
    // A day into the run only one event per family is listed; on a day of rest two would be, and
    // the count of eight would fail.
    now = Epoch + turn * 7 * Day + Day;
    const Json list = player.ask("event/event_list");
    for (const Json& event : list["event"].elements()) {
      if (event["type"].text("") == "SeasonalEvent") contents.push_back(event["content_id"].asInt());
    }
  }
  ASSERT_EQ(contents.size(), 8u);
  std::vector<int> distinct = contents;
  // std::unique drops only adjacent duplicates, hence the sort, on a copy because contents must
  // keep the order of the weeks.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (size_t i = 0; i < contents.size(); ++i) {
    // The number of distinct rows is the cycle's length: with four, week 5 must repeat week 1.
    EXPECT_EQ(contents[i], contents[i % distinct.size()]) << "the rows come round again in the same order";
  }
}

}  // namespace
