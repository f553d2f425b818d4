#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "game/data/relic/Relic.h"
#include "game/data_set/RelicDataSet.h"

class Json;
struct PlayerStarryCoast;
struct PlayerStarryCoastMap;
struct PlayerStarryCoastObstacleTile;
struct PlayerStarryCoastRelicTile;
struct PlayerStarryCoastResearch;
struct PlayerStarryCoastRewardTile;
struct PlayerStarryCoastTile;
struct StarryCoastConstModel;
struct StarryCoastMapModel;
struct StarryCoastObstacleModel;
struct StarryCoastRelicPoolModel;
struct StarryCoastResearchLevelModel;
struct StarryCoastResearchModel;
struct StarryCoastRewardPoolModel;
struct StarryCoastTileModel;

/// The starry coast: a board of sand tiles that hide relic pieces and rewards.
namespace StarryCoastDataSet {

NAMED_ENUM(Difficulty, NONE, Easy, Normal, Hard, VeryHard);
NAMED_ENUM(ResearchType, NONE, MaxHp, GetCoastShovel, GetCoastGun, AddTileDamage, AddTileArrange, GetPowerStar,
           SweepCost, SweepDifficulty, AddCoastGunDamage, AddCoastGunArrange);

void InitModel(const Json& json);
Ref<StarryCoastConstModel> GetConst();
Ref<StarryCoastMapModel> GetMapModel(int mapId);
Ref<StarryCoastMapModel> GetMapModel(RelicDataSet::RelicType type, Difficulty difficulty);
RefList<StarryCoastMapModel> GetMapModelList(RelicDataSet::RelicType type);
/// The relic types that have maps, in the order of their first map.
std::vector<RelicDataSet::RelicType> MapRelicTypeList();
/// Nothing in the game calls it.
Ref<StarryCoastTileModel> GetTileModel(int id);
RefList<StarryCoastRelicPoolModel> GetRelicPoolModel(int poolId);
/// Nothing in the game calls it.
Ref<StarryCoastObstacleModel> GetObstacleModel(int id);
Ref<StarryCoastResearchModel> GetResearchModel(int researchId);
Ref<StarryCoastResearchModel> GetResearchModel(ResearchType type);
RefList<StarryCoastResearchModel> GetResearchModelList();
Ref<StarryCoastResearchLevelModel> GetResearchLevelModel(int researchId, int level);

Ref<PlayerStarryCoast> player();
void SetPlayer(const Json& json);
Ref<PlayerStarryCoastMap> PlayerMap();
void SetPlayerMap(const Json& json);

// The board. Each setter takes one record or an array, and replaces only what lies at those places.
void SetPlayerTile(const Json& json);
void SetPlayerRelicTile(const Json& json);
void SetPlayerObstacleTile(const Json& json);
void SetPlayerRewardTile(const Json& json);
void ClearBoard();
Ref<PlayerStarryCoastTile> GetPlayerTile(int x, int y);
Ref<PlayerStarryCoastRelicTile> GetPlayerRelicTile(int x, int y);
Ref<PlayerStarryCoastObstacleTile> GetPlayerObstacleTile(int x, int y);
Ref<PlayerStarryCoastRewardTile> GetPlayerRewardTile(int x, int y);
/// Nothing in the game calls it.
RefList<PlayerStarryCoastTile> GetPlayerTiles();
RefList<PlayerStarryCoastRelicTile> GetPlayerRelicTileList();
/// The pieces taken from this board.
int GetRelicCount();

/// Takes one record or an array.
void SetPlayerResearch(const Json& json);
Ref<PlayerStarryCoastResearch> GetPlayerResearch(int researchId);
/// The row of the level that the player has reached, which starts at 0.
Ref<StarryCoastResearchLevelModel> GetCurrentResearchLevelModel(int researchId);

/// The maps that the last dig or finish opened.
std::vector<int> UnlockMapList();
void SetUnlockMapList(const std::string& mapIds);

std::string GetCoastDifficultyStr(int difficultyId);
std::string GetCoastDifficultyStr(Difficulty difficulty);
std::string GetResearchName(int researchId);
std::string GetResearchDesc(int researchId);
std::string GetMapName(int mapId);

}  // namespace StarryCoastDataSet
