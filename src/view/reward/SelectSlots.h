/*
 * Defines list entries that can be tapped and marked, with what they share held in one template.
 * The tap is wired once on creation; each activation then stores the callback and the entry
 * returned by the derived class's draw, so a slot used again for another row reports the new
 * entry. The four final classes add only their parameters, their nodes and the drawing.
 */
#pragma once

#include "control/ui/UIBase.h"
#include "view/common/ObjSoul.h"
#include "view/equipment/SlotEquip.h"

struct HeroModel;

/// An entry of a list to choose from. A tap reports its index and its `Entry` to "clickCb".
template <class Entry>
class SelectSlot : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  using ClickCallback = Callback<int, Entry>;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The callback, index and entry are read at the moment of the tap, so this handler stays right
    // when OnActivate later stores others.
    _thisBtn.onClick(this, [this] { _clickCb(idx, _entry); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // Without a "clickCb" an empty callback is stored, which also replaces the one from an earlier
    // activation.
    _clickCb = param.get<ClickCallback>("clickCb", {});
    _entry = draw(param);
  }

  void BuildIsSelect(bool isSelect) override { _selectedObj.setActive(isSelect); }

 protected:
  ui::Text _nameText = child("nameText");

 private:
  /// Returns what it has drawn.
  virtual Entry draw(const Param& param) const = 0;

  ui::Button _thisBtn = root();
  ui::Node _selectedObj = child("selectedObj");
  ClickCallback _clickCb;
  // Value-initialised, so an int entry is 0 until the first activation.
  Entry _entry{};
};

// Each has the layout of its name in reward/.

class SlotResultItemHeroSelect final : public SelectSlot<int> {
 public:
  using SelectSlot::SelectSlot;

  // The callback gets the hero's id, not the model passed in here.
  static Param MakeParam(Ref<HeroModel> heroModel, ClickCallback clickCb) {
    return {{"heroModel", heroModel}, {"clickCb", clickCb}};
  }

 private:
  int draw(const Param& param) const override;

  ui::Node _portrait = child("portrait");
  ui::Image _heroImage = child("thumbnail");
  ui::Image _attributeIconImage = child("attributeImage");
  ui::Image _roleIconImage = child("roleImage");
  ui::Node _alreadyHaveObj = child("ownObj");
};

// Here the entry is the whole piece, so the callback receives the EquipmentData itself and needs
// no lookup by id.
class SlotResultItemEquipSelect final : public SelectSlot<EquipmentData> {
 public:
  using SelectSlot::SelectSlot;

  static Param MakeParam(EquipmentData equipmentData, ClickCallback clickCb) {
    return {{"equipmentData", equipmentData}, {"clickCb", clickCb}};
  }

 private:
  EquipmentData draw(const Param& param) const override;

  ui::Nested<SlotEquip> _slotEquip = child("slotEquip");
  ui::Image _heroImage = child("heroImage");
  ui::Node _ownObj = child("ownObj");
};

class SlotResultItemSoulSelect final : public SelectSlot<int> {
 public:
  using SelectSlot::SelectSlot;

  static Param MakeParam(Ref<HeroModel> heroModel, int count, ClickCallback clickCb) {
    return {{"heroModel", heroModel}, {"count", count}, {"clickCb", clickCb}};
  }

 private:
  int draw(const Param& param) const override;

  ui::Nested<ObjSoul> _objSoul = child("objSoul");
  ui::Text _countText = child("countText");
};

// The count is only shown; a tap reports the familiar's id.
class SlotResultItemFamiliarSoulSelect final : public SelectSlot<int> {
 public:
  using SelectSlot::SelectSlot;

  static Param MakeParam(int familiarId, int count, ClickCallback clickCb) {
    return {{"familiarId", familiarId}, {"count", count}, {"clickCb", clickCb}};
  }

 private:
  int draw(const Param& param) const override;

  ui::Image _familiarSoulImage = child("iconImage");
  ui::Text _countText = child("amountText");
};
