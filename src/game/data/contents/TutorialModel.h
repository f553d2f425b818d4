#pragma once

#include "game/data/Bean.h"
#include "game/data/stage/StageModel.h"

struct TutorialModel : Bean {
  int id = 0;
  int stage = 0;  // where it becomes due; 0 for one that a screen starts

  void setdata(const Json& json) override;
};

struct TutorialDialogueModel : Bean {
  NAMED_MEMBER_ENUM(SpeakerPosType, TopRight, TopLeft, BottomRight, BottomLeft);

  int tutorial_id = 0;
  int idx = 0;
  bool is_indicator = false;
  bool is_tab = false;
  int speaker_id = 0;
  int face_id = 0;
  SpeakerPosType speakerPosType{};

  void setdata(const Json& json) override;
};

struct TutorialStageModel : StageRange {
  int start_cutscene = 0;
  int end_cutscene = 0;

  void setdata(const Json& json) override;

  Ref<MonsterModel> getRandomStageMonsterModel() const;
  /// One monster drawn from the pool. Nothing in the game calls it.
  RefList<MonsterModel> getMonsterModelList() const { return {getRandomStageMonsterModel()}; }
  static StageModel::StageType GetTutorialStageType(int stageIdx);
};
