#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"

struct Hero;
struct PlayerCaptain;

/// The stars of a grade or, once awakened, of the awakening. Layout: common/ObjHeroGradeGrid.
class ObjHeroGradeGrid final : public ui::View {
 public:
  using View::View;

  void BuildGrade(int grade, int awake);
  void Build(const Hero& hero);
  void Build(const PlayerCaptain& captain);

  int grade() const { return _grade; }
  int awaken() const { return _awaken; }

 private:
  UITypeSetting _row = root();
  int _grade = 0;
  int _awaken = 0;
};
