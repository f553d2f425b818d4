#pragma once

#include <string>

#include "game/data/Bean.h"

struct CutsceneModel : Bean {
  int id = 0;
  int season = 0;
  int stage = 0;  // the id of the stage boss that unlocks it; 0 for none
  int location = 0;

  void setdata(const Json& json) override;
};

/// A screen effect that is played as a line of dialogue comes or goes.
struct DialogueDirectionModel : Bean {
  NAMED_MEMBER_ENUM(DirectionType, NONE, Enter, Focusline, Shout, WhiteFin, WhiteFout, BlackFin1, BlackFout1, BlackFin2,
                    BlackFout2, BlackFin3, BlackFout3, Hit, Spotlight, Dim, DarkStory, Exit);

  int id = 0;
  float time = 0;
  DirectionType directionType{};

  void setdata(const Json& json) override;
};

struct DialogueModel : Bean {
  NAMED_MEMBER_ENUM(SpeakerPosType, NONE = -1, Left, Center, Right);
  NAMED_MEMBER_ENUM(ContentType, Dialogue, Narration, Select);

  int chapter = 0;  // the cutscene's id
  int id = 0;
  int speaker_id = 0;
  bool is_finish = false;
  int next_id = 0;
  int face = 0;
  int enter_direction = 0;
  int exit_direction = 0;
  std::string content;
  SpeakerPosType speaker_pos_type{};
  ContentType contentType{};

  void setdata(const Json& json) override;

  // The dialogue box plays no direction: the end of a line only sets the face again.
  /// Null for none. Nothing in the game calls it.
  Ref<DialogueDirectionModel> getEnterDirectionModel() const;
  /// Null for none. Nothing in the game calls it.
  Ref<DialogueDirectionModel> getExitDirectionModel() const;
  std::string getSpeakerName() const;
  std::string getJobStr() const;
};

/// One of the answers that a line of dialogue offers.
struct DialogueSelectModel : Bean {
  int chapter = 0;
  int dialogue_id = 0;
  int id = 0;
  int next_dialogue_id = 0;
  std::string content;

  void setdata(const Json& json) override;
};
