/*
 * Declares the player's state in the starry coast: supplies and cleared maps, the open map,
 * research levels, and what lies on the board. Records with a place on the board derive from
 * StarryCoastCell, whose setdata their own must call to get the position. The two GetView types
 * tell what a dig turned up, apart from the tile records that hold the board's lasting state.
 */
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

// Declared only by name, which is enough for the Ref below and spares users of this header the
// table types.
struct StarryCoastMapModel;

struct PlayerStarryCoast : Bean {
  static constexpr auto KEY = "player_starry_coast";

  int coast_coin = 0;
  int coast_shovel = 0;
  int coast_gun = 0;
  // Advances by whole coast_shovel_tick steps, so it must be in the same unit as that constant.
  int64_t last_coast_shovel_at = 0;
  int buy_coast_shovel_count = 0;
  int64_t daily_refresh_at = 0;
  // Map ids; 0 need not be in it for IsClear to accept it.
  std::vector<int> clearMapList;

  void setdata(const Json& json) override;

  /// One step of the recharge.
  void UpdateCoastShovel();
  /// True for 0, which stands for "no map".
  bool IsClear(int mapId) const;
};

/// The open map.
struct PlayerStarryCoastMap : Bean {
  static constexpr auto KEY = "player_starry_coast_map";

  int map_id = 0;
  int current_hp = 0;
  int max_hp = 0;
  bool is_finish = false;
  // The table row of map_id, set by setdata. Changing map_id by hand leaves it pointing to the
  // former map.
  Ref<StarryCoastMapModel> mapModel;

  void setdata(const Json& json) override;

  // Needs mapModel, so call it only after the map has been filled.
  bool CanSweepDifficulty() const;
};

// The level reached in one research; the effect of that level is in the
// StarryCoastResearchLevelModel row.
struct PlayerStarryCoastResearch : Bean {
  static constexpr auto KEY = "player_starry_coast_research";

  int research_id = 0;
  int level = 0;

  void setdata(const Json& json) override;
};

/// Whatever lies at a place of the board.
struct StarryCoastCell : Bean {
  int pos_x = 0;
  int pos_y = 0;

  // The whole-number position as floats, for the engine's vector type. It is computed at each
  // call, so it follows pos_x and pos_y.
  engine::Vec2 point() const { return {static_cast<float>(pos_x), static_cast<float>(pos_y)}; }

  void setdata(const Json& json) override;
};

struct PlayerStarryCoastTile : StarryCoastCell {
  static constexpr auto KEY = "player_starry_coast_tile";

  int hp = 0;

  void setdata(const Json& json) override;
};

struct PlayerStarryCoastObstacleTile : StarryCoastCell {
  static constexpr auto KEY = "player_starry_coast_obstacle_tile";

  int obstacle_id = 0;
  // The record has no maximum of its own; max_hp is in StarryCoastObstacleModel.
  int current_hp = 0;

  void setdata(const Json& json) override;
};

struct PlayerStarryCoastRelicTile : StarryCoastCell {
  static constexpr auto KEY = "player_starry_coast_relic_tile";

  int relic_id = 0;
  int piece_id = 0;
  int get_hp = 0;
  bool is_get = false;

  void setdata(const Json& json) override;
};

struct PlayerStarryCoastRewardTile : StarryCoastCell {
  static constexpr auto KEY = "player_starry_coast_reward_tile";

  // Says how reward_value is to be read, so the two belong together.
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_value = 0;
  int get_hp = 0;
  bool is_get = false;

  void setdata(const Json& json) override;
};

/// A relic piece that a dig uncovered.
struct RelicTileGetView : StarryCoastCell {
  static constexpr auto KEY = "relic_tile_get_view";

  int relic_id = 0;
  int piece_id = 0;
  bool is_already_get = false;

  void setdata(const Json& json) override;
};

/// A reward that a dig uncovered.
struct RewardTileGetView : StarryCoastCell {
  static constexpr auto KEY = "reward_tile_get_view";

  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_value = 0;

  void setdata(const Json& json) override;
};
