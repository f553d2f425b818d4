#pragma once

#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"

class CombatUnitInfo;
struct CombatGroupEffectModel;
struct TowerModel;

struct PlayerTower : Bean {
  int season_id = 0;
  int floor = 0;
  float remain_progress = 0;  // the share of the floor boss's health that is left
  int best_floor = 0;
  int try_count = 0;
  int64_t floor_move_at = 0;
  int ticket_count = 0;
  int64_t ticket_update_at = 0;
  Ref<TowerModel> towerModel;

  void setdata(const Json& json) override;

  /// The factor that failed tries have earned.
  BBNumber getBonus() const;
  /// Nothing in the game calls it.
  std::string getBonusStr() const;
  /// Seconds until the tickets are full. Nothing in the game calls it.
  int getMaxTicketTick() const;
  RefList<CombatUnitInfo> MakeTowerEnemyInfo() const;
  RefList<CombatGroupEffectModel> GetCombatGroupEffectList() const;
};
