/*
 * Fills the slots that show captain equipment, in a list or as worn. Both kinds pass the piece's
 * id to a nested base slot, which looks up the icon and the element.
 */
#include "view/captain/CaptainEquipSlots.h"

#include "control/ui/UIManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/screens/Captain.h"

void SlotCaptainEquipBase::OnActivate(int captainEquipId) {
  const auto model = CaptainDataSet::GetEquipmentModel(captainEquipId);
  _equipIcon.set(CaptainDataSet::GetEquipIcon(captainEquipId));
  // An unknown id gets an empty sprite, so no element stays from the piece shown before.
  _attributeIcon.set(model ? CommonEnumUtil::getAttributeSprite(model->attribute) : engine::Sprite{});
}

void SlotCaptainEquipList::OnCreate() { _thisBtn.onClick(this, &SlotCaptainEquipList::OnClickThisBtn); }

void SlotCaptainEquipList::OnActivate(const Ref<CaptainEquipmentModel>& equipModel,
                                      const Ref<CaptainCombatData>& captainCombatData) {
  _equipModel = equipModel;
  _combatData = captainCombatData;
  _slotBase->OnActivate(equipModel->id);
  // A piece counts as owned when the combat data returns an entry for it, and only an owned one
  // can carry the worn mark.
  const bool isOwned = bool(captainCombatData->GetCaptainEquip(equipModel->id));
  _objMount.setActive(isOwned && captainCombatData->IsMountCaptainEquip(equipModel->id));
  _activeTypeSetting.active(isOwned);
}

void SlotCaptainEquipList::OnClickThisBtn() const {
  // Nothing to open until OnActivate has set a model.
  if (!_equipModel) return;
  UIManager::show(UI::Type::CaptainEquipInfo,
                  PopupCaptainEquipInfoScreen::MakeParam(_combatData, _equipModel->id, true));
}

void SlotCaptainEquipMount::OnActivate(Ref<CaptainEquipment> captainEquip) {
  _captainEquip = std::move(captainEquip);
  _objEmpty.setActive(!_captainEquip);
  _objMount.setActive(bool(_captainEquip));
  // An empty place leaves the base slot as it was, hidden or not.
  if (_captainEquip) _slotBase->OnActivate(_captainEquip->equipment_id);
}
