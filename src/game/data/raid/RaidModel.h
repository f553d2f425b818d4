/*
 * Holds the raid's tables as plain records, each filled from JSON by its own setdata. A RaidModel
 * ties them together by number: floor_id and reward_id refer to a floor table and a reward table,
 * whose rows carry that table's id. Nothing here resolves those numbers, so the rows have to be
 * looked up elsewhere.
 */
#pragma once

#include <vector>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/modes/BossModel.h"
#include "game/reward/ResultItem.h"

/// Times are in seconds.
struct RaidConstModel : Bean {
  int summon_stone_count = 0;  // the recharge's cap
  int battle_time = 0;
  int summon_maintain_time = 0;
  int my_battle_count = 0;     // battles against one's own boss
  int other_battle_count = 0;  // battles against another player's
  int other_battle_limit_count = 0;
  float summon_stone_percent = 0;
  int reward_cost = 0;
  int friend_point = 0;
  int battle_raid_point = 0;
  BBNumber battle_familiar_magicite;
  BBNumber heart_break_familiar_magicite;
  int summon_stone_tick = 0;
  int adv_summon_count = 0;
  int adv_search_count = 0;
  int adv_search_tick = 0;
  int adv_search_stack = 0;
  int familiar_reset_amount = 0;
  int reward_cost_dia = 0;

  void setdata(const Json& json) override;
};

struct RaidModel : Bean {
  int id = 0;
  int floor_id = 0;
  int reward_id = 0;
  std::vector<int> goldBossId;

  void setdata(const Json& json) override;
};

/// One tier and level of the floor table `id`.
struct RaidFloorModel : Bean {
  // Not unique by itself: the rows of one table share it, and tier and level tell them apart.
  int id = 0;
  int tier = 0;
  int level = 0;
  int clear_raid_point = 0;
  int heart_break = 0;
  std::vector<int> bossIdList;

  void setdata(const Json& json) override;
};

// Adds no fields to GreatBossModel; only the reading from JSON is its own.
struct RaidBossModel : GreatBossModel {
  void setdata(const Json& json) override;
};

/// One entry of the reward table `id`.
struct RaidRewardModel : Bean {
  int id = 0;
  int reward_grade = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  // Has a meaning only together with rewardType, which says what kind of thing the number names.
  int reward_id = 0;
  BBNumber reward_value;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct RaidRewardGradeModel : Bean {
  int id = 0;
  int grade = 0;
  // The -1 is a marker and not an amount, so keep it out of sums and progress ratios.
  int next_grade_exp = 0;  // -1 at the last grade

  void setdata(const Json& json) override;
};

struct RaidFamiliarRateModel : Bean {
  int id = 0;
  int prob_none = 0;
  int prob_1 = 0;
  int prob_2 = 0;
  int prob_3 = 0;
  int prob_4 = 0;
  int prob_5 = 0;

  void setdata(const Json& json) override;
};
