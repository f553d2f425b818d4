/*
 * Fills a fixed row of icons from a unit's available buffs.
 */
#include "view/widgets/BuffRow.h"

#include "game/combat/rules/CombatUnit.h"

void BuffRow::Build(const CombatUnit* unit) {
  const auto running = filtered(unit ? unit->GetBuffInfoList() : RefList<CombatBuffInfo>(),
                                [](const auto& buff) { return buff->IsAvailableBuff(); });
  // Spare icons get type id 0: with five icons and three buffs, the last two do. A sixth buff
  // would turn on the ellipsis.
  for (size_t i = 0; i < m_buffList.size(); ++i) m_buffList[i]->UpdateView(i < running.size() ? running[i]->typeId : 0);
  m_ellipsisObj.setActive(running.size() > m_buffList.size());
}
