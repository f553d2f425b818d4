#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/modes/BossModel.h"
#include "game/data/modes/Season.h"
#include "game/reward/ResultItem.h"

struct TowerConstModel : Bean {
  int max_ticket = 0;
  int ticket_tick = 0;
  int ticket_use = 0;
  int fail_bonus = 0;
  int clear_mail_content_id = 0;

  void setdata(const Json& json) override;
};

/// A floor's boss and reward.
struct TowerModel : Bean {
  int id = 0;  // the floor
  int boss_id = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  BBNumber rewardValue;

  void setdata(const Json& json) override;
};

/// One battle effect of a floor.
struct TowerFloorModel : Bean {
  int id = 0;  // the tower
  int floor = 0;
  int idx = 0;
  int group_effect_id = 0;

  void setdata(const Json& json) override;
};

struct TowerBossModel : GreatBossModel {};

struct TowerSeason : Season {
  int tower_id = 0;

  void setdata(const Json& json) override;

  /// By the device's clock.
  bool IsCalculating() const;
  /// "Resets in" and the time left while the season runs; empty otherwise. Nothing in the game calls it.
  std::string getRemainTimeStr() const;
};
