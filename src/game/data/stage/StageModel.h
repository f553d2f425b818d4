#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/BBNumber.h"
#include "game/data/Bean.h"

class CombatUnitInfo;
class StageData;
struct CombatGroupEffectModel;
struct MonsterModel;
struct TutorialStageModel;

/// A run of stages that share their name, scenery and monsters.
struct StageRange : Bean {
  int id = 0;
  int start_idx = 0;
  int end_idx = 0;  // inclusive
  std::string stage_name_key;
  std::string bg_res_key;
  std::string monster_pool;
  std::vector<int> monster_list;
  int level_adjust = 0;  // added to the level of a boss
  float light_weight = 0;

  bool covers(int stageIdx) const { return start_idx <= stageIdx && stageIdx <= end_idx; }
  /// Nothing in the game calls it.
  bool isNightStage() const { return light_weight <= 0.25f; }
  /// Logs that no range covers a stage, which is then played in the first range.
  static void reportUncovered(int stageIdx);

 protected:
  void fillRange(const Json& json, std::string_view poolSeparator);
};

struct StageModel : StageRange {
  NAMED_MEMBER_ENUM(StageType, NormalStage, EliteStage, BossStage, Arena, Island, Tower, Souldungeon, Raid, Wasteland,
                    GuildBoss, MagiciteMine, AwakenBattle);

  int boss_id = 0;
  bool is_boss_appear = false;
  Ref<StageData> stageData;

  void setdata(const Json& json) override;
  void SetTutorialStageModel(const TutorialStageModel& model);

  static StageType GetStageType(int stageIdx);
  /// The stage that the voyage goes on from at a start, with this one saved: an elite stage is met again from the stage
  /// before it.
  static int ResumeStage(int savedStage);
  /// Always the same object, moved to `idx`, so that the monsters keep their cycle from stage to stage.
  Ref<StageData> GetStageData(int idx);
};

/// The stage being fought, and the shuffled cycle of its range's monsters.
class StageData {
 public:
  explicit StageData(const StageModel& row);
  StageData(const TutorialStageModel& row, int idx);

  /// A copy of the row: the battle may hold this object after the tables are gone.
  const StageModel& model() const { return _model; }
  const std::string& stageNameKey() const { return _model.stage_name_key; }
  const std::string& bgResKey() const { return _model.bg_res_key; }
  int levelAdjust() const { return _model.level_adjust; }
  /// Nothing in the game calls it.
  float lightWeight() const { return _model.light_weight; }
  int stageIdx() const { return _stageIdx; }
  StageModel::StageType stageType() const { return m_stageType; }

  void SetStageData(int idx, StageModel::StageType type);
  Ref<MonsterModel> GetNextMonsterModel();
  /// The enemies of the next fight.
  RefList<CombatUnitInfo> GetMonsterInfoList();

 private:
  void shuffleMonsters();

  StageModel _model;
  StageModel::StageType m_stageType = StageModel::StageType::NormalStage;
  int _stageIdx = 0;
  std::deque<int> monsterEntry;
};

/// A boss that the player can challenge from the boss list.
struct StageBossModel : Bean {
  int id = 0;
  int unlock_stage = 0;
  int level = 0;
  int boss_id = 0;  // a monster row
  int reward_essence = 0;
  BBNumber reward_magicite;
  RefList<CombatGroupEffectModel> EffectList;

  void setdata(const Json& json) override;
};
