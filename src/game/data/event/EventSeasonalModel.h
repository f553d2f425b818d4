/*
 * Describes a seasonal event, its buffs, ranking rewards and shop, and the player's standing in
 * it. The event, buff and shop rows extend the shared types of EventModel.h, and both ranking
 * reward tables share one rank band type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/event/EventModel.h"
#include "game/reward/ResultItem.h"

struct EventSeasonalModel : GrowthEventModel {
  // Matching a hero against this list must leave out id 0, which would equal any unfilled place.
  std::array<int, 4> target_hero_id{};  // 0 in the places not filled

  void setdata(const Json& json) override;
};

struct EventSeasonalBuffModel : GrowthBuffModel {
  NAMED_MEMBER_ENUM(BuffType, NONE, ReturnMagicite, SeasonalEventToken);

  BuffType buffType = BuffType::NONE;

  void setdata(const Json& json) override;
};

using EventSeasonalScoreModel = EventScoreModel;

// A rank r lies in the band when max_rank <= r <= min_rank: a band with max_rank 4 and min_rank 10
// covers 4 to 10, and one with both at 1 covers first place alone.
struct EventSeasonalRankBand : Bean {
  int seasonal_event_id = 0;
  int id = 0;
  int max_rank = 0;  // the best rank covered, so the smaller number
  int min_rank = 0;

  void setdata(const Json& json) override;
};

struct EventSeasonalAllRewardModel : EventSeasonalRankBand {
  std::vector<int> skinRewardList;
  std::vector<int> tagRewardList;
  int dia_reward = 0;

  void setdata(const Json& json) override;
  int getFirstSkinId() const;
  int getFirstTagId() const;
};

// The members belong together by their final digit: reward_target_2, reward_id_2 and
// reward_amount_2 make up the second reward.
struct EventSeasonalDailyRewardModel : EventSeasonalRankBand {
  ResultItem::Target reward_target_1 = ResultItem::Target::SeasonalEventMiniGameTicket;
  ResultItem::Target reward_target_2 = ResultItem::Target::Cash;
  ResultItem::Target reward_target_3 = ResultItem::Target::MineTicket;
  int reward_id_1 = 0;
  int reward_id_2 = 0;
  int reward_id_3 = 0;
  int reward_amount_1 = 0;
  int reward_amount_2 = 0;
  int reward_amount_3 = 0;

  void setdata(const Json& json) override;
};

/// Paid in the event's token.
struct EventSeasonalShopModel : EventShopModel {
  int seasonal_event_id = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  BBNumber rewardAmount;

  void setdata(const Json& json) override;
};

// Adds the token and the ranking scores to the mission and mini-game counters of the base.
struct PlayerEventSeasonal : PlayerGrowthEvent {
  static constexpr auto KEY = "player_event_seasonal";

  int token = 0;
  int score = 0;
  int daily_score = 0;
  int64_t refresh_at = 0;
  bool available_receive_reward = false;  // a ranking reward is waiting

  void setdata(const Json& json) override;
};

struct PlayerEventSeasonalShop : PlayerEventShop {
  static constexpr auto KEY = "player_event_seasonal_shop";
};
