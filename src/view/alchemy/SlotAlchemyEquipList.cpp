/*
 * Fills one slot of the alchemy result list from an equipment view and remembers the piece, so
 * that a later click can open its info popup.
 */
#include "view/alchemy/SlotAlchemyEquipList.h"

#include "control/resource/ResourceManager.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Equipment.h"
#include "game/screens/Screens.h"

void SlotAlchemyEquipList::onActivate(const EquipmentView& view) {
  _piece = {view.equipment_id, view.tier, view.rarity};
  _isNew = view.is_new;
  _equipmentSlot->OnActivate(SlotEquip::MakeParam(_piece, _isNew));
  _heroImage.set(ResourceManager::getHeroThumbnail(view.getModel()->hero_id, true));
  _tierThumb.set(EquipmentDataSet::GetTierIcon(view.tier));
  // A piece that is not new shows the orbs it became; for a new one the amount is not written at
  // all.
  _orbAnim.setActive(!_isNew);
  if (!_isNew) _orbValue.set(ResultItemUtil::getAmountStr(ResultItem::Target::EquipmentOrb, view.orb));
  BuildEffect(view.rarity);
}

void SlotAlchemyEquipList::onClickThisBtn() const {
  if (_isNew) UIManager::enter(UI::Type::EquipInfo, PopupEquipInfoScreen::MakeParam(_piece));
}
