/*
 * Turns stage ranges into fights. A StageModel fills its row and then builds one StageData, which
 * copies the row and shuffles its monsters. GetStageData moves that object to a stage index, and
 * GetMonsterInfoList draws the next enemy from it. The object is shared, so moving it also changes
 * the stage for whoever still holds it.
 */
#include "game/data/stage/StageModel.h"

#include "base/Random.h"
#include "base/Text.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/contents/TutorialModel.h"
#include "game/data_set/SkillDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "util/Log.h"

void StageRange::fillRange(const Json& json, std::string_view poolSeparator) {
  BEAN_FILL(json, id, start_idx, end_idx, stage_name_key, bg_res_key, monster_pool, level_adjust, light_weight);
  monster_list = text::splitInts(monster_pool, poolSeparator);
}

void StageRange::reportUncovered(int stageIdx) {
  Log::e(fmt::format("Stage Idx [{}] is Invalid Idx. Force Moving to Stage 01. And Check this out", stageIdx));
}

void StageModel::setdata(const Json& json) {
  fillRange(json, " ");
  BEAN_FILL(json, boss_id, is_boss_appear);
  // Has to come last: StageData copies the row and shuffles monster_list at once, and later
  // changes to the row do not reach it.
  stageData = makeRef<StageData>(*this);
}

// Copies the range part alone; boss_id and is_boss_appear keep the values they had.
void StageModel::SetTutorialStageModel(const TutorialStageModel& model) { StageRange::operator=(model); }

// With a cycle of 10, stages 10 and 20 are elite and 11 is normal. BossStage never comes from
// here; it has to be passed to SetStageData.
StageModel::StageType StageModel::GetStageType(int stageIdx) {
  return stageIdx % CombatValue::BOSS_STAGE_CYCLE() == 0 ? StageType::EliteStage : StageType::NormalStage;
}

int StageModel::ResumeStage(int savedStage) {
  // With a cycle of 10, a saved 20 gives 19 and 21 stays. 0 counts as elite and would give -1,
  // which max lifts to 1.
  return std::max(1, GetStageType(savedStage) == StageType::EliteStage ? savedStage - 1 : savedStage);
}

Ref<StageData> StageModel::GetStageData(int idx) {
  stageData->SetStageData(idx, GetStageType(idx));
  return stageData;
}

StageData::StageData(const StageModel& row) : _model(row) {
  // When a row is filled again, it still holds its former StageData, and this copy would keep that
  // one alive.
  _model.stageData = nullptr;
  shuffleMonsters();
}

StageData::StageData(const TutorialStageModel& row, int idx)
    : m_stageType(TutorialStageModel::GetTutorialStageType(idx)), _stageIdx(idx) {
  _model.SetTutorialStageModel(row);
  shuffleMonsters();
}

void StageData::shuffleMonsters() {
  auto ids = _model.monster_list;
  Random::shared().shuffle(ids);
  monsterEntry.assign(ids.begin(), ids.end());
}

void StageData::SetStageData(int idx, StageModel::StageType type) {
  _stageIdx = idx;
  m_stageType = type;
}

Ref<MonsterModel> StageData::GetNextMonsterModel() {
  if (monsterEntry.empty()) {
    Log::w("No monsters in the stage range", _model.id);
    return nullptr;
  }
  const int monsterId = monsterEntry.front();
  monsterEntry.pop_front();
  // Goes back to the end: [7, 3, 9] yields 7 and becomes [3, 9, 7], so each entry comes up once
  // per round.
  monsterEntry.push_back(monsterId);
  return StageDataSet::getMonsterModel(monsterId);
}

RefList<CombatUnitInfo> StageData::GetMonsterInfoList() {
  const bool isBoss = m_stageType == StageModel::StageType::BossStage;
  auto monster = isBoss ? StageDataSet::getMonsterModel(_model.boss_id) : GetNextMonsterModel();
  if (isBoss && !monster) {
    Log::w(fmt::format("{0}stage :: Boss id - {0} is invalid MonsterModel. Check this out", _model.boss_id));
    monster = GetNextMonsterModel();
  }
  // The level adjustment and the boss flag follow the stage type, so a pool monster that replaces
  // an unknown boss gets them too.
  return {CombatUnitInfo::ofStageMonster(*monster, _stageIdx, isBoss ? levelAdjust() : 0, isBoss, 0)};
}

void StageBossModel::setdata(const Json& json) {
  BEAN_FILL(json, id, unlock_stage, level, boss_id, reward_essence, reward_magicite);
  EffectList.clear();
  for (const auto key : {"group_effect_id_1", "group_effect_id_2", "group_effect_id_3"}) {
    // Ids without an effect are skipped, so the list can be shorter than three and its positions
    // need not match the key numbers.
    if (auto effect = SkillDataSet::GetCombatGroupEffectModel(json.at(key).asInt())) EffectList.push_back(effect);
  }
}
