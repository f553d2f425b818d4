#pragma once

#include "control/widgets/UITypeSetting.h"
#include "view/equipment/SlotStat.h"

/// One magic crest of a piece or of an emblem. Layout: equipment/SlotCrest.
class SlotCrest : public ui::View {
 public:
  using View::View;

  /// `StatType::None` is a slot that was never rolled.
  void Build(StatType type, float value, bool isLock) const;
  /// Marks a new roll, unless the crest was kept from it.
  void CrestEff() const;

  ui::Button LockBtn = child("lockBtn");

 protected:
  enum class Look { Initial, Empty, Unlocked, Locked, Closed };

  UITypeSetting _typeSetting = root();

 private:
  ui::Nested<SlotStat> _statSlot = child("statSlot");
  ui::Clip _crestEffect = child("crestEffect");
};
