/*
 * Sets the tier for the layout and the badge's text. Without transcendence the grade needs a row
 * in the table; tier 0 returns early and leaves the text as it was.
 */
#include "view/familiar/ObjFamiliarGrade.h"

#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/FamiliarDataSet.h"
#include "util/Locale.h"

void ObjFamiliarGrade::BuildGrade(int grade, int transcend) const {
  constexpr int TranscendTier = 5;
  const int tier = transcend >= 1 ? TranscendTier : FamiliarDataSet::getGradeModel(grade)->tier;
  root().setProperty("tier", tier);
  if (tier == 0) return;
  ui::Text(root()).set(transcend >= 1 ? Locale::get(fmt::format("FAMILIAR.TRANSCEND_GRADE_{}", transcend))
                                      : FamiliarDataSet::getFamiliarGrade(grade));
}
