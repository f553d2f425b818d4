/*
 * Declares the equipment tab, in which one chosen part is shared by the heading and the piece
 * list.
 */
#pragma once

#include "view/captain/CaptainEquipSlots.h"
#include "view/captain/PageCaptainInfo.h"

/// The equipment tab: what the viewed preset wears, and every captain piece of one part.
class PanelCaptainInfoEquip final : public PanelCaptainInfo {
 public:
  using PanelCaptainInfo::PanelCaptainInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  void BuildCurrentEquip();
  void BuildCurrentInfo();
  void BuildEquipList();
  void AfterChangeMount();
  void AfterPresetChange(const MM::Args&);
  void OnChangePart(Morvek::EquipPart part, bool isOn);

  // OnActivate looks up the weapon toggle with `at`, so the children must include one for that
  // part.
  OrderedMap<Morvek::EquipPart, ui::Toggle> _partToggles = childrenOf("partTabs");
  OrderedMap<Morvek::EquipPart, ui::Nested<SlotCaptainEquipMount>> _mountSlots = childrenOf("mountSlots");
  ui::Text _currentInfoText = child("currentInfoText");
  std::vector<ui::Nested<SlotCaptainEquipList>> _slotEquipList = childrenOf("slotEquipList");
  // OnChangePart sets this before it builds the heading and the list, which take the part from
  // here and not as an argument.
  Morvek::EquipPart _currentEquipPart = Morvek::EquipPart::Weapon;
};
