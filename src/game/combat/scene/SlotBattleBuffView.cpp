/*
 * Shows the icon of one buff type; type 0 hides the slot and skips the sprite lookup.
 */
#include "game/combat/scene/SlotBattleBuffView.h"

#include "game/data_set/SkillDataSet.h"

void SlotBattleBuffView::UpdateView(int typeId) {
  setActive(typeId != 0);
  m_imgCurBuff.setActive(typeId != 0);
  if (typeId != 0) m_imgCurBuff.set(SkillDataSet::GetBuffSprite(typeId));
}
