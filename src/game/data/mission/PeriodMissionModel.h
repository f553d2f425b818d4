#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/MissionModel.h"

/// A week of daily tasks, whose score earns further rewards.
struct PeriodMissionModel : Bean {
  int id = 0;
  int end_day = 0;
  int period_day = 0;
  std::string title_locale_key;
  std::string desc_locale_key;
  std::string icon_file_name;
  int64_t end_at = 0;

  void setdata(const Json& json) override;
};

struct PeriodMissionDetailModel : RewardRow {
  int period_mission_id = 0;
  int day = 0;
  int id = 0;
  MissionModel::Objective objective = MissionModel::Objective::NONE;
  int objective_value = 0;
  int reward_score = 0;

  void setdata(const Json& json) override;
};

struct PeriodMissionScoreModel : RewardRow {
  int period_mission_id = 0;
  int id = 0;  // the step, from 1
  int score = 0;

  void setdata(const Json& json) override;
};

struct PlayerPeriodMission : PlayerEventContent {
  static constexpr auto KEY = "player_period_mission";

  int period_mission_id = 0;
  int score = 0;
  int get_score_id = 0;  // the last step claimed

  void setdata(const Json& json) override;
  /// From 1, in whole days since the player's own start; the turn of the game day plays no part.
  int GetCurrentDay() const;
};

struct PlayerPeriodMissionDetail : Bean {
  static constexpr auto KEY = "player_period_mission_detail";

  int period_mission_id = 0;
  int day = 0;
  int detail_id = 0;
  MissionModel::MissionState state = MissionModel::MissionState::Ready;

  void setdata(const Json& json) override;
};

struct PlayerPeriodMissionCount : Bean {
  static constexpr auto KEY = "player_period_mission_count";

  int period_mission_id = 0;
  MissionModel::Objective objective = MissionModel::Objective::NONE;
  int64_t count = 0;

  void setdata(const Json& json) override;
};
