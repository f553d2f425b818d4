/*
 * Loads the stage ranges, monsters and bosses, and turns any stage number into the range that
 * describes it. It also keeps the running boss battle's id and works out what a cleared stage
 * earns, drawing on the player's features, level and the current combat's buff.
 */
#include "game/data_set/StageDataSet.h"

#include <cmath>

#include "game/combat/flow/CombatMain.h"
#include "game/data/Table.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/Display.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace StageDataSet {
namespace {

struct State {
  Table<StageModel, &StageModel::id> ranges;
  Table<MonsterModel, &MonsterModel::id> monsters;
  Table<MonsterResourceModel, &MonsterResourceModel::monster_id> monsterResources;
  Table<StageBossModel, &StageBossModel::id> bosses;
  int last_stage_idx = 0;
  int max_stage = 1;
  int bossBattleId = 0;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& tables = json.at("stage_data_set");
  // Also puts the highest stage back to 1 and forgets the boss battle, and lets the search for the
  // last stage start from 0.
  state = {};
  state.ranges.load(tables.at("stage_model"));
  state.monsters.load(tables.at("monster_model"));
  state.monsterResources.load(tables.at("monster_resource_model"));
  state.bosses.load(tables.at("stage_boss_model"));
  // Takes the largest end of any range, so the rows may come in any order.
  for (const auto& range : state.ranges.list()) state.last_stage_idx = std::max(state.last_stage_idx, range->end_idx);
  CombatValue::InitCombatValue(tables.at("combat_value"));
}

int maxStage() { return state.max_stage; }

void UpdateMaxStage(int idx) { state.max_stage = std::max(state.max_stage, idx); }

int BossBattleId() { return state.bossBattleId; }

void SetBossBattleId(int battleId) { state.bossBattleId = battleId; }

// With a last stage of 1000, stage 1000 stays as it is, 1001 becomes 1, and 2000 leaves a
// remainder of 0, which stands for 1000. The test for 0 avoids dividing by zero when no ranges are
// loaded. A stage that falls in a gap between ranges is reported and gets the range with id 1.
Ref<StageModel> getStageModel(int idx) {
  const int last = state.last_stage_idx;
  const int wrapped = idx > last && last != 0 ? idx % last : idx;
  if (auto range = GetStageModelByStage(wrapped == 0 ? last : wrapped)) return range;
  StageRange::reportUncovered(idx);
  return GetStageModelById(1);
}

Ref<StageModel> GetStageModelByStage(int stage) {
  return firstWhere(state.ranges.list(), [&](const auto& range) { return range->covers(stage); });
}

Ref<StageModel> GetStageModelById(int id) { return state.ranges.find(id); }

// The range is found by the wrapped number, but it is handed the real one, so stages past the
// table's end can still differ from their first round.
Ref<StageData> GetStageData(int idx) { return getStageModel(idx)->GetStageData(idx); }

Ref<MonsterModel> getMonsterModel(int id) { return state.monsters.find(id); }

Ref<MonsterResourceModel> GetMonsterResourceModel(int id) { return state.monsterResources.find(id); }

Ref<StageBossModel> GetStageBossModel(int id) { return state.bosses.find(id); }

RefList<StageBossModel> GetStageBossList() { return state.bosses.list(); }

// Expects boss ids to follow one another without gaps. After the last boss there is no next row,
// and the answer is false.
bool IsNextBossInReach() {
  const auto boss = GetStageBossModel(PlayerDataSet::player()->last_boss_id + 1);
  return boss && CombatMain::m_curStageIdx() >= boss->unlock_stage;
}

BBNumber GetStageClearMana(int stage) {
  return FeatureTypeManager::getResultValue(FeatureType::IncEngineManaEarn, BBNumber(stage) * 100);
}

BBNumber GetStageClearMetal(int stage) {
  // Rounds down, so the growth comes in jumps. At stage 250 the three steps are 25, 12 and 2,
  // which makes the base 250 * 100 * 1.01^25 * 13 * 4.
  const auto steps = [&](float perStage) { return std::floor(static_cast<float>(stage) * perStage); };
  const BBNumber base =
      BBNumber(stage) * 100 * BBNumber::Pow(1.01, steps(0.1f)) * (steps(0.05f) + 1) * BBNumber::Pow(2, steps(0.01f));
  const BBNumber levelFactor =
      PlayerDataSet::GetUserInfoBuff(PlayerDataSet::UserInfoBuffType::Stat, PlayerDataSet::getPlayer()->level);
  // The buff counts only while its mode is on; otherwise 0 leaves the last factor at 1.
  const float buff = CombatMain::stageManaMetalBuffMode ? CombatMain::stageMetalBuffValue : 0;
  return FeatureTypeManager::getResultValue(FeatureType::IncMetalEarn, base) * levelFactor * (1 + buff);
}

// The stage number itself is the base, so a boss at stage 40 starts from 40 before the bonus.
BBNumber GetBossClearMagicite(int stage, bool isBoss) {
  return isBoss ? FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, stage) : 0;
}

std::string GetBossStageName(int bossId) { return textFor("BOSSSTAGE.STAGE_{}", bossId); }

std::string GetBossStageUnlockDesc(int bossId) {
  const auto boss = GetStageBossModel(bossId);
  return boss ? Locale::getValue("BOSSSTAGE.STATE_TYPE_1", ZUtil::commaNotation(boss->unlock_stage)) : "";
}

}  // namespace StageDataSet
