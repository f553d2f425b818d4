/*
 * Declares the slot for one alchemy result; activation stores the piece and the new flag that the
 * click handler reads afterwards.
 */
#pragma once

#include "view/equipment/SlotEquip.h"

struct EquipmentView;

/// A piece just won: new, or turned into orbs. Layout: alchemy/SlotAlchemyEquipList.
class SlotAlchemyEquipList final : public ui::View {
 public:
  using View::View;

  void onCreate() { _thisBtn.onClick(this, &SlotAlchemyEquipList::onClickThisBtn); }
  void onActivate(const EquipmentView& view);
  // Hands the rarity to the layout as a plain integer, so a change to the enum's numbering would
  // change which glow is shown.
  void BuildEffect(Morvek::EquipRarity rarity) const { root().setProperty("glow", static_cast<int>(rarity)); }

 private:
  void onClickThisBtn() const;

  ui::Nested<SlotEquip> _equipmentSlot = child("equipmentSlot");
  ui::Image _heroImage = child("heroImage");
  ui::Image _tierThumb = child("tierThumb");
  ui::Button _thisBtn = root();
  ui::Node _orbAnim = child("orbAnim");
  ui::Text _orbValue = child("orbValue");
  EquipmentData _piece;
  bool _isNew = false;
};
