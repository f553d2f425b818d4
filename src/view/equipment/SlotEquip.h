#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/equipment/EquipmentData.h"

/// The icon of a piece in the frame of its rarity. Layout: equipment/SlotEquip.
class SlotEquip final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(EquipmentData equipmentData, bool isNew) {
    return {{"equipment_data", equipmentData}, {"is_new", isNew}};
  }

  void OnActivate(const Param& param) override;
  void buildNewIcon(bool isNew) const { root().setProperty("isNew", isNew); }

 private:
  ui::Image _equipmentIcon = child("iconImage");
  UITypeSetting _rarityTypeSetting = root();
};

/// A piece in a browser, owned or not. A tap opens its details. Layout: equipment/SlotEquipList.
class SlotEquipList final : public CustomSlotInterface {
 public:
  explicit SlotEquipList(ui::Node root);

  using CustomSlotInterface::OnActivate;
  void OnActivate(const EquipmentData& equipmentData, bool isMounted);
  void SetMountActive(bool isSelected) const { _selectedObj.setActive(isSelected); }

 private:
  void OnClickThisBtn() const;

  ui::Nested<SlotEquip> _equipmentSlot = child("equipmentSlot");
  ui::Button _thisBtn = root();
  UITypeSetting _typeSetting = root();
  ui::Node _selectedObj = child("selectedObj");
  EquipmentData _equipmentData;
};

/// What a hero wears in one part. Layout: equipment/SlotEquipMount, which is also a button.
class SlotEquipMount final : public ui::View {
 public:
  using View::View;

  /// Without a piece it shows the empty place.
  void OnActivate(Ref<PlayerEquipment> piece);
  /// The card of the piece shown, or a toast that nothing is worn.
  void ShowInfo() const;

  Ref<PlayerEquipment> playerEquipment;
  EquipmentData equipmentData;

 private:
  ui::Nested<SlotEquip> _equipmentSlot = child("equipmentSlot");
  ui::Node _emptySlot = child("emptySlot");
  ui::Node _mountObj = child("mountObj");
  ui::Image _tierImage = child("tierImage");
};
