/*
 * Serves the wasteland bosses and the vessel parts, and turns the player's parts into stat
 * bonuses. InitModel loads the tables; SetVelkorParts merges the owned parts and rebuilds a flat
 * list of bonuses from them. The two buff functions sum over that list, so a stat query needs no
 * table lookups. The player's record, best run, battle id and rewards are merely stored for other
 * code.
 */
#include "game/data_set/WastelandDataSet.h"

#include <algorithm>
#include <vector>

#include "base/Json.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/Table.h"
#include "game/data/combat/CombatTargetModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data/wasteland/VelkorParts.h"
#include "game/data_set/Display.h"
#include "game/reward/ResultItem.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace WastelandDataSet {
namespace {

/// Of one owned part, at its level.
struct Bonus {
  StatType stat;
  CombatTargetModel::TargetBase target;
  float value;
};

struct State {
  Table<WastelandBossModel, &WastelandBossModel::id> bosses;
  Table<VelkorPartsModel, &VelkorPartsModel::id> partsModels;
  Table<VelkorPartsLevelModel, &VelkorPartsLevelModel::velkor_parts_id, &VelkorPartsLevelModel::level> partsLevels;

  Table<VelkorParts, &VelkorParts::velkor_parts_id> parts;
  // Derived from the owned parts and the two parts tables. It is rebuilt whole and not patched, so
  // any change to those sources needs a call to UpdateVelkorPartsStat.
  std::vector<Bonus> bonuses;
  Ref<PlayerWasteland> player;
  Ref<PlayerWastelandParty> bestRun;
  int battleId = 0;
  RefList<ResultItem> rewards;
} state;

// Growth of 10% a level, compounded, with level 1 as the base: level 1 gives a factor of 1, level
// 2 gives 1.1 and level 3 gives 1.21.
BBNumber growthAt(int level) { return BBNumber::Pow(1.1f, level - 1); }

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("wasteland_model_set");
  // Clears the owned parts and their bonuses too, so SetVelkorParts must run after this.
  state = {};
  state.bosses.load(set["boss_model"]);
  state.partsModels.load(set["parts_model"]);
  state.partsLevels.load(set["parts_level_model"]);
}

Ref<WastelandBossModel> GetWastelandBossModel(int id) { return state.bosses.find(id); }

BBNumber GetWastelandBossHp(BBNumber baseHp, int level) { return baseHp * growthAt(level); }

BBNumber GetWastelandBossAtk(BBNumber baseAtk, int level) { return baseAtk * growthAt(level); }

Ref<VelkorPartsModel> GetVelkorPartsModel(int id) { return state.partsModels.find(id); }

RefList<VelkorPartsModel> GetVelkorPartsModelList() { return state.partsModels.list(); }

Ref<VelkorPartsLevelModel> GetVelkorPartsLevelModel(int partsId, int level) {
  return state.partsLevels.find(partsId, level);
}

// True when no row lies above the level: with rows 1 to 5, level 5 passes and level 4 does not. An
// empty list of rows passes as well.
bool IsPartsMaxLevel(int partsId, int level) {
  return std::ranges::all_of(state.partsLevels.list(partsId), [=](const auto& row) { return level >= row->level; });
}

Ref<VelkorParts> GetVelkorParts(int partsId) { return state.parts.find(partsId); }

RefList<VelkorParts> GetVelkorPartsList() { return state.parts.list(); }

// The merge has to come first, because the rebuild reads the levels from the merged parts.
void SetVelkorParts(const Json& json) {
  state.parts.merge(json);
  UpdateVelkorPartsStat();
}

// Walks the models and looks up the owned part for each, so the list follows the order of the
// models table. A part gives no bonus if it is not owned, has no stat type or lacks a row for its
// level.
void UpdateVelkorPartsStat() {
  state.bonuses.clear();
  for (const auto& model : GetVelkorPartsModelList()) {
    const auto owned = GetVelkorParts(model->id);
    if (model->statType == StatType::None || !owned) continue;
    if (const auto row = GetVelkorPartsLevelModel(model->id, owned->level))
      state.bonuses.push_back({model->statType, model->targetBase, row->stat_value});
  }
}

BBNumber GetPartsBuffStat(StatType type, const CombatUnitInfo& unit) {
  // Bonuses to attack speed are looked up as AtkSpdRatio, so asking for either type gives the same
  // sum.
  if (type == StatType::AtkSpd) type = StatType::AtkSpdRatio;
  BBNumber sum;
  for (const Bonus& bonus : state.bonuses) {
    if (bonus.stat == type && CombatTargetModel::CheckTargetBaseSatisfy(unit, bonus.target)) sum += bonus.value;
  }
  return sum;
}

// There is no unit to test here, so a bonus counts whatever its target. Outside stage and boss
// modes the sum is returned before anything is added.
BBNumber GetPartsBuffForStage(StatType type) {
  BBNumber sum;
  if (!CombatMain::IsStageMode() && !CombatMain::IsBossMode()) return sum;
  for (const Bonus& bonus : state.bonuses) {
    if (bonus.stat == type) sum += bonus.value;
  }
  return sum;
}

Ref<PlayerWasteland> playerWasteland() { return state.player; }

void SetPlayerWasteland(const Json& json) { replaceFrom(state.player, json); }

Ref<PlayerWastelandParty> playerWastelandParty() { return state.bestRun; }

void SetPlayerWastelandParty(const Json& json) { replaceFrom(state.bestRun, json); }

int BattleId() { return state.battleId; }

void SetBattleId(int id) { state.battleId = id; }

RefList<ResultItem> RewardList() { return state.rewards; }

void SetRewardList(RefList<ResultItem> items) { state.rewards = std::move(items); }

engine::Sprite GetVelkorPartsIcon(int partsId) {
  return spriteFor(AtlasName::VELKOR_PARTS, "Img_VelkorParts_{}", partsId);
}

std::string GetVelkorPartsName(int partsId) { return textFor("VELKORPARTS.NAME_{}", partsId); }

// Both the part and its level must have rows, since neither lookup is checked. A feature formats
// the raw value in its own way; without one, the value is a fraction shown as a percentage, so
// 0.125 is passed on as 12.5.
std::string GetVelkorEffectStr(int partsId, int level) {
  const FeatureType feature = GetVelkorPartsModel(partsId)->featureType;
  const float value = GetVelkorPartsLevelModel(partsId, level)->stat_value;
  return Locale::getValue(fmt::format("VELKORPARTS.EFFECT_{0}", partsId),
                          feature != FeatureType::NONE ? CommonEnumUtil::getFeatureTypeValueStr(feature, value, true)
                                                       : ZUtil::commaNotation(value * 100, 2));
}

}  // namespace WastelandDataSet
