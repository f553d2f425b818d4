#pragma once

#include "base/Ref.h"

class Json;
struct CombatGroupEffectModel;
struct PlayerTower;
struct TowerBossModel;
struct TowerConstModel;
struct TowerFloorModel;
struct TowerModel;
struct TowerSeason;

/// The tower: a seasonal climb with one boss a floor.
namespace TowerDataSet {

constexpr auto TOWER_LOUNGE_KEY = "bg/bg_tower_lounge.prefab";
constexpr auto TOWER_BG_KEY = "bg/bg_tower.prefab";

void initModel(const Json& json);
Ref<TowerConstModel> getTowerConstModel();
Ref<TowerModel> getTowerModel(int floor);
RefList<TowerModel> getTowerModelList();
/// The number of floors. Nothing in the game calls it.
int getMaxFloor();
Ref<TowerBossModel> GetBossModel(int bossId);
RefList<TowerFloorModel> GetFloorModelList(int towerId, int floor);
RefList<CombatGroupEffectModel> GetFloorEffectList(int towerId, int floor);

Ref<PlayerTower> getPlayerTower();
void setPlayerTower(const Json& json);
Ref<TowerSeason> getTowerSeason();
void setTowerSeason(const Json& json);

/// 0 outside a battle.
int battleId();
void SetBattleId(int id);
int battleFloor();
void SetBattleFloor(int floor);
/// Whether a win has not been shown yet: the next lounge plays its climb and takes the flag down.
bool afterClearState();
void SetAfterClearState(bool isAfterClear);

// The first visit of a new season, and the floor that the player held before it.
bool isFirstPage();
void SetIsFirstPage(bool isFirst);
int beforeFloor();
void SetBeforeFloor(int floor);

}  // namespace TowerDataSet
