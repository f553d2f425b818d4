/*
 * Shows one battle's boss and enemies as thumbnails, from parameters that are read anew at each
 * activation.
 */
#include "view/captain/SlotCaptainBattleEnemy.h"

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"

namespace {

// Id 0 hides the place and asks for no thumbnail.
void show(const ui::Image& thumbnail, int heroId, bool isAwaken) {
  thumbnail.setActive(heroId != 0);
  if (heroId != 0) thumbnail.set(ResourceManager::getHeroThumbnail(heroId, isAwaken ? 1 : 0));
}

}  // namespace

void SlotCaptainBattleEnemy::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  PromoteBattleId = param.get<int>("battle_id");
  const auto& monsters = param.get<std::vector<int>>("monster_list");
  // All places are hidden first: with 2 monsters for 5 places the loop below reaches only the
  // first 2, and a reused slot would still show the last battle's in the others.
  for (const auto& slot : _slotEnemyList) slot.setActive(false);
  show(_slotBoss, param.get<int>("boss_id"), param.get<bool>("is_boss_awaken"));
  // Places beyond the layout's are left out; the tables hold no more than it has.
  for (int index = 0; index < std::min(countOf(monsters), countOf(_slotEnemyList)); ++index)
    show(_slotEnemyList[index], monsters[index], param.get<bool>("is_monster_awaken"));
}

void SlotCaptainBattleEnemy::SetFightable(bool isActive) const {
  _slotBoss.setGrey(!isActive);
  for (const auto& slot : _slotEnemyList) slot.setGrey(!isActive);
}
