#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/CommonEnum.h"

struct CaptainCombatData;
struct CaptainEquipment;
struct CaptainEquipmentModel;

/// A captain piece's icon with its element. Layout: captain/SlotCaptainEquipBase.
class SlotCaptainEquipBase final : public ui::View {
 public:
  using View::View;

  void OnActivate(int captainEquipId);

 private:
  ui::Image _equipIcon = child("equipIcon");
  ui::Image _attributeIcon = child("attributeIcon");
};

/// One piece of the equipment tab's list, which opens its popup. Layout: captain/SlotCaptainEquipList.
class SlotCaptainEquipList final : public ui::View {
 public:
  using View::View;

  void OnCreate();
  void OnActivate(const Ref<CaptainEquipmentModel>& equipModel, const Ref<CaptainCombatData>& captainCombatData);

 private:
  void OnClickThisBtn() const;

  ui::Nested<SlotCaptainEquipBase> _slotBase = child("slotBase");
  ui::Node _objMount = child("objMount");
  UITypeSetting _activeTypeSetting = root();
  ui::Button _thisBtn = root();
  Ref<CaptainEquipmentModel> _equipModel;
  Ref<CaptainCombatData> _combatData;
};

/// What the captain wears in one part, or the empty place. Layout: captain/SlotCaptainEquipMount, also a button.
class SlotCaptainEquipMount final : public ui::View {
 public:
  using View::View;

  void OnActivate(Ref<CaptainEquipment> captainEquip);
  const Ref<CaptainEquipment>& captainEquip() const { return _captainEquip; }

 private:
  ui::Node _objEmpty = child("objEmpty");
  ui::Node _objMount = child("objMount");
  ui::Nested<SlotCaptainEquipBase> _slotBase = child("slotBase");
  Ref<CaptainEquipment> _captainEquip;
};
