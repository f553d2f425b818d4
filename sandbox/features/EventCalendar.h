#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/Call.h"

// The seasonal and short events. Each family runs its events one after another, in a cycle fixed to a date so that
// every start of the sandbox sees the same calendar: an event runs six days, then its family rests a day, in which the
// event that ended is still shown as ended and the next one as not yet open. An event carries the row of its family's
// table (`seasonal_model`, `short_model`) in turn, so that moving the clock brings out each of their mini-games.
namespace sandbox {

struct CalendarEvent {
  int id = 0;
  std::string type;  // "SeasonalEvent" or "ShortEvent"
  int contentId = 0;
  int64_t startAt = 0;
  int64_t endAt = 0;
  int64_t viewStartAt = 0;
  int64_t viewEndAt = 0;

  bool isLive(int64_t now) const { return startAt <= now && now < endAt; }
  /// A row of the "event" list.
  Json toJson() const;
};

constexpr int64_t EventRunDays = 6;
constexpr int64_t EventCycleDays = 7;

/// The events of both families that are in view now: the one running, or the one that ended and the next one.
std::vector<CalendarEvent> calendarEvents(const Call& call);
/// A number that changes whenever `calendarEvents` does: at the start of a run, and at its day of rest.
int64_t calendarPhase(const Call& call);
/// The family's event that runs now, if any.
std::optional<CalendarEvent> liveEvent(const Call& call, std::string_view type);
/// The family's event with that id, live or not, as the calendar places it.
std::optional<CalendarEvent> calendarEvent(const Call& call, std::string_view type, int eventId);

/// What the seasonal event in view adds for its heroes that the player owns (a fraction, 0 for none): the buffs of that
/// type of its `normal_growth_buff_id`, by each target hero's grade, and `awaken_growth_buff_id`, by his awakening.
double seasonalGrowthBonus(Call& call, std::string_view buffType);

/// The player's progress in the family's running event: "player_event_seasonal" or "player_event_short", in the shape
/// the client reads it, with "event_id" beside. A new event starts it afresh, with its shop's purchases (and the short
/// event's trades). Null when none of the family runs.
Json* eventProgress(Call& call, std::string_view type);

}  // namespace sandbox
