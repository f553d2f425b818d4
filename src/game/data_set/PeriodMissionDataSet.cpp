/*
 * Holds the period missions with their daily tasks and score steps, the player's progress in them,
 * and a cached red dot for each mission. `InitModel` empties everything and loads the tables,
 * after which the setters merge the player's rows. The dots are worked out from tables and
 * progress together, and `IsReddot` only reads the stored result. A change that arrives through
 * `SetPlayerMission` or as a single task therefore shows after the next `UpdateReddot`.
 */
#include "game/data_set/PeriodMissionDataSet.h"

#include <algorithm>

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "game/data/Table.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "util/Locale.h"

namespace PeriodMissionDataSet {
namespace {

struct State {
  Table<PeriodMissionModel, &PeriodMissionModel::id> models;
  Table<PeriodMissionDetailModel, &PeriodMissionDetailModel::period_mission_id, &PeriodMissionDetailModel::day,
        &PeriodMissionDetailModel::id>
      tasks;
  Table<PeriodMissionScoreModel, &PeriodMissionScoreModel::period_mission_id, &PeriodMissionScoreModel::id> scoreSteps;
  // Derived while the tasks load: the sum of `reward_score` over the tasks of a mission, by
  // mission id.
  OrderedMap<int, int> totalScores;
  Table<PlayerPeriodMission, &PlayerPeriodMission::period_mission_id> player;
  Table<PlayerPeriodMissionDetail, &PlayerPeriodMissionDetail::period_mission_id, &PlayerPeriodMissionDetail::day,
        &PlayerPeriodMissionDetail::detail_id>
      playerTasks;
  // Counts are kept by mission and objective, with no day or task in the key.
  Table<PlayerPeriodMissionCount, &PlayerPeriodMissionCount::period_mission_id, &PlayerPeriodMissionCount::objective>
      counts;
  OrderedMap<int, bool> reddots;
} state;

bool hasTaskToClaim(const PlayerPeriodMission& mission) {
  return std::ranges::any_of(GetPlayerDetailList(mission.period_mission_id), [&](const auto& task) {
    // Tasks of earlier days still count, those of later days do not. On day 3 a claimable task of
    // day 1 or 3 lights the dot, while one of day 4 has to wait.
    return task->day <= mission.GetCurrentDay() && task->state == MissionModel::MissionState::CanClear;
  });
}

bool hasStepToClaim(const PlayerPeriodMission& mission) {
  // `get_score_id` is the last step claimed, so steps must be numbered without gaps. After step 2,
  // step 3 is looked up, and if it asks for 60, a score of 60 is enough. Past the last step there
  // is no row, and so nothing to claim.
  const auto step = GetScoreModel(mission.period_mission_id, mission.get_score_id + 1);
  return step && mission.score >= step->score;
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("period_mission");
  // The totals below are added up, so without this reset a second load would count every task
  // twice.
  state = {};
  state.models.load(set["model"]);
  state.scoreSteps.load(set["model_score"]);
  // The tasks are put one by one instead of loaded whole, so that the same pass can sum their
  // scores: tasks worth 10, 10 and 20 give a total of 40.
  for (const auto& task : rowsOf<PeriodMissionDetailModel>(set["model_detail"])) {
    state.tasks.put(task);
    state.totalScores[task->period_mission_id] += task->reward_score;
  }
}

Ref<PeriodMissionModel> GetModel(int id) { return state.models.find(id); }

RefList<PeriodMissionDetailModel> GetDetailModelList(int id, int day) { return state.tasks.list(id, day); }

Ref<PeriodMissionScoreModel> GetScoreModel(int id, int scoreId) { return state.scoreSteps.find(id, scoreId); }

RefList<PeriodMissionScoreModel> GetScoreModelList(int id) { return state.scoreSteps.list(id); }

int GetTotalScore(int id) { return valueOr(state.totalScores, id); }

// An id without a row gives an empty title.
std::string GetTitle(int id) {
  const auto model = GetModel(id);
  return model ? Locale::get(model->title_locale_key) : "";
}

std::string GetDesc(int id) {
  const auto model = GetModel(id);
  return model ? Locale::get(model->desc_locale_key) : "";
}

engine::Sprite GetIcon(int id) {
  const auto model = GetModel(id);
  return model ? ResourceManager::getSpriteFromAtlas("", model->icon_file_name) : engine::Sprite();
}

void SetPlayerMission(const Json& json) { state.player.merge(json); }

void SetPlayerCount(const Json& json) { state.counts.merge(json); }

void SetPlayerDetail(const Json& json) {
  state.playerTasks.merge(json);
  // The update walks the missions already held, so the player's missions should be merged before
  // the list of tasks. A single row leaves the dots as they were.
  if (json.isArray()) UpdateReddot();
}

Ref<PlayerPeriodMission> GetPlayerMission(int id) { return state.player.find(id); }

Ref<PlayerPeriodMissionCount> GetPlayerCount(int id, MissionModel::Objective objective) {
  return state.counts.find(id, objective);
}

Ref<PlayerPeriodMissionDetail> GetPlayerDetail(int id, int day, int detailId) {
  return state.playerTasks.find(id, day, detailId);
}

RefList<PlayerPeriodMissionDetail> GetPlayerDetailList(int id) { return state.playerTasks.list(id); }

RefList<PlayerPeriodMissionDetail> GetPlayerDetailList(int id, int day) { return state.playerTasks.list(id, day); }

bool IsReddot(int id) { return valueOr(state.reddots, id); }

// Covers the missions that the player has a row for, not every mission in the tables.
void UpdateReddot() {
  for (const auto& mission : state.player.list()) UpdateReddot(mission->period_mission_id);
}

void UpdateReddot(int id) {
  const auto mission = GetPlayerMission(id);
  // A mission without a player row is stored as false, which also clears a dot set earlier.
  state.reddots[id] = mission && (hasTaskToClaim(*mission) || hasStepToClaim(*mission));
}

}  // namespace PeriodMissionDataSet
