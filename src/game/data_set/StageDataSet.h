#pragma once

#include <string>

#include "base/BBNumber.h"
#include "game/data/stage/CombatValue.h"
#include "game/data/stage/MonsterModel.h"
#include "game/data/stage/StageModel.h"

/// The endless stages with their monsters and bosses.
namespace StageDataSet {

/// The skill tables must be loaded first: bosses look up their group effects.
void initModel(const Json& json);

/// The highest stage cleared since the game was started. Nothing in the game calls it.
int maxStage();
void UpdateMaxStage(int idx);
/// The server's id of the running boss battle.
int BossBattleId();
void SetBossBattleId(int battleId);

/// Past the table's end, the stages begin again.
Ref<StageModel> getStageModel(int idx);
Ref<StageModel> GetStageModelByStage(int stage);
Ref<StageModel> GetStageModelById(int id);
Ref<StageData> GetStageData(int idx);
Ref<MonsterModel> getMonsterModel(int id);
Ref<MonsterResourceModel> GetMonsterResourceModel(int id);
Ref<StageBossModel> GetStageBossModel(int id);
RefList<StageBossModel> GetStageBossList();
/// Whether the voyage under way has come as far as the stage of the next boss to beat. Only then is the fight worth
/// the guide's arrow: after a return, the knights are not yet what they were when they first came there.
bool IsNextBossInReach();

// What clearing a stage earns, after the player's bonuses.
/// Nothing in the game calls it.
BBNumber GetStageClearMana(int stage);
/// Nothing in the game calls it.
BBNumber GetStageClearMetal(int stage);
/// 0 for a stage without a boss. Nothing in the game calls it.
BBNumber GetBossClearMagicite(int stage, bool isBoss);
std::string GetBossStageName(int bossId);
std::string GetBossStageUnlockDesc(int bossId);

}  // namespace StageDataSet
