/*
 * Shows pieces of equipment as icons, in a browser list and in the places where a hero wears them.
 * Both of those slots hand their piece through SlotEquip::MakeParam to a nested SlotEquip, which
 * draws icon and frame, and add their own marks around it. Each keeps a copy of the piece from its
 * OnActivate, because the details opened later are made from that copy.
 */
#include "view/equipment/SlotEquip.h"

#include "control/ui/UIManager.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/screens/Equipment.h"
#include "game/screens/Hero.h"
#include "util/Locale.h"

void SlotEquip::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  const auto& piece = param.get<EquipmentData>("equipment_data");
  // Model id 0 stands for no piece: the icon is hidden, the frame falls back to Advanced, and the
  // new mark stays off whatever the parameter says.
  const bool isEmpty = piece.modelId == 0;
  _equipmentIcon.setActive(!isEmpty);
  _equipmentIcon.set(EquipmentDataSet::GetIcon(piece.modelId, piece.tier));
  _rarityTypeSetting.active(isEmpty ? Morvek::EquipRarity::Advanced : piece.rarity);
  buildNewIcon(!isEmpty && param.get<bool>("is_new"));
}

SlotEquipList::SlotEquipList(ui::Node root) : CustomSlotInterface(std::move(root)) {
  _thisBtn.onClick(this, &SlotEquipList::OnClickThisBtn);
}

void SlotEquipList::OnActivate(const EquipmentData& equipmentData, bool isMounted) {
  _equipmentData = equipmentData;
  _equipmentSlot->OnActivate(SlotEquip::MakeParam(equipmentData, false));
  _typeSetting.active(!EquipmentDataSet::IsOwn(equipmentData));
  SetMountActive(isMounted);
}

void SlotEquipList::OnClickThisBtn() const {
  UIManager::show(UI::Type::EquipInfo, PopupEquipInfoScreen::MakeParam(_equipmentData));
}

void SlotEquipMount::OnActivate(Ref<PlayerEquipment> piece) {
  playerEquipment = piece;
  // The default data overwrites the last piece, so ShowInfo cannot open the card of one that was
  // taken off.
  equipmentData = piece ? EquipmentData(*piece) : EquipmentData::Default();
  _emptySlot.setActive(!piece);
  _mountObj.setActive(bool(piece));
  if (!piece) return;
  _equipmentSlot->OnActivate(SlotEquip::MakeParam(equipmentData, false));
  _tierImage.set(EquipmentDataSet::GetTierIcon(equipmentData.tier));
}

void SlotEquipMount::ShowInfo() const {
  if (equipmentData.IsNull()) return UIManager::playToast(Locale::get("KNIGHT.EQUIPMENT_IS_EMPTY"));
  UIManager::show(UI::Type::HeroInfoToastEquip, PopupToastInfoEquipScreen::MakeParam(equipmentData));
}
