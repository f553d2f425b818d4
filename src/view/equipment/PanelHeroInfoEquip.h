/*
 * Declares the hero panel's equipment tab, whose only selection state is the current part and
 * tier. The Build methods redraw one section each from the data sets, the click handlers start
 * actions, and the After methods redraw what those actions changed.
 */
#pragma once

#include "view/equipment/SlotEmblem.h"
#include "view/equipment/SlotEquip.h"
#include "view/equipment/SlotStat.h"
#include "view/hero/PanelHeroInfo.h"
#include "view/widgets/UIObjEnum.h"

/// What a hero wears, every piece that it could wear, and its emblem. Layout: equipment/PanelHeroInfoEquip.
class PanelHeroInfoEquip final : public PanelHeroInfo {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  // Taken from the hero's model rather than from the owned hero, so it also works for heroes that
  // the player lacks.
  int heroId() const;
  Ref<PlayerEquipment> wornPiece(Morvek::EquipPart part) const;

  void BuildEquipment();
  void BuildEquipList();
  void BuildOwnStatSlot();
  void BuildCrest();
  void BuildEmblem();

  void OnChangeMountToggle(Morvek::EquipPart part);
  void stepTier(int by);
  void OnClickEquipBtn(Morvek::EquipPart part);
  void OnClickAutoMountBtn();
  void OnClickEmblemBtn();
  void AfterAutoEquip(bool result);
  void AfterEquipChangeMount();
  void AfterEmblemCraft();
  void AfterEmblemChange();

  OrderedMap<Morvek::EquipPart, ui::Nested<SlotEquipMount>> _currentSlotDic = childrenOf("worn");
  // OnActivate looks up Weapon here, so the layout's "parts" node must hold a toggle for it.
  OrderedMap<Morvek::EquipPart, ui::Toggle> _partToggleDic = childrenOf("parts");
  OrderedMap<Morvek::EquipRarity, ui::Nested<SlotEquipList>> _equipmentSlotDic = childrenOf("pieces");
  ui::Text _currentInfoText = child("currentInfoText");
  ui::Button _tierLeftBtn = child("tierLeftBtn");
  ui::Button _tierRightBtn = child("tierRightBtn");
  ui::Button _autoMountBtn = child("autoMountBtn");
  ui::Nested<SlotStat> _atkStatSlot = child("atkStatSlot");
  ui::Nested<SlotStat> _hpStatSlot = child("hpStatSlot");
  ui::Nested<SlotStat> _defStatSlot = child("defStatSlot");
  ui::Nested<UIObjEnum> _crestEnum = child("crestEnum");
  ui::Nested<UIObjEnum> _soulEnum = child("soulEnum");
  ui::Nested<SlotEmblem> _slotEmblem = child("slotEmblem");
  ui::Clip _emblemCraftObj = child("emblemCraftObj");

  Morvek::EquipPart _currentEquipPart = Morvek::EquipPart::Weapon;
  // Kept from 1 to the highest tier by stepTier; BuildEquipList hides the arrow at either end.
  int _currentTier = 1;
};
