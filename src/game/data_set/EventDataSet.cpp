/*
 * Keeps the list of game events fetched from the server and answers which of them are in view,
 * active or shown as banner or page. checkEvent compares a checksum and requests the list when it
 * differs; EventLoaded then rebuilds the indexes by id and by type and announces the change. Most
 * queries start from GetEventByType, which picks one event of a type by its view time. Period
 * missions are the exception in showing and red dots, as their state comes from the player's
 * mission.
 */
#include "game/data_set/EventDataSet.h"

#include <algorithm>
#include <utility>

#include "base/Containers.h"
#include "control/network/Response.h"
#include "control/ui/UIMeta.h"
#include "game/data/Table.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/logic/EventLogic.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace EventDataSet {
namespace {

constexpr int MaxListed = 10;

struct State {
  // The checksum last passed to checkEvent, or 0 to make a later nonzero one trigger a load.
  int64_t eventCheck = 0;
  Table<GameEvent, &GameEvent::id> eventMap;
  // Holds the events of eventMap grouped by type, so it must be rebuilt whenever eventMap changes.
  Groups<GameEvent, &GameEvent::type> eventTypeMap;
} state;

bool nowIsBetween(int64_t from, int64_t until) {
  return !TimeControl::nowIsBefore(from) && !TimeControl::nowIsAfter(until);
}

bool isInView(const Ref<GameEvent>& event) { return event && nowIsBetween(event->view_start_at, event->view_end_at); }

bool isShown(const Ref<GameEvent>& event, EventShowType place) {
  return event && (event->showType == place || event->showType == EventShowType::All);
}

// Takes the last match in list order and checks no time, so an event that has already ended can be
// returned.
Ref<GameEvent> lastWithContent(GameEventType type, int contentId) {
  const auto events =
      filtered(getEventListByType(type), [&](const auto& event) { return event->content_id == contentId; });
  return events.empty() ? nullptr : events.back();
}

// Follows the current event of a type to its table row through the lookup passed in. Without such
// an event the result is null.
template <class Row>
Ref<Row> currentRow(GameEventType type, Ref<Row> (*rowById)(int)) {
  const auto event = GetEventByType(type);
  return event ? rowById(event->content_id) : nullptr;
}

RefList<GameEvent> firstInView(EventShowType place) {
  // The content is tested besides the event, so a period mission also needs a player's mission
  // that can be viewed.
  auto events = filtered(GetEventList(), [&](const auto& event) {
    const auto content = GetPlayerEventContent(event);
    return isShown(event, place) && event->CanView() && content && content->CanView();
  });
  // Taking the minimum means resize can only shorten: 14 events become the first 10, while 3 stay
  // 3 and no null entries are appended.
  events.resize(std::min(countOf(events), MaxListed));
  return events;
}

}  // namespace

void InitModel(const Json& json) {
  loadTables(json.at("event"));
  resetProgress();
  // This also sets the checksum back to 0, so the next nonzero one loads the events again.
  state = {};
}

void checkEvent(int64_t newChecksum) {
  // The new checksum is stored before the answer arrives, so repeating it meanwhile sends no
  // second request. With 7 stored, another 7 does nothing and 9 starts a load.
  if (std::exchange(state.eventCheck, newChecksum) != newChecksum) loadEvent();
}

void loadEvent() { EventLogic::eventList(EventLoaded, forceReloadEventReady); }

void EventLoaded(const Response& res) {
  const auto events = rowsOf<GameEvent>(res.json["event"]);
  state.eventMap.clear();
  for (const auto& event : events) state.eventMap.put(event);
  // Grouping has to wait until eventMap is filled, and the message goes out last so that its
  // receivers find both indexes up to date.
  state.eventTypeMap.load(state.eventMap.list());
  MM::pub(MM::Key::EventUpdate);
}

void forceReloadEventReady() { state.eventCheck = 0; }

RefList<GameEvent> GetEventList() { return state.eventMap.list(); }

Ref<GameEvent> GetGameEvent(int eventId) { return state.eventMap.find(eventId); }

RefList<GameEvent> getEventListByType(GameEventType eventType) { return state.eventTypeMap.list(eventType); }

RefList<GameEvent> getEventListOrderByStart(GameEventType eventType) {
  auto events = getEventListByType(eventType);
  // Sorts a copy, latest start first; the order that GetEventByType relies on stays unchanged.
  sortByDescending(events, [](const auto& event) { return event->start_at; });
  return events;
}

// Picks the first event whose view has not ended. Its view may not have begun either, so callers
// that need it visible now must test the start too, as IsEventView does.
Ref<GameEvent> GetEventByType(GameEventType eventType) {
  return firstWhere(getEventListByType(eventType),
                    [](const auto& event) { return TimeControl::nowIsBefore(event->view_end_at); });
}

bool IsEventView(GameEventType eventType) { return isInView(GetEventByType(eventType)); }

// Uses the event's running time, not its view time. With a view from 100 to 200 and a run from 120
// to 180, the event is in view at 190 but no longer active.
bool IsEventActive(GameEventType eventType) {
  const auto event = GetEventByType(eventType);
  return event && nowIsBetween(event->start_at, event->end_at);
}

Ref<GameEvent> getHolidayEvent(int id) { return lastWithContent(GameEventType::HolidayEvent, id); }

Ref<GameEvent> getSeasonalEvent(int id) { return lastWithContent(GameEventType::SeasonalEvent, id); }

Ref<GameEvent> getDungeonEvent(int id) { return lastWithContent(GameEventType::DungeonEvent, id); }

Ref<EventSeasonalModel> getNowSeasonalModel() { return currentRow(GameEventType::SeasonalEvent, getSeasonalModel); }

Ref<EventDungeonModel> getNowDungeonModel() { return currentRow(GameEventType::DungeonEvent, getDungeonModel); }

Ref<EventHotTimeModel> getNowHotTimeModel() { return currentRow(GameEventType::HotTime, getHotTimeModel); }

Ref<EventShortModel> getNowShortModel() { return currentRow(GameEventType::ShortEvent, getShortModel); }

int getShortEventDays() {
  const auto event = GetEventByType(GameEventType::ShortEvent);
  return event ? TimeControl::gameDayNumber(event->start_at) : 0;
}

// The seasonal and dungeon passes have no event type of their own and follow the event they belong
// to. Other pass types give null, which IsSeasonPassActive turns into false.
Ref<GameEvent> GetSeasonPassEvent(PlayerPassSeason::SeasonPassType passId) {
  using enum PlayerPassSeason::SeasonPassType;
  switch (passId) {
    case SeasonPass:
      return GetEventByType(GameEventType::SeasonPass);
    case RaidPass:
      return GetEventByType(GameEventType::RaidPass);
    case SeasonalEventPass:
      return GetEventByType(GameEventType::SeasonalEvent);
    case DungeonEventPass:
      return GetEventByType(GameEventType::DungeonEvent);
    default:
      return nullptr;
  }
}

bool IsSeasonPassActive(PlayerPassSeason::SeasonPassType passId) { return isInView(GetSeasonPassEvent(passId)); }

// Matches the boost type through the event's content row and checks no time; GetEventBoostEvent
// adds that test.
Ref<GameEvent> GetEventBoostByType(EventBoostModel::BoostType boostType) {
  return firstWhere(getEventListByType(GameEventType::EventBoost), [&](const auto& event) {
    const auto boost = GetEventBoostModel(event->content_id);
    return boost && boost->boostType == boostType;
  });
}

Ref<GameEvent> GetEventBoostEvent(EventBoostModel::BoostType boostType) {
  const auto event = GetEventBoostByType(boostType);
  return event && event->isActive() ? event : nullptr;
}

bool IsEventBoostActive(EventBoostModel::BoostType boostType) { return bool(GetEventBoostEvent(boostType)); }

// For a period mission the content is the player's mission, for other types the event itself, so
// callers can ask CanView of both in the same way.
Ref<PlayerEventContent> GetPlayerEventContent(const Ref<GameEvent>& event) {
  if (event && event->type == GameEventType::PeriodMission)
    return PeriodMissionDataSet::GetPlayerMission(event->content_id);
  return event;
}

bool IsReddot(const Ref<GameEvent>& event) {
  return event && event->type == GameEventType::PeriodMission && PeriodMissionDataSet::IsReddot(event->content_id);
}

bool IsBannerEvent(const Ref<GameEvent>& event) { return isShown(event, EventShowType::BannerOnly); }

bool IsPageEvent(const Ref<GameEvent>& event) { return isShown(event, EventShowType::PageOnly); }

RefList<GameEvent> getBannerEvents() { return firstInView(EventShowType::BannerOnly); }

RefList<GameEvent> GetPageEvents() { return firstInView(EventShowType::PageOnly); }

// Gives the earliest moment at which a banner appears or disappears, or 0 when no change lies
// ahead. At time 100, a banner in view from 50 to 300 offers 300 and one from 150 to 400 offers
// 150, so the result is 150.
int64_t getEventViewRefreshTime() {
  std::vector<int64_t> changes;
  for (const auto& event : filtered(GetEventList(), IsBannerEvent)) {
    // Banners whose view is over are skipped, as their past end would otherwise be the smallest
    // value.
    if (TimeControl::getRemainTime(event->view_end_at) < 1) continue;
    changes.push_back(TimeControl::getRemainTime(event->view_start_at) > 0 ? event->view_start_at : event->view_end_at);
  }
  return changes.empty() ? 0 : std::ranges::min(changes);
}

}  // namespace EventDataSet
