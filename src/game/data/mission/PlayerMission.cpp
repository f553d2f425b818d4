/*
 * Fills the player's missions, counters and guide place from JSON. Mission kinds with a table row
 * look it up by the ids just read, so the fill has to come before the lookup. A lookup that finds
 * nothing leaves the reference null, which the guide and achievement checks read as the end of
 * their chain.
 */
#include "game/data/mission/PlayerMission.h"

#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/MissionDataSet.h"

void PlayerMissionLimit::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, state);
  missionType = MissionModel::readType(json);
  missionModel = MissionDataSet::GetModel(mission_id);
}

void PlayerMissionRepeat::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, clear_count, state);
  missionModel = MissionDataSet::GetModel(mission_id);
}

void PlayerAchievement::setdata(const Json& json) { BEAN_FILL(json, mission_id, current_idx, state); }

// A current_idx with no row lies beyond the chain's last step.
bool PlayerAchievement::isMaxIdx() const { return !MissionDataSet::GetAchievementModel(mission_id, current_idx); }

MissionModel::MissionState PlayerAchievement::getResultState() const {
  // Once the chain is finished, the stored state no longer counts.
  return isMaxIdx() ? MissionModel::MissionState::Clear : state;
}

// Leaves missionEventModel unset, since seasonal and dungeon events keep their rows in different
// tables; the derived types look it up after this fill.
void PlayerMissionEvent::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, clear_count, content_id, state);
  missionType = MissionModel::readType(json);
}

void PlayerMissionEventSeasonal::setdata(const Json& json) {
  PlayerMissionEvent::setdata(json);
  missionEventModel = MissionDataSet::GetSeasonalEventModel(mission_id);
}

void PlayerMissionEventDungeon::setdata(const Json& json) {
  PlayerMissionEvent::setdata(json);
  missionEventModel = MissionDataSet::GetDungeonEventModel(mission_id);
}

void PlayerMissionEventShort::setdata(const Json& json) { BEAN_FILL(json, content_id, day, idx, state); }

void PlayerMissionBingo::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, content_id, state);
  missionBingoModel = MissionDataSet::GetBingoModel(content_id, mission_id);
}

void PlayerMissionDapp::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, category, state);
  missionDappModel = DappMissionDataSet::GetDappMissionModel(mission_id, category);
}

void PlayerMissionCount::setdata(const Json& json) {
  BEAN_FILL(json, daily_count, weekly_count, total_count);
  objective = MissionModel::readObjective(json);
  // readObjective hides an unknown name behind a fallback, so the text is parsed again to tell a
  // real Attendance from a substituted one.
  isKnownObjective = parseEnum<MissionModel::Objective>(json["objective"].text(""), true).has_value();
}

void PlayerMissionEventShortCount::setdata(const Json& json) { BEAN_FILL(json, contents_id, objective, count); }

void PlayerMissionManager::setdata(const Json& json) { BEAN_FILL(json, daily_refresh_at, weekly_refresh_at, guide_id); }

Ref<GuideModel> PlayerMissionManager::getGuideModel() const { return MissionDataSet::GetGuideModel(guide_id); }

bool PlayerMissionManager::CanClearGuide() const {
  const auto step = getGuideModel();
  // The null test comes first, as a finished guide has no step to read. With an objective_value of
  // 10, a total count of exactly 10 is enough.
  return step && MissionDataSet::getMissionTotalCount(step->objective) >= step->objective_value;
}
