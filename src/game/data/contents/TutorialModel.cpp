/*
 * Reads tutorials, their dialogue lines and the tutorial stages from JSON, and picks a monster and
 * a stage type for such a stage.
 */
#include "game/data/contents/TutorialModel.h"

#include "base/Random.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/StageDataSet.h"

void TutorialModel::setdata(const Json& json) { BEAN_FILL(json, id, stage); }

void TutorialDialogueModel::setdata(const Json& json) {
  BEAN_FILL(json, tutorial_id, idx, is_indicator, is_tab, speaker_id, face_id);
  read(json, "speaker_pos_type", speakerPosType);
}

void TutorialStageModel::setdata(const Json& json) {
  // Fills the part inherited from StageRange; the line below adds just the two cutscenes.
  fillRange(json, ",");
  BEAN_FILL(json, start_cutscene, end_cutscene);
}

Ref<MonsterModel> TutorialStageModel::getRandomStageMonsterModel() const {
  // Draws anew on each call, so two calls for the same stage can give different monsters.
  return StageDataSet::getMonsterModel(Random::shared().pick(monster_list));
}

StageModel::StageType TutorialStageModel::GetTutorialStageType(int stageIdx) {
  // Just the exact end stage is a boss stage; a larger index counts as normal again.
  return stageIdx == ContentsDataSet::TUTORIAL_END_STAGE ? StageModel::StageType::BossStage
                                                         : StageModel::StageType::NormalStage;
}
