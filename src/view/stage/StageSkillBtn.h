#pragma once

#include "engine/ui/View.h"
#include "util/RemainTimer.h"

/// A button that rests for a while after each tap, and shows for how long. Layout: stage/StageSkillBtn.
class StageSkillBtn final : public ui::View {
 public:
  /// Seconds of rest for each unit of the skill's id.
  static constexpr int COOLTIME = 30;

  using View::View;

  void onCreate(int id);

 private:
  void onClick();
  void tickCooltimeTimer();

  ui::Node cooltimeObj = child("CooltimeObj");
  ui::Text cooltimeText = child("CooltimeObj/CooltimeText");
  RemainTimer cooltimeTimer;
  int skillId = 0;
};
