#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "game/data/party/Party.h"

class CombatUnitInfo;
class Json;
namespace ui {
class FigureView;
}
struct FlyIslandConstModel;
struct FlyIslandFloorModel;
struct FlyIslandModel;
struct PlayerFlyIsland;
struct PlayerFlyIslandParty;
struct ResultItem;

/// The four elemental islands, each a ladder of floors fought with a party of its own.
namespace FlyIslandDataSet {

void initModel(const Json& json);
Ref<FlyIslandConstModel> constModel();
RefList<FlyIslandModel> GetModelList();
Ref<FlyIslandModel> GetModel(int islandId);
/// Empty for a party that belongs to no island.
Ref<FlyIslandModel> GetModelByPartyType(Party::PartyType type);
RefList<FlyIslandFloorModel> GetFloorModelList(int islandId);
Ref<FlyIslandFloorModel> GetFloorModel(int islandId, int floor);
RefList<CombatUnitInfo> GetFloorMonsterInfoList(int islandId, int floor);
void SetFlyIslandBossSD(const ui::FigureView& view, const FlyIslandFloorModel& floor);
/// What the heroes of the island's element add, in whole percent.
int GetBonusValue(const std::vector<int>& heroIds, const FlyIslandModel& island);
/// Whether today is one of the island's days of doubled rewards, on the game's calendar.
bool IsBonusDay(const FlyIslandModel& island);
/// What a win of the floor pays, the material bonus counted in: "14", and "14+14" on a bonus day. One text for every
/// screen that shows the floor's reward, so that none shows less than a win brings.
std::string GetRewardAmountStr(const FlyIslandFloorModel& floor);
/// The amount of that text, before the doubling.
int GetRewardAmount(const FlyIslandFloorModel& floor);

Ref<PlayerFlyIsland> playerFlyIsland();
void SetPlayerFlyIsland(const Json& json);
Ref<PlayerFlyIslandParty> GetPlayerFlyIslandParty(Party::PartyType type);
/// Takes one party or an array.
void SetPlayerFlyIslandParty(const Json& json);

/// 0 outside a battle.
int battleId();
void SetBattleId(int id);
/// Of the last win or sweep.
Ref<ResultItem> rewardItem();
void SetRewardItem(Ref<ResultItem> item);

}  // namespace FlyIslandDataSet
