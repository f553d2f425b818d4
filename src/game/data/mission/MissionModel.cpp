/*
 * Turns table rows into the mission records. Members named like their JSON key go through
 * BEAN_FILL; those spelled differently are read one by one with the key written out. Objective and
 * mission type arrive as enumerator names, and the other record types borrow MissionModel's static
 * readers for them, so a name is understood alike everywhere.
 */
#include "game/data/mission/MissionModel.h"

#include "util/ZUtil.h"

// The setdata methods here pass no fallback, so an objective name that is not in the enumeration
// turns into Attendance and not NONE.
MissionModel::Objective MissionModel::readObjective(const Json& row, Objective fallback) {
  return ZUtil::stringToEnum(row["objective"].text(""), fallback);
}

MissionModel::MissionType MissionModel::readType(const Json& row) {
  return ZUtil::stringToEnum(row["mission_type"].text(""), MissionType::Daily);
}

void MissionModel::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, objective_value, reward_id, reward_value);
  missionType = readType(json);
  objective = readObjective(json);
  read(json, "reward_type", rewardType);
}

void AchievementModel::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, idx, objective_value, reward_id, reward_value, tag_id);
  objective = MissionModel::readObjective(json);
  read(json, "reward_type", rewardType);
}

void GuideModel::setdata(const Json& json) {
  BEAN_FILL(json, id, objective_value, reward_id, indicator_id);
  objective = MissionModel::readObjective(json);
  read(json, "reward_type", rewardType);
  read(json, "reward_value", rewardValue);
}

void MissionEventModel::setdata(const Json& json) {
  BEAN_FILL(json, id, mission_id, objective_value, reward_id, reward_value);
  missionType = MissionModel::readType(json);
  objective = MissionModel::readObjective(json);
  read(json, "reward_type", rewardType);
}

// reward_type can stay in the BEAN_FILL list because this record spells the member like the key.
void MissionEventShortModel::setdata(const Json& json) {
  BEAN_FILL(json, id, day, idx, objective_value, reward_score, reward_type, reward_id, reward_value, order);
  objective = MissionModel::readObjective(json);
}

// The row has no objective to read, just the value to compare with.
void MissionEventMiniGameModel::setdata(const Json& json) {
  BEAN_FILL(json, id, slot_id, objective_value, reward_id);
  read(json, "reward_type", rewardType);
  read(json, "reward_amount", rewardAmount);
}

// The row carries no reward.
void MissionBingoModel::setdata(const Json& json) {
  BEAN_FILL(json, id, mission_id, objective_type, objective_value);
  objective = MissionModel::readObjective(json);
}

void MissionDappModel::setdata(const Json& json) {
  BEAN_FILL(json, id, objective_value, reward_type, reward_id, reward_value, category);
  objective = MissionModel::readObjective(json);
}
