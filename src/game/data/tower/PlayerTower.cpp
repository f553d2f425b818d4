/*
 * Holds a player's tower progress and turns it into battle input. Filling it looks up the floor's
 * row, while the enemy and effect lists are built anew from the floor number and the tower tables
 * on request, so those tables must be loaded before either.
 */
#include "game/data/tower/PlayerTower.h"

#include <cmath>

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/TowerDataSet.h"
#include "util/TimeControl.h"

void PlayerTower::setdata(const Json& json) {
  BEAN_FILL(json, season_id, floor, remain_progress, best_floor, try_count, floor_move_at, ticket_count,
            ticket_update_at);
  towerModel = TowerDataSet::getTowerModel(floor);
}

// Compounds 15% per counted try: with `try_count` 0 it gives 1, and with 2 it gives 1.15 * 1.15 =
// 1.3225.
BBNumber PlayerTower::getBonus() const { return std::pow(1.15f, static_cast<float>(try_count)); }

std::string PlayerTower::getBonusStr() const { return (getBonus() * 100).toSimpleString() + "%"; }

int PlayerTower::getMaxTicketTick() const {
  const auto rules = TowerDataSet::getTowerConstModel();
  const int untilNext = TimeControl::getRemainTime(ticket_update_at);
  if (ticket_count >= rules->max_ticket || untilNext < 1) return 0;
  // The running wait covers one ticket, hence the -1. With 2 of 5 tickets, 100 seconds left and a
  // tick of 3600, it gives 100 + 3600 * 2 = 7300.
  return untilNext + static_cast<int>(rules->ticket_tick) * (rules->max_ticket - ticket_count - 1);
}

RefList<CombatUnitInfo> PlayerTower::MakeTowerEnemyInfo() const {
  const auto boss = TowerDataSet::GetBossModel(TowerDataSet::getTowerModel(floor)->boss_id);
  return {CombatUnitInfo::ofTowerBoss(*boss, remain_progress, 0)};
}

RefList<CombatGroupEffectModel> PlayerTower::GetCombatGroupEffectList() const {
  return TowerDataSet::GetFloorEffectList(TowerDataSet::getTowerSeason()->tower_id, floor);
}
