/*
 * Fills the player's side of the starry coast from JSON and applies the rules that need the data
 * tables. The recharge and the sweep check read their limits from StarryCoastDataSet at each call,
 * while an open map looks up its table row once, during the fill. The board records share the
 * position fill of StarryCoastCell.
 */
#include "game/data/starry_coast/PlayerStarryCoast.h"

#include "base/Containers.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data_set/StarryCoastDataSet.h"

void PlayerStarryCoast::setdata(const Json& json) {
  BEAN_FILL(json, coast_coin, coast_shovel, coast_gun, last_coast_shovel_at, buy_coast_shovel_count, daily_refresh_at);
  requireMembers(json, {"clear_map_list"});
  read(json, "clear_map_list", clearMapList);
}

void PlayerStarryCoast::UpdateCoastShovel() {
  const auto rules = StarryCoastDataSet::GetConst();
  // At the cap neither the count nor the timestamp moves.
  if (coast_shovel >= rules->max_coast_shovel) return;
  ++coast_shovel;
  // Moves on by one tick and not to the present, so time left over counts toward the next shovel:
  // with a tick of 600, 1000 becomes 1600. No clock is read here; the caller has to know that a
  // step is due.
  last_coast_shovel_at += rules->coast_shovel_tick;
}

bool PlayerStarryCoast::IsClear(int mapId) const { return mapId == 0 || contains(clearMapList, mapId); }

void PlayerStarryCoastMap::setdata(const Json& json) {
  BEAN_FILL(json, map_id, current_hp, max_hp, is_finish);
  // Needs map_id from the fill above, and the map table already loaded.
  mapModel = StarryCoastDataSet::GetMapModel(map_id);
}

bool PlayerStarryCoastMap::CanSweepDifficulty() const {
  const auto research = StarryCoastDataSet::GetResearchModel(StarryCoastDataSet::ResearchType::SweepDifficulty);
  // stat_value works as the highest difficulty number that can be swept: 1 allows the difficulties
  // numbered 0 and 1.
  return StarryCoastDataSet::GetCurrentResearchLevelModel(research->id)->stat_value >=
         static_cast<int>(mapModel->difficulty);
}

void PlayerStarryCoastResearch::setdata(const Json& json) { BEAN_FILL(json, research_id, level); }

void StarryCoastCell::setdata(const Json& json) {
  requireMembers(json, {"pos_x", "pos_y"});
  BEAN_FILL(json, pos_x, pos_y);
}

void PlayerStarryCoastTile::setdata(const Json& json) {
  // This override hides the base's fill; without the call the tile would stay at 0, 0.
  StarryCoastCell::setdata(json);
  BEAN_FILL(json, hp);
}

void PlayerStarryCoastObstacleTile::setdata(const Json& json) {
  StarryCoastCell::setdata(json);
  BEAN_FILL(json, obstacle_id, current_hp);
}

void PlayerStarryCoastRelicTile::setdata(const Json& json) {
  StarryCoastCell::setdata(json);
  BEAN_FILL(json, relic_id, piece_id, get_hp, is_get);
}

void PlayerStarryCoastRewardTile::setdata(const Json& json) {
  StarryCoastCell::setdata(json);
  BEAN_FILL(json, reward_value, get_hp, is_get);
  requireMembers(json, {"reward_type"});
  // Read by hand because the field's name differs from its key, which BEAN_FILL cannot bridge.
  read(json, "reward_type", rewardType);
}

void RelicTileGetView::setdata(const Json& json) {
  StarryCoastCell::setdata(json);
  BEAN_FILL(json, relic_id, piece_id, is_already_get);
}

void RewardTileGetView::setdata(const Json& json) {
  StarryCoastCell::setdata(json);
  BEAN_FILL(json, reward_value);
  requireMembers(json, {"reward_type"});
  read(json, "reward_type", rewardType);
}
