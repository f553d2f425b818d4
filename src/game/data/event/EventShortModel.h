/*
 * Describes the short event, its floors, mini-game rewards, score steps and shop, and the player's
 * progress through them. EventShortRewardRow is the common reward of the table rows apart from the
 * shop, which extends EventShopModel instead. Unlike the seasonal and dungeon events, a short
 * event has no growth buffs or missions of its own.
 */
#pragma once

#include <vector>

#include "game/data/Bean.h"
#include "game/data/event/EventModel.h"
#include "game/data/event/GameEventType.h"
#include "game/reward/ResultItem.h"

struct EventShortModel : EventModel {
  ShortMiniGameType shortMiniGameType = ShortMiniGameType::NONE;

  void setdata(const Json& json) override;
};

struct EventShortRewardRow : Bean {
  int id = 0;
  ResultItem::Target reward_type = ResultItem::Target::None;
  int reward_id = 0;
  int reward_value = 0;

  void setdata(const Json& json) override;
};

struct EventShortFloorModel : EventShortRewardRow {
  int floor = 0;
  int pass_available = 0;

  void setdata(const Json& json) override;
};

// Bound to one floor, where idx tells its rewards apart. The weight and the figure shown to
// players are separate values, so a change to one does not carry over to the other.
struct EventShortMiniGameRewardSpecialModel : EventShortRewardRow {
  int floor = 0;
  int idx = 0;  // 1 to 3
  int weight = 0;
  int view_weight = 0;  // what the list of chances shows

  void setdata(const Json& json) override;
};

// Has no floor, so unlike the special rewards these rows are not divided by floor.
struct EventShortMiniGameRewardNormalModel : EventShortRewardRow {
  int idx = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

// The idx of an offer matches the number in reward_1 to reward_3 of PlayerEventShortTrading.
struct EventShortMiniGameTradingModel : EventShortRewardRow {
  int floor = 0;
  int idx = 0;  // 1 to 3
  int cost = 0;
  bool is_special = false;

  void setdata(const Json& json) override;
};

struct EventShortScoreModel : EventShortRewardRow {
  int day = 0;  // the step, from 1
  int idx = 0;
  int score = 0;

  void setdata(const Json& json) override;
};

struct EventShortShopModel : EventShopModel {
  // The event this item belongs to; the inherited shop_id names the item.
  int short_event_id = 0;
  ResultItem::Target reward_type = ResultItem::Target::None;
  // A plain int, where the dungeon and seasonal shops hold a BBNumber, so larger amounts do not
  // fit.
  int reward_amount = 0;
  ResultItem::Target cost_type = ResultItem::Target::None;

  void setdata(const Json& json) override;
};

struct PlayerEventShort : Bean {
  static constexpr auto KEY = "player_event_short";

  int contents_id = 0;
  int event_id = 0;
  int token = 0;
  int mini_game_ticket = 0;
  int floor = 0;
  std::vector<int> obj_opened;  // the cells dug on this floor
  int score = 0;
  bool got_reward_1 = false;
  bool got_reward_2 = false;
  bool got_reward_3 = false;
  bool got_reward_4 = false;
  // A count, unlike the four got_reward flags, which each stand alone.
  int score_reward = 0;  // steps claimed

  void setdata(const Json& json) override;
};

struct PlayerEventShortShop : PlayerEventShop {
  static constexpr auto KEY = "player_event_short_shop";
};

/// Which of a floor's three offers have been taken.
struct PlayerEventShortTrading : Bean {
  static constexpr auto KEY = "player_event_short_trading";

  int contents_id = 0;
  int floor = 0;
  bool reward_1 = false;
  bool reward_2 = false;
  bool reward_3 = false;

  void setdata(const Json& json) override;
};
