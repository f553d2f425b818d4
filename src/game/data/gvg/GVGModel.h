/*
 * Declares the table rows of the floor battles: the rules, the floors, the shop and the pass. The
 * pass has one row for its general figures and further rows with the rewards of its levels. The
 * player's records are checked against these rows.
 */
#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/reward/ResultItem.h"

struct MonsterResourceModel;

/// The rules and the window of the floor battles.
struct GVGConstModel : Bean {
  // The recharge stops here; a count already at or above it is left as it is.
  int max_ticket = 0;
  int max_ticket_buy = 0;
  int ticket_cost = 0;
  // The time one recharged ticket takes, in the unit of last_ticket_at, to which it is added.
  int ticket_tick = 0;
  int max_level = 0;
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t view_end_at = 0;

  void setdata(const Json& json) override;
};

// The combat figures belong to the floor, so two floors can share a monster_id and still differ in
// strength.
struct GVGFloorModel : Bean {
  int floor = 0;
  int first_cash = 0;
  int first_essence = 0;
  int level_reward = 0;  // event tokens
  int monster_id = 0;
  Morvek::Attribute attribute = Morvek::Attribute::Normal;
  BBNumber base_atk;
  BBNumber base_life;
  float base_def = 0;
  float base_penetration = 0;
  float base_atkspd = 0;
  float atk_cooltime = 0;
  float base_crit_prob = 0;
  float base_crit_mag = 0;
  float base_crit_res = 0;

  void setdata(const Json& json) override;

  Ref<MonsterResourceModel> GetResourceModel() const;
  /// A locale key. Nothing in the game calls it.
  std::string getBossName() const;
};

struct GVGShopModel : Bean {
  int shop_id = 0;
  ResultItem::Target reward_type = ResultItem::Target::None;
  int reward_id = 0;
  int reward_value = 0;
  int cost = 0;
  int max_buy_count = 0;

  void setdata(const Json& json) override;
};

struct PassGVGModel : Bean {
  int id = 0;
  int mail_id = 0;
  // Level n needs n times this many tokens: at 100, level 3 opens with 300.
  int level_score = 0;  // tokens a level
  int max_level = 0;

  void setdata(const Json& json) override;
};

// A level has one reward on each track. The gold one counts as claimable only for a player whose
// pass has is_gold set.
struct PassGVGLevelModel : Bean {
  int pass_id = 0;
  int level = 0;
  ResultItem::Target base_reward_type = ResultItem::Target::None;
  int base_reward_id = 0;
  int base_reward_value = 0;
  ResultItem::Target gold_reward_type = ResultItem::Target::None;
  int gold_reward_id = 0;
  int gold_reward_value = 0;

  void setdata(const Json& json) override;
};
