/*
 * Holds the starry coast's model tables together with the player's own state: the map being dug,
 * its board, the research levels and the newly opened maps. InitModel resets everything, so the
 * player setters come after it. The board is kept in layers that are merged record by record as
 * digging goes on, and ClearBoard drops them all at once. Names and descriptions are put together
 * from the same tables.
 */
#include "game/data_set/StarryCoastDataSet.h"

#include "base/Text.h"
#include "game/data/Table.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data_set/Display.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace StarryCoastDataSet {
namespace {

// Keyed by both coordinates, so a layer holds at most one record for a place, and merging a record
// for that place replaces the old one.
template <class Cell>
using Layer = Table<Cell, &Cell::pos_x, &Cell::pos_y>;

// The layers are separate, so one place can have sand, a relic piece, an obstacle and a reward at
// the same time. They share a struct so that a single assignment can empty them together.
struct Board {
  Layer<PlayerStarryCoastTile> sand;
  Layer<PlayerStarryCoastRelicTile> relics;
  Layer<PlayerStarryCoastObstacleTile> obstacles;
  Layer<PlayerStarryCoastRewardTile> rewards;
};

struct State {
  Ref<StarryCoastConstModel> constModel;
  Table<StarryCoastMapModel, &StarryCoastMapModel::id> maps;
  Table<StarryCoastTileModel, &StarryCoastTileModel::id> tileModels;
  Groups<StarryCoastRelicPoolModel, &StarryCoastRelicPoolModel::id> relicPools;
  Table<StarryCoastObstacleModel, &StarryCoastObstacleModel::id> obstacleModels;
  Groups<StarryCoastRewardPoolModel, &StarryCoastRewardPoolModel::id> rewardPools;
  Table<StarryCoastResearchModel, &StarryCoastResearchModel::id> researchModels;
  // One row for each level of each research, found by the pair.
  Table<StarryCoastResearchLevelModel, &StarryCoastResearchLevelModel::research_id,
        &StarryCoastResearchLevelModel::level>
      researchLevels;

  Ref<PlayerStarryCoast> player;
  Ref<PlayerStarryCoastMap> map;
  Board board;
  Table<PlayerStarryCoastResearch, &PlayerStarryCoastResearch::research_id> research;
  std::vector<int> unlockedMaps;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("starry_coast_model_set");
  // Drops the player's map, board and research along with the old models.
  state = {};
  state.constModel = Bean::makeBean<StarryCoastConstModel>(set["const"]);
  state.maps.load(set["map"]);
  state.tileModels.load(set["tile"]);
  state.relicPools.load(set["relic_pool"]);
  state.obstacleModels.load(set["obstacle"]);
  state.rewardPools.load(set["reward_pool"]);
  state.researchModels.load(set["research"]);
  state.researchLevels.load(set["research_level"]);
}

Ref<StarryCoastConstModel> GetConst() { return state.constModel; }

Ref<StarryCoastMapModel> GetMapModel(int mapId) { return state.maps.find(mapId); }

// If several maps share a type and difficulty, the first in the table wins; if none does, the
// result is empty.
Ref<StarryCoastMapModel> GetMapModel(RelicDataSet::RelicType type, Difficulty difficulty) {
  return firstWhere(GetMapModelList(type), [=](const auto& map) { return map->difficulty == difficulty; });
}

RefList<StarryCoastMapModel> GetMapModelList(RelicDataSet::RelicType type) {
  return filtered(state.maps.list(), [=](const auto& map) { return map->relicType == type; });
}

// Adds a type only when it is not in the list yet. Maps of types A, B, A give A, B, so the order
// follows the table and not the enum.
std::vector<RelicDataSet::RelicType> MapRelicTypeList() {
  std::vector<RelicDataSet::RelicType> types;
  for (const auto& map : state.maps.list()) {
    if (!contains(types, map->relicType)) types.push_back(map->relicType);
  }
  return types;
}

Ref<StarryCoastTileModel> GetTileModel(int id) { return state.tileModels.find(id); }

RefList<StarryCoastRelicPoolModel> GetRelicPoolModel(int poolId) { return state.relicPools.list(poolId); }

Ref<StarryCoastObstacleModel> GetObstacleModel(int id) { return state.obstacleModels.find(id); }

Ref<StarryCoastResearchModel> GetResearchModel(int researchId) { return state.researchModels.find(researchId); }

Ref<StarryCoastResearchModel> GetResearchModel(ResearchType type) {
  return firstWhere(GetResearchModelList(), [=](const auto& row) { return row->researchType == type; });
}

RefList<StarryCoastResearchModel> GetResearchModelList() { return state.researchModels.list(); }

Ref<StarryCoastResearchLevelModel> GetResearchLevelModel(int researchId, int level) {
  return state.researchLevels.find(researchId, level);
}

Ref<PlayerStarryCoast> player() { return state.player; }

void SetPlayer(const Json& json) { replaceFrom(state.player, json); }

Ref<PlayerStarryCoastMap> PlayerMap() { return state.map; }

void SetPlayerMap(const Json& json) { replaceFrom(state.map, json); }

void SetPlayerTile(const Json& json) { state.board.sand.merge(json); }

void SetPlayerRelicTile(const Json& json) { state.board.relics.merge(json); }

void SetPlayerObstacleTile(const Json& json) { state.board.obstacles.merge(json); }

void SetPlayerRewardTile(const Json& json) { state.board.rewards.merge(json); }

// Merging never removes a record whose place is not in the new data, so the old board has to be
// cleared before another one is set. The map, the research and the player's record are left alone.
void ClearBoard() { state.board = {}; }

Ref<PlayerStarryCoastTile> GetPlayerTile(int x, int y) { return state.board.sand.find(x, y); }

Ref<PlayerStarryCoastRelicTile> GetPlayerRelicTile(int x, int y) { return state.board.relics.find(x, y); }

Ref<PlayerStarryCoastObstacleTile> GetPlayerObstacleTile(int x, int y) { return state.board.obstacles.find(x, y); }

Ref<PlayerStarryCoastRewardTile> GetPlayerRewardTile(int x, int y) { return state.board.rewards.find(x, y); }

RefList<PlayerStarryCoastTile> GetPlayerTiles() { return state.board.sand.list(); }

RefList<PlayerStarryCoastRelicTile> GetPlayerRelicTileList() { return state.board.relics.list(); }

// The relic layer also lists pieces that are still buried, so only those marked is_get are
// counted.
int GetRelicCount() { return countOf(filtered(GetPlayerRelicTileList(), &PlayerStarryCoastRelicTile::is_get)); }

void SetPlayerResearch(const Json& json) { state.research.merge(json); }

Ref<PlayerStarryCoastResearch> GetPlayerResearch(int researchId) { return state.research.find(researchId); }

// The player has no record for a research that was never raised, and that counts as level 0. The
// level table therefore needs a row for level 0 as well.
Ref<StarryCoastResearchLevelModel> GetCurrentResearchLevelModel(int researchId) {
  const auto reached = GetPlayerResearch(researchId);
  return GetResearchLevelModel(researchId, reached ? reached->level : 0);
}

std::vector<int> UnlockMapList() { return state.unlockedMaps; }

// Replaces the earlier list, so an empty string leaves no maps. Pieces that are not numbers are
// skipped: "3 x 5" gives 3 and 5.
void SetUnlockMapList(const std::string& mapIds) {
  state.unlockedMaps.clear();
  for (const auto& piece : text::split(mapIds, " ")) {
    if (const auto id = text::tryInt(piece)) state.unlockedMaps.push_back(*id);
  }
}

std::string GetCoastDifficultyStr(int difficultyId) { return textFor("COAST.DIFFICULTY_{}", difficultyId); }

// The enum's number is what the text key ends in, so the order of Difficulty has to match the
// texts.
std::string GetCoastDifficultyStr(Difficulty difficulty) { return GetCoastDifficultyStr(static_cast<int>(difficulty)); }

std::string GetResearchName(int researchId) { return textFor("COAST.RESEARCH_NAME_{}", researchId); }

// Describes the level the player is at now, not the next one. The id must be known to both
// research tables, since neither row is checked.
std::string GetResearchDesc(int researchId) {
  const auto row = GetCurrentResearchLevelModel(researchId);
  // For this type, stat_value is the number of a difficulty and is shown by its name; for the
  // others it is an amount and is shown as a number.
  const bool isSweep = GetResearchModel(researchId)->researchType == ResearchType::SweepDifficulty;
  // At level 0 the sweep research has a text of its own, which names no difficulty.
  if (isSweep && row->level == 0) return Locale::get("COAST.SWEEP_ALLOW");
  return Locale::getValue(fmt::format("COAST.RESEARCH_DESC_{0}", researchId),
                          isSweep ? GetCoastDifficultyStr(row->stat_value) : ZUtil::commaNotation(row->stat_value));
}

// Builds the name from the map's relic type and difficulty, so maps need no texts of their own.
// The id must belong to a loaded map.
std::string GetMapName(int mapId) {
  const auto map = GetMapModel(mapId);
  return Locale::getValue("COAST.MAP_NAME", RelicDataSet::GetRelicTypeStr(map->relicType),
                          GetCoastDifficultyStr(map->difficulty));
}

}  // namespace StarryCoastDataSet
