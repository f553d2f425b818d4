/*
 * Keeps the floor table, the player's progress, the latest rewards and a flag for a newly opened
 * floor. Loading the models resets all of these, so progress has to be set afterwards, and
 * CheckUnlock relies on that progress being there.
 */
#include "game/data_set/SoulDungeonDataSet.h"

#include "base/Text.h"
#include "game/data/Table.h"
#include "game/reward/ResultItem.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace SoulDungeonDataSet {
namespace {

struct State {
  Ref<SoulDungeonConstModel> constModel;
  Table<SoulDungeonModel, &SoulDungeonModel::id> models;

  Ref<PlayerSoulDungeon> player;
  RefList<ResultItem> rewards;
  bool isNewFloorUnlock = false;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("soul_dungeon_model_set");
  state = {};
  state.constModel = Bean::makeBean<SoulDungeonConstModel>(set["const"]);
  state.models.load(set["model"]);
}

Ref<SoulDungeonConstModel> constModel() { return state.constModel; }

Ref<SoulDungeonModel> getModel(int floorId) { return state.models.find(floorId); }

RefList<SoulDungeonModel> GetModelList() { return state.models.list(); }

RefList<SoulDungeonModel> GetModelList(SoulDungeonModel::Difficulty difficulty) {
  return filtered(GetModelList(), [=](const auto& row) { return row->difficulty == difficulty; });
}

Ref<PlayerSoulDungeon> playerSoulDungeon() { return state.player; }

void setPlayerSoulDungeon(const Json& json) {
  // Makes a default record when there is no data, so that later readers of the player's progress
  // still have an object to read.
  state.player = json ? Bean::makeBean<PlayerSoulDungeon>(json) : makeRef<PlayerSoulDungeon>();
}

RefList<ResultItem> rewardItemList() { return state.rewards; }

void setRewardItem(RefList<ResultItem> items) { state.rewards = std::move(items); }

bool IsNewFloorUnlock() { return state.isNewFloorUnlock; }

// The caller notes the highest floor before the new record is set, and passes it in afterwards.
// Going from 12 to 13 raises the flag; staying at 13 lowers it again.
void CheckUnlock(int maxFloorIdBefore) { state.isNewFloorUnlock = maxFloorIdBefore < state.player->max_floor_id; }

void InitNewFloorUnlock() { state.isNewFloorUnlock = false; }

std::string GetDifficultyName(SoulDungeonModel::Difficulty difficulty) {
  return Locale::get("SOULDUNGEON.DIFFICULTY_" + text::upper(enumName(difficulty)));
}

// Joins the difficulty's name and the floor's index within the model; an unknown floor gives an
// empty string.
std::string GetName(int floorId) {
  const auto model = getModel(floorId);
  return model ? GetDifficultyName(model->difficulty) + " " + ZUtil::commaNotation(model->GetIdx()) : "";
}

}  // namespace SoulDungeonDataSet
