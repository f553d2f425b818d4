/*
 * Holds the guild mission rows, the payout for each difficulty and a player's mission record; the
 * members keep their defaults until setdata runs.
 */
#pragma once

#include "game/data/Bean.h"
#include "game/data/mission/MissionModel.h"

struct GuildMissionDifficultyModel : Bean {
  int difficulty = 0;
  int torch = 0;
  int fame = 0;
  int guild_contribution = 0;
  int guild_coin = 0;

  void setdata(const Json& json) override;
};

struct GuildMissionModel : Bean {
  int id = 0;
  MissionModel::Objective objective = MissionModel::Objective::NONE;
  int objective_value = 0;
  int unlock_level = 0;
  int difficulty = 0;

  void setdata(const Json& json) override;
};

struct PlayerGuildMission : Bean {
  // The order of the names fixes their numbers. PlayerGuildMission::setdata casts the incoming
  // number straight to this enum, so a name put in the middle would change what existing data
  // means.
  NAMED_MEMBER_ENUM(Difficulty, NONE, Easy, Normal, Hard);
  static constexpr auto KEY = "player_guild_mission";

  int mission_id = 0;
  MissionModel::MissionState state = MissionModel::MissionState::Ready;
  Difficulty difficulty = Difficulty::NONE;  // travels as its number

  void setdata(const Json& json) override;
};
