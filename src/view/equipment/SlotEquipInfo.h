#pragma once

#include "game/data/equipment/EquipmentData.h"
#include "view/equipment/SlotCrest.h"

/// A crest row of the equipment card. It is hidden until reinforcing has opened it.
class SlotEquipInfoCrest final : public SlotCrest {
 public:
  using SlotCrest::SlotCrest;

  void OnCreate(int idx);
  void OnActivate(const EquipmentData& piece, bool isView);

 private:
  void BuildClosed(int extraSlot) const;
  void OnClickLockBtn();
  void AfterLock();

  ui::Text _unlockAddCrestText = child("unlockAddCrestText");
  EquipmentData _equipmentData;
  int _idx = 0;
};

/// The card of a piece: its name, stats and crests. Layout: equipment/SlotEquipInfo.
class SlotEquipInfo final : public ui::View {
 public:
  explicit SlotEquipInfo(ui::Node root);

  /// `isView` leaves the locks out.
  void OnActivate(const EquipmentData& piece, bool isView);
  /// Shows the outcome of a roll.
  void SetAfterCrestSlot();

 private:
  void BuildStats() const;
  void BuildCrests(bool isView) const;

  UITypeSetting _typeSetting = root();
  ui::Image _equipmentImage = child("equipmentImage");
  ui::Text _nameText = child("nameText");
  ui::Text _rarityText = child("rarityText");
  ui::Text _tierText = child("tierText");
  ui::Nested<SlotStat> _mainStatSlot = child("mainStatSlot");
  ui::Nested<SlotStat> _subStatSlot1 = child("subStatSlot1");
  ui::Nested<SlotStat> _subStatSlot2 = child("subStatSlot2");
  std::vector<ui::Nested<SlotEquipInfoCrest>> _crestSlotList = childrenOf("crests");
  ui::Node _crestEffect = child("crestHalo");
  ui::Node _noCrestObj = child("noCrestObj");
  EquipmentData _equipmentData;
};
