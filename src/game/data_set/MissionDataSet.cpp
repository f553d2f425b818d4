/*
 * Keeps the mission tables beside the player's counters and progress, and derives red dots and
 * toasts from them. InitModel wipes all of this, so it has to run before the player's setters.
 * SetCanClearViewList handles a reply with fresh progress: it stores the counters, then the
 * claimable rows, raises dots, queues toasts and publishes the change. The dots are kept, not
 * computed on reading, and apart from InitModel only CheckExistCanClear can lower one.
 */
#include "game/data_set/MissionDataSet.h"

#include <array>
#include <unordered_set>

#include "control/network/Response.h"
#include "game/data/Table.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/logic/MissionLogic.h"
#include "game/screens/Screens.h"
#include "util/MM.h"

namespace MissionDataSet {
namespace {

using MissionType = MissionModel::MissionType;

/// Announces each claimable mission once.
template <class Row>
struct Toasts {
  // Rows waiting for the next PlayMissionToast.
  RefList<Row> queue;
  // Ids that are not to be queued again. It outlives the queue, so a toast that was shown does not
  // come back with the next reply.
  std::unordered_set<int> announced;

  void offer(const RefList<Row>& rows) {
    for (const auto& row : rows) {
      // The order of the two tests matters: insert runs only for a claimable row, so one that is
      // still in progress is not marked too early. If mission 7 arrives as claimable in two
      // replies, the second insert reports false and it is queued once.
      if (row->canClear() && announced.insert(row->mission_id).second) queue.push_back(row);
    }
  }

  // Marks without queueing, so these rows stay silent when `offer` sees them later.
  void markAnnounced(const RefList<Row>& rows) {
    for (const auto& row : rows) {
      if (row->canClear()) announced.insert(row->mission_id);
    }
  }

  // Empties the queue but keeps `announced`.
  RefList<Row> take() { return std::exchange(queue, {}); }
};

// Whether something can be claimed, by kind. Partial replies can only turn these on; see
// applyClaimableRows.
struct RedDots {
  bool daily = false;
  bool weekly = false;
  bool repeat = false;
  bool achievement = false;
  bool seasonalEvent = false;
  bool dungeonEvent = false;
  bool bingo = false;
  bool shortEvent = false;
};

template <class Row>
using ByMissionId = Table<Row, &Row::mission_id>;

struct State {
  ByMissionId<MissionModel> models;
  Table<GuideModel, &GuideModel::id> guideSteps;
  // The guide step to use for a taught objective, picked from guideSteps while InitModel loads.
  OrderedMap<Objective, int> taughtGuideSteps;
  Table<AchievementModel, &AchievementModel::mission_id, &AchievementModel::idx> achievementSteps;
  Table<MissionEventModel, &MissionEventModel::id, &MissionEventModel::mission_id> eventModels;
  Table<MissionEventMiniGameModel, &MissionEventMiniGameModel::id, &MissionEventMiniGameModel::slot_id> miniGameModels;
  Table<MissionBingoModel, &MissionBingoModel::id, &MissionBingoModel::mission_id> bingoModels;
  Table<MissionEventShortModel, &MissionEventShortModel::id, &MissionEventShortModel::day, &MissionEventShortModel::idx>
      shortModels;

  // One counter per objective, shared by the missions that count the same thing.
  Table<PlayerMissionCount, &PlayerMissionCount::objective> counters;
  ByMissionId<PlayerMissionLimit> limits;
  ByMissionId<PlayerMissionRepeat> repeats;
  ByMissionId<PlayerAchievement> achievements;
  ByMissionId<PlayerMissionEventSeasonal> seasonalEvents;
  ByMissionId<PlayerMissionEventDungeon> dungeonEvents;
  ByMissionId<PlayerMissionBingo> bingos;
  Table<PlayerMissionEventShort, &PlayerMissionEventShort::content_id, &PlayerMissionEventShort::day,
        &PlayerMissionEventShort::idx>
      shortEvents;
  // Short events count apart from the counters above, by event and objective.
  Table<PlayerMissionEventShortCount, &PlayerMissionEventShortCount::contents_id,
        &PlayerMissionEventShortCount::objective>
      shortCounters;
  Ref<PlayerMissionManager> manager;
  RefList<ResultItem> rewardList;

  RedDots dots;
  Toasts<PlayerMissionLimit> limitToasts;
  Toasts<PlayerMissionRepeat> repeatToasts;
  Toasts<PlayerAchievement> achievementToasts;
} state;

bool anyCanClear(const auto& rows) {
  return std::ranges::any_of(rows, [](const auto& row) { return row->canClear(); });
}

template <class Row>
RefList<Row> ofType(const RefList<Row>& rows, MissionType type) {
  return filtered(rows, [&](const auto& row) { return row->missionType == type; });
}

/// Stores the rows of `array` and returns them.
template <class Row, auto... Fields>
RefList<Row> store(Table<Row, Fields...>& table, const Json& array) {
  // The parsed rows are returned as well, so that the caller can test just what this reply brought
  // instead of the whole table.
  const auto rows = rowsOf<Row>(array);
  for (const auto& row : rows) table.put(row);
  return rows;
}

void applyCounters(const Json& counters) {
  if (!counters) return;
  // Asked before the counters are stored, because afterwards the answer could already reflect the
  // new counts. ProcessGuide gets this earlier answer.
  const bool couldClearGuide = state.manager && state.manager->CanClearGuide();
  SetPlayerMissionCount(counters);
  MissionLogic::ProcessGuide(couldClearGuide);
}

// Stores what a reply lists as claimable. The dots are combined with |= because the block is only
// a partial view: a reply with weekly rows alone says nothing about daily ones, so a daily dot
// that is on must stay on. Toasts exist for limits, repeats and achievements; the event kinds only
// raise their dots.
void applyClaimableRows(const Json& block) {
  const auto limits = store(state.limits, block["can_clear_limit_list"]);
  // Daily and weekly missions share one table and one toast queue, and are split by type only for
  // the dots.
  state.dots.daily |= anyCanClear(ofType(limits, MissionType::Daily));
  state.dots.weekly |= anyCanClear(ofType(limits, MissionType::Weekly));
  state.limitToasts.offer(limits);

  const auto repeats = store(state.repeats, block["can_clear_repeat_list"]);
  state.dots.repeat |= anyCanClear(repeats);
  state.repeatToasts.offer(repeats);

  const auto achievements = store(state.achievements, block["can_clear_achievement_list"]);
  state.dots.achievement |= anyCanClear(achievements);
  state.achievementToasts.offer(achievements);

  state.dots.seasonalEvent |= anyCanClear(store(state.seasonalEvents, block["can_clear_event_seasonal_list"]));
  state.dots.dungeonEvent |= anyCanClear(store(state.dungeonEvents, block["can_clear_event_dungeon_list"]));
  state.dots.bingo |= anyCanClear(store(state.bingos, block["can_clear_bingo_list"]));
  state.dots.shortEvent |= anyCanClear(store(state.shortEvents, block["can_clear_event_short_list"]));
  // Period and guild missions are kept by their own data sets; no dot is set for them here.
  PeriodMissionDataSet::SetPlayerDetail(block["can_clear_period_detail_list"]);
  GuildMissionDataSet::SetPlayerMission(block["can_clear_guild_mission_list"]);
}

}  // namespace

void InitModel(const Json& json) {
  const Json& tables = json.at("mission_model_set");
  // Also drops the player's progress, the dots and the record of announced toasts.
  state = {};
  state.models.load(tables.at("model"));
  state.guideSteps.load(tables.at("guide_model"));
  for (const auto& step : state.guideSteps.list()) {
    // The first gacha step is the one taught; of the other taught goals the last step holds.
    if (step->objective == Objective::GachaCount) {
      // try_emplace leaves an existing entry alone: with gacha steps 3 and 9 in list order, 3
      // stays.
      state.taughtGuideSteps.try_emplace(step->objective, step->id);
    } else if (contains(
                   std::array{Objective::EquipmentEquipCount, Objective::FlyIslandEarthClear, Objective::MarwenAlchemy},
                   step->objective)) {
      // insert_or_assign overwrites: with steps 4 and 12 for one objective in list order, 12
      // stays.
      state.taughtGuideSteps.insert_or_assign(step->objective, step->id);
    }
  }
  state.achievementSteps.load(tables.at("achievement_model"));
  state.eventModels.load(tables.at("event_model"));
  state.miniGameModels.load(tables.at("event_minigame_model"));
  state.bingoModels.load(tables.at("bingo_model"));
  state.shortModels.load(tables.at("event_short_model"));
}

void SetPlayerMissionCount(const Json& json) {
  // A single counter is wrapped in an array, so one object and a list take the same path.
  for (const auto& counter : rowsOf<PlayerMissionCount>(json.isObject() ? Json::array({json}) : json)) {
    // A counter whose objective is not known is skipped and so never becomes a key in the table.
    if (counter->isKnownObjective) state.counters.put(counter);
  }
}

void SetPlayerMissionLimit(const Json& json) { state.limits.merge(json); }
void SetPlayerMissionRepeat(const Json& json) { state.repeats.merge(json); }
void SetPlayerAchievement(const Json& json) { state.achievements.merge(json); }
void SetPlayerMissionSeasonalEvent(const Json& json) { state.seasonalEvents.merge(json); }
void SetPlayerMissionDungeonEvent(const Json& json) { state.dungeonEvents.merge(json); }
void SetPlayerMissionBingo(const Json& json) { state.bingos.merge(json); }
void SetMissionEventShort(const Json& json) { state.shortEvents.merge(json); }
void SetMissionEventShortCount(const Json& json) { state.shortCounters.merge(json); }
void SetPlayerMissionManager(const Json& json) { replaceFrom(state.manager, json); }

Ref<PlayerMissionManager> playerMissionManager() { return state.manager; }

// Stores the page only. The dots are not recomputed here, so they show the new rows only after
// CheckExistCanClear.
void SetMissionPage(const Json& reply) {
  SetPlayerMissionManager(reply["mission_manager"]);
  SetPlayerMissionCount(reply["mission_count_list"]);
  SetPlayerMissionLimit(reply["mission_limit_list"]);
  SetPlayerMissionRepeat(reply["mission_repeat_list"]);
  SetPlayerAchievement(reply["mission_achievement_list"]);
}

// Takes the decision as a flag, so a caller can pass it on unchecked. The seasonal dot keeps its
// value until CheckExistCanClear.
void DeletePlayerMissionSeasonalEvent(bool isDelete) {
  if (isDelete) state.seasonalEvents.clear();
}

void DeletePlayerMissionDungeonEvent(bool isDelete) {
  if (isDelete) state.dungeonEvents.clear();
}

void SetRewardList(RefList<ResultItem> items) { state.rewardList = std::move(items); }

const RefList<ResultItem>& RewardList() { return state.rewardList; }

Ref<MissionModel> GetModel(int missionId) { return state.models.find(missionId); }
RefList<MissionModel> GetModelList(MissionType missionType) { return ofType(state.models.list(), missionType); }
Ref<GuideModel> GetGuideModel(int guideId) { return state.guideSteps.find(guideId); }

// Only the four objectives picked out in InitModel can have an entry.
int GetGuideModelIdx(Objective objective) { return valueOr(state.taughtGuideSteps, objective); }

Ref<MissionEventModel> GetEventModel(int id, int missionId) { return state.eventModels.find(id, missionId); }

// The running event's mission_id selects the group of event missions, and `missionId` the mission
// within it. Without a running event there is no group to look in, so the result is null.
Ref<MissionEventModel> GetSeasonalEventModel(int missionId) {
  const auto event = EventDataSet::getNowSeasonalModel();
  return event ? GetEventModel(event->mission_id, missionId) : nullptr;
}

Ref<MissionEventModel> GetDungeonEventModel(int missionId) {
  const auto event = EventDataSet::getNowDungeonModel();
  return event ? GetEventModel(event->mission_id, missionId) : nullptr;
}

RefList<MissionEventModel> GetEventModelList(int id) { return state.eventModels.list(id); }
RefList<MissionEventShortModel> GetEventShortModelList(int id, int day) { return state.shortModels.list(id, day); }
RefList<MissionEventMiniGameModel> GetMiniGameModelList(int id) { return state.miniGameModels.list(id); }
Ref<MissionEventMiniGameModel> GetMiniGameModel(int id, int slotId) { return state.miniGameModels.find(id, slotId); }

// Takes the slot whose id is the number of slots less one, which relies on ids that run from 0
// without gaps: 8 slots lead to slot 7.
Ref<MissionEventMiniGameModel> GetMiniGameNoneRepeatLastModel(int id) {
  return GetMiniGameModel(id, countOf(GetMiniGameModelList(id)) - 1);
}

RefList<MissionBingoModel> GetBingoModelList(int id) { return state.bingoModels.list(id); }
Ref<MissionBingoModel> GetBingoModel(int id, int missionId) { return state.bingoModels.find(id, missionId); }
Ref<AchievementModel> GetAchievementModel(int missionId, int idx) {
  return state.achievementSteps.find(missionId, idx);
}

// Takes the last step in table order and does not compare idx. A mission without steps gives null.
Ref<AchievementModel> GetLastAchievementModel(int missionId) {
  const auto steps = state.achievementSteps.list(missionId);
  return steps.empty() ? nullptr : steps.back();
}

// Searches all missions, and the first step in table order wins if several share a tag.
Ref<AchievementModel> GetAchievementModelByTag(int tagId) {
  return firstWhere(state.achievementSteps.list(), [&](const auto& step) { return step->tag_id == tagId; });
}

// Gives one step for each mission, namely the one the player is on. With steps 1 to 5, a
// current_idx of 3 gives step 3, and no progress record gives step 1.
RefList<AchievementModel> GetPlayerAchievementModelList() {
  RefList<AchievementModel> current;
  for (const auto& step : state.achievementSteps.list()) {
    const int missionId = step->mission_id;
    // Compares with the last added mission only, so it relies on the table listing the steps of
    // one mission next to each other.
    if (!current.empty() && current.back()->mission_id == missionId) continue;
    const auto progress = GetPlayerAchievement(missionId);
    const auto reached = GetAchievementModel(missionId, progress ? progress->current_idx : 1);
    // A current_idx past the end, such as 6 of 5 steps, falls back to the last step. The step in
    // hand shows that the mission has at least one, so the entry is not null and the check above
    // can read it.
    current.push_back(reached ? reached : GetLastAchievementModel(missionId));
  }
  return current;
}

Ref<PlayerMissionLimit> GetLimit(int missionId) { return state.limits.find(missionId); }
Ref<PlayerMissionRepeat> GetRepeat(int missionId) { return state.repeats.find(missionId); }
Ref<PlayerAchievement> GetPlayerAchievement(int missionId) { return state.achievements.find(missionId); }
Ref<PlayerMissionEventSeasonal> GetSeasonalEvent(int missionId) { return state.seasonalEvents.find(missionId); }
Ref<PlayerMissionEventDungeon> GetDungeonEvent(int missionId) { return state.dungeonEvents.find(missionId); }
Ref<PlayerMissionBingo> GetPlayerMissionBingo(int missionId) { return state.bingos.find(missionId); }
Ref<PlayerMissionCount> GetMissionCount(Objective objective) { return state.counters.find(objective); }

Ref<PlayerMissionEventShort> GetPlayerMissionEventShort(int id, int day, int idx) {
  return state.shortEvents.find(id, day, idx);
}

Ref<PlayerMissionEventShortCount> GetPlayerMissionEventShortCount(int id, Objective objective) {
  return state.shortCounters.find(id, objective);
}

// A missing counter reads as 0, so callers need no null check.
int64_t GetMissionDailyCount(Objective objective) {
  const auto counter = GetMissionCount(objective);
  return counter ? counter->daily_count : 0;
}

int64_t getMissionTotalCount(Objective objective) {
  const auto counter = GetMissionCount(objective);
  return counter ? counter->total_count : 0;
}

RefList<PlayerMissionLimit> GetDailyLimitList() { return ofType(state.limits.list(), MissionType::Daily); }
RefList<PlayerMissionLimit> GetWeeklyLimitList() { return ofType(state.limits.list(), MissionType::Weekly); }
RefList<PlayerMissionRepeat> GetRepeatList() { return state.repeats.list(); }
// The IsExist functions go through the stored rows on each call, while the CanClear functions
// further down return the kept dots, so the two can differ until CheckExistCanClear has run.
bool IsExistDailyCanClear() { return anyCanClear(GetDailyLimitList()); }
bool IsExistWeeklyCanClear() { return anyCanClear(GetWeeklyLimitList()); }
bool IsExistRepeatCanClear() { return anyCanClear(GetRepeatList()); }
bool IsExistAchievementCanClear() { return anyCanClear(state.achievements.list()); }

void SetCanClearViewList(const Response& res, bool isPlayToast) {
  const Json block = res.json["player_mission_list"];
  // Without the block nothing is published, and toasts that were queued earlier are not played
  // either.
  if (!block) return;
  // The counters go in before the rows are tested and the keys published, so whoever reads a count
  // from then on gets the new one.
  applyCounters(block["update_count_list"]);
  applyClaimableRows(block);
  for (const auto key : {MM::Key::MissionUpdateRedDot, MM::Key::GuildMissionUpdate, MM::Key::EventMissionUpdate})
    MM::pub(key);
  // When toasts are not wanted now, the queued rows wait for a later PlayMissionToast.
  if (isPlayToast) PlayMissionToast();
}

// Recomputes every dot from the stored rows instead of adding to the old values, which is how a
// dot goes out after the last claim.
void CheckExistCanClear() {
  // Rows of other short events may still be stored, so only those of the running one count; with
  // none running the dot is off.
  const auto shortEvent = EventDataSet::getNowShortModel();
  state.dots = {.daily = IsExistDailyCanClear(),
                .weekly = IsExistWeeklyCanClear(),
                .repeat = IsExistRepeatCanClear(),
                .achievement = IsExistAchievementCanClear(),
                .seasonalEvent = anyCanClear(state.seasonalEvents.list()),
                .dungeonEvent = anyCanClear(state.dungeonEvents.list()),
                .bingo = anyCanClear(state.bingos.list()),
                .shortEvent = shortEvent && anyCanClear(state.shortEvents.list(shortEvent->id))};
  MM::pub(MM::Key::MissionUpdateRedDot);
}

bool CanClearDaily() { return state.dots.daily; }
bool CanClearWeekly() { return state.dots.weekly; }
bool CanClearRepeat() { return state.dots.repeat; }
bool CanClearAchievement() { return state.dots.achievement; }
bool CanClearSeasonalEvent() { return state.dots.seasonalEvent; }
bool CanClearDungeonEvent() { return state.dots.dungeonEvent; }
bool CanClearBingo() { return state.dots.bingo; }
bool CanClearShortEvent() { return state.dots.shortEvent; }
// Leaves out the event, dungeon, bingo and short event dots, which have to be asked for
// separately.
bool CanClearTotal() { return CanClearDaily() || CanClearWeekly() || CanClearRepeat() || CanClearAchievement(); }

void PlayMissionToast() {
  // Taken once and then split by type. Taking it again for the weekly list would find the queue
  // already empty.
  const auto limits = state.limitToasts.take();
  UIManager::PlayMissionToast(ofType(limits, MissionType::Daily), ofType(limits, MissionType::Weekly),
                              state.repeatToasts.take());
  UIManager::PlayAchievementToast(state.achievementToasts.take());
}

// Silences what is claimable at this moment. A mission that becomes claimable later is not marked,
// so it still gets its toast.
void CheckAlreadyToast() {
  state.limitToasts.markAnnounced(state.limits.list());
  state.repeatToasts.markAnnounced(state.repeats.list());
  state.achievementToasts.markAnnounced(state.achievements.list());
}

// Lets the mission be announced again: the next `offer` that finds it claimable queues it. A row
// that is already queued stays there.
void RemoveAlreadyToastLimit(int missionId) { state.limitToasts.announced.erase(missionId); }
void RemoveAlreadyToastRepeat(int missionId) { state.repeatToasts.announced.erase(missionId); }
void RemoveAlreadyToastAchievement(int missionId) { state.achievementToasts.announced.erase(missionId); }

}  // namespace MissionDataSet
