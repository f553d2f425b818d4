#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "game/data/Bean.h"
#include "game/data/event/GameEventType.h"
#include "game/data/mission/MissionModel.h"
#include "util/Log.h"

// What the seasonal, dungeon and short events have in common.

struct EventModel : Bean {
  int id = 0;
  int mini_game_content_id = 0;
  std::vector<int> shopProductId;  // the catalogue entries of its package tab

  void setdata(const Json& json) override;
  bool isTargetShopInApp(int shopId) const;
};

/// An event that rewards the growth of chosen heroes: seasonal or dungeon.
struct GrowthEventModel : EventModel {
  MiniGameType miniGameType = MiniGameType::NONE;
  int achieve_reward_id = 0;
  int mission_id = 0;
  int mini_game_mission_id = 0;
  int normal_growth_buff_id = 0;  // read by a hero's grade
  int awaken_growth_buff_id = 0;  // read by a hero's awakening

  void setdata(const Json& json) override;
};

struct GrowthBuffModel : Bean {
  int id = 0;
  std::array<float, 11> value{};  // ratios by grade or awakening; level 0 gives nothing

  void setdata(const Json& json) override;
  /// 0 for a level outside the table.
  float valueAt(int level) const;
};

/// What each source adds to an event's ranking score.
struct EventScoreModel : Bean {
  int token_score = 0;
  int minigame_score = 0;
  int repeat_mission_score = 0;
  int daily_mission_score = 0;

  void setdata(const Json& json) override;
  int GetValue(int idx) const;
};

struct EventShopModel : Bean {
  int shop_id = 0;
  int reward_id = 0;
  int cost = 0;
  int max_buy_count = 0;
  MissionModel::Objective objective = MissionModel::Objective::NONE;
  int objective_value = 0;  // the total count of `objective` that unlocks the item

  void setdata(const Json& json) override;
};

struct PlayerGrowthEvent : Bean {
  int contents_id = 0;
  int mini_game_ticket = 0;
  int mission_achieve_count = 0;
  int achieve_reward_count = 0;  // steps claimed
  int mini_game_value = 0;       // the place on the board, or the filling of the oven
  int mini_game_mission_count = 0;
  int mini_game_reward_count = 0;

  void setdata(const Json& json) override;
};

struct PlayerEventShop : Bean {
  int contents_id = 0;
  int shop_id = 0;
  int buy_count = 0;

  void setdata(const Json& json) override;
};

/// Copies a list from the server into a fixed number of places, and warns about what does not fit.
template <class T>
inline void fillPlaces(std::span<T> places, const std::vector<T>& values, std::string_view key) {
  if (values.size() > places.size()) Log::w("too many values in", key);
  std::copy_n(values.begin(), std::min(values.size(), places.size()), places.begin());
}
