/*
 * Declares the rows of the starry coast's tables: the constants, maps, tiles, obstacles, the relic
 * and reward pools, and research with its levels. The player's records keep ids and current
 * values, and look up limits and effects here. The enum defaults need the full enum definitions,
 * hence the data set headers.
 */
#pragma once

#include "game/data/Bean.h"
#include "game/data/relic/Relic.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/reward/ResultItem.h"

struct StarryCoastConstModel : Bean {
  int relic_piece_count = 0;
  int default_hp = 0;
  // Stops the recharge: PlayerStarryCoast::UpdateCoastShovel adds nothing at or above it.
  int max_coast_shovel = 0;
  // Time for one shovel, added to last_coast_shovel_at at each step of the recharge.
  int coast_shovel_tick = 0;
  int init_coast_shovel = 0;
  int init_coast_gun = 0;
  int buy_coast_shovel_count = 0;
  int buy_coast_shovel_amount = 0;
  int buy_coast_shovel_cost = 0;

  void setdata(const Json& json) override;
};

struct StarryCoastMapModel : Bean {
  int id = 0;
  RelicDataSet::RelicType relicType = RelicDataSet::RelicType::NONE;
  // Its number is compared with the stat_value of the sweep research, so the order of the
  // enumerators matters.
  StarryCoastDataSet::Difficulty difficulty = StarryCoastDataSet::Difficulty::Normal;
  int unlock_map_id = 0;  // to be cleared first; 0 for none
  int map_type = 0;
  int tile_id = 0;
  int reward_count = 0;
  int obstacle_1_count = 0;
  int obstacle_2_count = 0;
  int relic_pool_id = 0;
  int relic_count = 0;

  void setdata(const Json& json) override;
};

struct StarryCoastTileModel : Bean {
  int id = 0;
  int hp = 0;

  void setdata(const Json& json) override;
};

struct StarryCoastObstacleModel : Bean {
  int id = 0;
  int max_hp = 0;

  void setdata(const Json& json) override;
};

struct StarryCoastRelicPoolModel : Bean {
  int id = 0;
  int relic_id = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct StarryCoastRewardPoolModel : Bean {
  int id = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_value = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

/// Opens once the research `unlock_id` has reached `unlock_level`.
struct StarryCoastResearchModel : Bean {
  int id = 0;
  StarryCoastDataSet::ResearchType researchType = StarryCoastDataSet::ResearchType::NONE;
  int unlock_id = 0;
  int unlock_level = 0;

  void setdata(const Json& json) override;
};

struct StarryCoastResearchLevelModel : Bean {
  int research_id = 0;
  int level = 0;
  // What it measures depends on the research: for SweepDifficulty it is the highest difficulty
  // number that can be swept.
  int stat_value = 0;
  int level_up_cost = 0;  // coast coins, to reach this level

  void setdata(const Json& json) override;
};
