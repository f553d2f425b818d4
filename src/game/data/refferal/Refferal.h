/*
 * Declares the referral rewards, the player's own progress towards them and the view of another
 * player in a referral list. The progress is measured against the reward tiers by position, so
 * both arrays take their size from TierCount.
 */
#pragma once

#include <array>
#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

struct CaptainView;

struct RefferalConstModel : Bean {
  // Raising it also makes both setdata methods read further numbered keys.
  static constexpr int TierCount = 4;

  /// A reward for having been named by `reward_refferal_count` players.
  struct Tier {
    int reward_refferal_count = 0;
    ResultItem::Target rewardType = ResultItem::Target::None;
    int reward_id = 0;
    BBNumber rewardCount;
  };

  // The reward for naming a referrer.
  ResultItem::Target rewardRefferalType = ResultItem::Target::None;
  int reward_refferal_id = 0;
  BBNumber rewardRefferalCount;
  std::array<Tier, TierCount> tiers;

  void setdata(const Json& json) override;
};

struct PlayerRefferal : Bean {
  int refferal_id = 0;  // the player's referrer; above 0 once named
  int total_refferal_count = 0;
  // Slot i belongs to tiers[i] of the constants; all start as not received.
  std::array<bool, RefferalConstModel::TierCount> reward_recv{};

  void setdata(const Json& json) override;
  bool ableReceiveReward() const;
};

struct RefferalView : Bean {
  int info_id = 0;
  std::string player_name;
  int player_level = 0;
  int tag = 0;
  int64_t login_at = 0;
  Ref<CaptainView> captainView;

  void setdata(const Json& json) override;
};
