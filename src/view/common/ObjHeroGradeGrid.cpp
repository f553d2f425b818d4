/*
 * Turns a grade and an awakening count into a row look and a number of marks.
 */
#include "view/common/ObjHeroGradeGrid.h"

#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"

void ObjHeroGradeGrid::BuildGrade(int grade, int awake) {
  constexpr int AwakeningsPerTier = 5;
  _grade = grade;
  _awaken = awake;
  const int tier = awake < 1 ? 0 : awake <= AwakeningsPerTier ? 1 : 2;
  _row.active(tier);
  // Each look starts counting afresh: awake 5 gives tier 1 with 5 marks, awake 7 gives tier 2 with
  // 2.
  const int count = tier == 0 ? grade : awake - (tier - 1) * AwakeningsPerTier;
  _row.setProperty("count", count);
  // "made" only grows, so it keeps the highest count so far.
  if (count > static_cast<int>(_row.number("made"))) _row.setProperty("made", count);
}

void ObjHeroGradeGrid::Build(const Hero& hero) { BuildGrade(hero.grade, hero.awake); }

void ObjHeroGradeGrid::Build(const PlayerCaptain& captain) { BuildGrade(captain.grade, captain.awake); }
