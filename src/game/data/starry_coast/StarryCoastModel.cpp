/*
 * Fills the starry coast's table rows from JSON. Fields named like their key go through BEAN_FILL,
 * and enum fields with a name of their own are read one by one after requireMembers has named
 * their key.
 */
#include "game/data/starry_coast/StarryCoastModel.h"

void StarryCoastConstModel::setdata(const Json& json) {
  BEAN_FILL(json, relic_piece_count, default_hp, max_coast_shovel, coast_shovel_tick, init_coast_shovel, init_coast_gun,
            buy_coast_shovel_count, buy_coast_shovel_amount, buy_coast_shovel_cost);
}

void StarryCoastMapModel::setdata(const Json& json) {
  requireMembers(json, {"relic_type", "difficulty"});
  BEAN_FILL(json, id, unlock_map_id, map_type, tile_id, reward_count, obstacle_1_count, obstacle_2_count, relic_pool_id,
            relic_count, difficulty);
  // relicType differs from its key and needs this separate read, while difficulty, an enum too,
  // has its key's name and is filled above.
  read(json, "relic_type", relicType);
}

void StarryCoastTileModel::setdata(const Json& json) { BEAN_FILL(json, id, hp); }

void StarryCoastObstacleModel::setdata(const Json& json) { BEAN_FILL(json, id, max_hp); }

void StarryCoastRelicPoolModel::setdata(const Json& json) { BEAN_FILL(json, id, relic_id, weight); }

void StarryCoastRewardPoolModel::setdata(const Json& json) {
  requireMembers(json, {"reward_type"});
  BEAN_FILL(json, id, reward_value, weight);
  read(json, "reward_type", rewardType);
}

void StarryCoastResearchModel::setdata(const Json& json) {
  requireMembers(json, {"research_type"});
  BEAN_FILL(json, id, unlock_id, unlock_level);
  // The data set finds a research by this type, as CanSweepDifficulty does, so it must match the
  // table.
  read(json, "research_type", researchType);
}

void StarryCoastResearchLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, research_id, level, stat_value, level_up_cost);
}
