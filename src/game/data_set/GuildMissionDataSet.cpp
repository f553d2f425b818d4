/*
 * Holds the mission models, the player's missions and the rewards of a claim in one state.
 * InitModel empties it and loads the models; SetPlayerMission then merges progress, which
 * GetPlayerMission and IsExistCanClear read.
 */
#include "game/data_set/GuildMissionDataSet.h"

#include <algorithm>
#include <utility>

#include "game/data/Table.h"
#include "game/data/mission/MissionModel.h"
#include "game/data_set/MissionDataSet.h"
#include "game/reward/ResultItem.h"

namespace GuildMissionDataSet {
namespace {

struct State {
  Table<GuildMissionModel, &GuildMissionModel::id> models;
  Table<GuildMissionDifficultyModel, &GuildMissionDifficultyModel::difficulty> difficulties;
  // Keyed by difficulty, so a new mission takes the place of the old one of the same difficulty.
  Table<PlayerGuildMission, &PlayerGuildMission::difficulty> player;
  RefList<ResultItem> rewards;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json set = json["guild_mission_model_set"];
  // Clears the player's missions and rewards too, without testing for a missing set, so
  // SetPlayerMission has to come after this.
  state = {};
  state.models.load(set["model"]);
  state.difficulties.load(set["difficulty"]);
}

Ref<GuildMissionModel> GetModel(int id) { return state.models.find(id); }

Ref<GuildMissionDifficultyModel> GetDifficultyModel(int difficulty) { return state.difficulties.find(difficulty); }

Ref<GuildMissionDifficultyModel> GetDifficultyModel(PlayerGuildMission::Difficulty difficulty) {
  return GetDifficultyModel(static_cast<int>(difficulty));
}

std::string GetMissionDescLocale(int missionId) {
  const auto model = GetModel(missionId);
  // An id without a model gives empty text.
  return model ? MissionDataSet::GetObjectiveDesc(model->objective, model->objective_value) : "";
}

Ref<PlayerGuildMission> GetPlayerMission(PlayerGuildMission::Difficulty difficulty) {
  return state.player.find(difficulty);
}

void SetPlayerMission(const Json& json) { state.player.merge(json); }

// False while no missions have been merged.
bool IsExistCanClear() {
  return std::ranges::any_of(
      state.player.list(), [](const auto& mission) { return mission->state == MissionModel::MissionState::CanClear; });
}

void setGuildMissionRewardList(RefList<ResultItem> rewards) { state.rewards = std::move(rewards); }

RefList<ResultItem> getGuildMissionRewardList() { return state.rewards; }

}  // namespace GuildMissionDataSet
