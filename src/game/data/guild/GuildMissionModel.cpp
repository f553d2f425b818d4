/*
 * Fills the guild mission rows and a player's mission record from JSON, most fields under the
 * member's own name.
 */
#include "game/data/guild/GuildMissionModel.h"

#include "base/Text.h"
#include "game/data_set/StarryCoastDataSet.h"

void GuildMissionDifficultyModel::setdata(const Json& json) {
  BEAN_FILL(json, difficulty, torch, fame, guild_contribution, guild_coin);
}

void GuildMissionModel::setdata(const Json& json) {
  BEAN_FILL(json, id, objective, objective_value, unlock_level, difficulty);
}

void PlayerGuildMission::setdata(const Json& json) {
  BEAN_FILL(json, mission_id, state);
  // Read as text and then parsed, so text that is not a whole number gives 0.
  difficulty = static_cast<Difficulty>(text::tryInt(json["difficulty"].text("")).value_or(0));
}
