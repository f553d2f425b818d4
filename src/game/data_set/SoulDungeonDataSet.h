#pragma once

#include <string>

#include "base/Ref.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"

class Json;
struct ResultItem;

/// The soul dungeon: a ladder of stages, each guarded by a hero's ghost.
namespace SoulDungeonDataSet {

constexpr auto SOULDUNGEON_LOUNGE_KEY = "field/lounge_souldungeon.prefab";
constexpr auto SOULDUNGEON_FIELD_KEY = "field/field_souldungeon.prefab";

void initModel(const Json& json);
Ref<SoulDungeonConstModel> constModel();
Ref<SoulDungeonModel> getModel(int floorId);
RefList<SoulDungeonModel> GetModelList();
RefList<SoulDungeonModel> GetModelList(SoulDungeonModel::Difficulty difficulty);

Ref<PlayerSoulDungeon> playerSoulDungeon();
/// An absent member leaves an empty record.
void setPlayerSoulDungeon(const Json& json);

/// Of the last win or sweep.
RefList<ResultItem> rewardItemList();
void setRewardItem(RefList<ResultItem> items);

/// Whether the last win opened a floor that has not been shown yet.
bool IsNewFloorUnlock();
void CheckUnlock(int maxFloorIdBefore);
void InitNewFloorUnlock();

std::string GetDifficultyName(SoulDungeonModel::Difficulty difficulty);
std::string GetName(int floorId);

}  // namespace SoulDungeonDataSet
