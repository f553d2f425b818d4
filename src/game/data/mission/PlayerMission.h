#pragma once

#include "game/data/mission/MissionModel.h"

/// A mission that the player holds. Its table row is looked up when it is filled, and may be missing.
struct PlayerMission : Bean {
  MissionModel::MissionState state = MissionModel::MissionState::Ready;

  bool canClear() const { return state == MissionModel::MissionState::CanClear; }
};

/// A daily or weekly mission.
struct PlayerMissionLimit : PlayerMission {
  int mission_id = 0;
  MissionModel::MissionType missionType{};
  Ref<MissionModel> missionModel;

  void setdata(const Json& json) override;
};

struct PlayerMissionRepeat : PlayerMission {
  int mission_id = 0;
  int clear_count = 0;  // the next clear needs objective_value * (clear_count + 1)
  Ref<MissionModel> missionModel;

  void setdata(const Json& json) override;
};

struct PlayerAchievement : PlayerMission {
  int mission_id = 0;
  int current_idx = 0;

  void setdata(const Json& json) override;

  /// The chain's last step is done.
  bool isMaxIdx() const;
  MissionModel::MissionState getResultState() const;
};

struct PlayerMissionEvent : PlayerMission {
  int mission_id = 0;
  MissionModel::MissionType missionType{};
  int clear_count = 0;
  int content_id = 0;
  Ref<MissionEventModel> missionEventModel;

  void setdata(const Json& json) override;
};

struct PlayerMissionEventSeasonal : PlayerMissionEvent {
  void setdata(const Json& json) override;
};

struct PlayerMissionEventDungeon : PlayerMissionEvent {
  void setdata(const Json& json) override;
};

struct PlayerMissionEventShort : PlayerMission {
  static constexpr auto KEY = "player_mission_event_short";

  int content_id = 0;
  int day = 0;
  int idx = 0;

  void setdata(const Json& json) override;
};

struct PlayerMissionBingo : PlayerMission {
  int mission_id = 0;
  int content_id = 0;
  Ref<MissionBingoModel> missionBingoModel;

  void setdata(const Json& json) override;
};

struct PlayerMissionDapp : PlayerMission {
  int mission_id = 0;
  int category = 0;
  Ref<MissionDappModel> missionDappModel;

  void setdata(const Json& json) override;
};

/// The server's counters of one objective.
struct PlayerMissionCount : Bean {
  MissionModel::Objective objective{};
  /// False for an objective that this client does not know, which reads as Attendance and must not replace it.
  bool isKnownObjective = true;
  int64_t daily_count = 0;
  int64_t weekly_count = 0;
  int64_t total_count = 0;

  void setdata(const Json& json) override;
};

struct PlayerMissionEventShortCount : Bean {
  static constexpr auto KEY = "player_mission_event_short_count";

  int contents_id = 0;
  MissionModel::Objective objective{};
  int64_t count = 0;

  void setdata(const Json& json) override;
};

/// The next mission resets, and the player's place in the guide.
struct PlayerMissionManager : Bean {
  int64_t daily_refresh_at = 0;
  int64_t weekly_refresh_at = 0;
  int guide_id = 0;

  void setdata(const Json& json) override;

  Ref<GuideModel> getGuideModel() const;
  bool isCompleteGuide() const { return !getGuideModel(); }
  bool CanClearGuide() const;
};
