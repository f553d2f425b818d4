/*
 * Works out the seasonal and short events from the clock alone, so no schedule is stored. `turnAt`
 * turns the time into a number of weeks since `Epoch`, and `eventOf` derives an event's id,
 * content and times from that turn; the public lookups build on these two. Only `eventProgress`
 * writes to the player's state, and it does so when it first meets a new event's id.
 */
#include "sandbox/features/EventCalendar.h"

#include <algorithm>
#include <string>

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/features/Events.h"

namespace sandbox {
namespace {

// Monday 5 January 2026, 00:00 UTC: the first event of each family begins here.
constexpr int64_t Epoch = 1767571200;

// `firstId` is the id of turn 0, and later turns count up from it: turn 3 of the short events has
// id 200003.
struct Family {
  std::string_view type;
  std::string_view table;
  int firstId;
  std::string_view progress;
  std::vector<std::string_view> alongside;  // the documents that a new event clears
};

const Family Families[] = {
    {"SeasonalEvent", "seasonal_model", 100000, "player_event_seasonal", {"player_event_seasonal_shop"}},
    {"ShortEvent",
     "short_model",
     200000,
     "player_event_short",
     {"player_event_short_shop", "player_event_short_trading"}},
};

// Null for a type that is in neither family. The result points into `Families`, so it stays valid.
const Family* familyOf(std::string_view type) {
  for (const Family& family : Families) {
    if (family.type == type) return &family;
  }
  return nullptr;
}

/// The family's event of that turn of the cycle; none before the first one.
std::optional<CalendarEvent> eventOf(const Call& call, const Family& family, int64_t turn) {
  if (turn < 0) return std::nullopt;
  const auto& rows = call.table("event").at(std::string(family.table)).elements();
  // An empty table would make the modulo below divide by zero.
  if (rows.empty()) return std::nullopt;
  CalendarEvent event;
  event.id = family.firstId + static_cast<int>(turn);
  event.type = std::string(family.type);
  // The rows take turns: with 4 rows, turn 5 uses the one at index 1.
  event.contentId = rows.at(static_cast<size_t>(turn % countOf(rows)))["id"].asInt();
  event.startAt = Epoch + turn * EventCycleDays * SecondsPerDay;
  event.endAt = event.startAt + EventRunDays * SecondsPerDay;
  // Each event begins on a Monday at 00:00 UTC and ends on Sunday at 00:00. It is in view from the
  // Sunday before until the next Monday, so on a Sunday two events of a family are in view.
  event.viewStartAt = event.startAt - (EventCycleDays - EventRunDays) * SecondsPerDay;
  event.viewEndAt = event.startAt + EventCycleDays * SecondsPerDay;
  return event;
}

int64_t turnAt(int64_t now) {
  const int64_t since = now - Epoch;
  const int64_t cycle = EventCycleDays * SecondsPerDay;
  // Rounds down before `Epoch` too: one second earlier gives -1, where plain division would give 0
  // and make the first event seem to have its turn already.
  return since >= 0 ? since / cycle : (since - cycle + 1) / cycle;
}

}  // namespace

Json CalendarEvent::toJson() const { return eventRow(id, type, contentId, startAt, endAt, viewStartAt, viewEndAt); }

std::vector<CalendarEvent> calendarEvents(const Call& call) {
  std::vector<CalendarEvent> events;
  const int64_t now = call.now();
  for (const Family& family : Families) {
    const int64_t turn = turnAt(now);
    // The turn before needs no look, as its view ends just when this turn starts. The next one
    // passes the check below on the day of rest alone.
    for (const int64_t near : {turn, turn + 1}) {
      const auto event = eventOf(call, family, near);
      if (event && event->viewStartAt <= now && now < event->viewEndAt) events.push_back(*event);
    }
  }
  return events;
}

int64_t calendarPhase(const Call& call) {
  const int64_t turn = turnAt(call.now());
  const bool isResting = call.now() >= Epoch + (turn * EventCycleDays + EventRunDays) * SecondsPerDay;
  // Turn 3 gives 6 while its events run and 7 on the day of rest, then turn 4 goes on with 8.
  return 2 * turn + (isResting ? 1 : 0);
}

std::optional<CalendarEvent> liveEvent(const Call& call, std::string_view type) {
  const Family* family = familyOf(type);
  if (!family) return std::nullopt;
  // On the day of rest the turn is still that of the ended event, which `isLive` then turns away.
  auto event = eventOf(call, *family, turnAt(call.now()));
  return event && event->isLive(call.now()) ? event : std::nullopt;
}

std::optional<CalendarEvent> calendarEvent(const Call& call, std::string_view type, int eventId) {
  const Family* family = familyOf(type);
  if (!family || eventId < family->firstId) return std::nullopt;
  // The reverse of how `eventOf` makes an id, so events long past or still to come can be found as
  // well.
  return eventOf(call, *family, eventId - family->firstId);
}

double seasonalGrowthBonus(Call& call, std::string_view buffType) {
  const auto events = calendarEvents(call);
  // This goes by view, not by `isLive`, so the bonus lasts through the day of rest. The ended
  // event is listed before the next one and is the one found.
  const auto event =
      std::find_if(events.begin(), events.end(), [](const auto& e) { return e.type == "SeasonalEvent"; });
  if (event == events.end()) return 0;
  const Json& row = call.row("event", "seasonal_model", "id", event->contentId);
  // Gives 0 for an unknown buff, another buff type or a level outside the list. With the values
  // "0.1 0.2", level 2 gives 0.2 and level 3 gives 0, not the last value.
  const auto valueOf = [&](int buffId, int level) {
    const Json* buff = findRow(call.table("event").at("seasonal_buff_model"), "id", buffId);
    if (!buff || (*buff)["buff_type"].text("") != buffType) return 0.0;
    const auto values = text::split((*buff)["value"].text(""), " ", text::Empty::Skip);
    // The first value is that of level 1.
    return level >= 1 && level <= countOf(values) ? std::stod(values[level - 1]) : 0.0;
  };
  double sum = 0;
  for (const int id : text::splitInts(row["target_hero_id"].text(""))) {
    const Json* hero = findRow(call.state("hero"), "hero_id", id);
    if (!hero || (*hero)["grade"].asInt(0) <= 0) continue;
    sum += valueOf(row["normal_growth_buff_id"].asInt(0), (*hero)["grade"].asInt(0));
    sum += valueOf(row["awaken_growth_buff_id"].asInt(0), (*hero)["awake"].asInt(0));
  }
  return sum;
}

Json* eventProgress(Call& call, std::string_view type) {
  const auto event = liveEvent(call, type);
  if (!event) return nullptr;
  const Family& family = *familyOf(type);
  Json& progress = call.state(std::string(family.progress));
  // The reset waits for the first call during a new event. On the day of rest the function has
  // returned null above, and the old progress stays as it was. A player without progress reads as
  // event 0, which matches no event's id.
  if (progress["event_id"].asInt(0) != event->id) {
    progress = Json::object({{"contents_id", event->contentId},
                             {"event_id", event->id},
                             {"token", 0},
                             {"mini_game_ticket", 0},
                             {"score", 0}});
    // The short event's game begins on its first floor.
    if (type == "ShortEvent") progress.set("floor", 1);
    for (const std::string_view document : family.alongside) call.state(std::string(document)) = Json::array();
  }
  return &progress;
}

}  // namespace sandbox
