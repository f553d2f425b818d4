#pragma once

#include "engine/ui/View.h"

/// One buff icon of a HUD.
class SlotBattleBuffView final : public ui::View {
 public:
  using View::View;

  void Init() { m_imgCurBuff.setActive(false); }
  /// 0 hides the slot.
  void UpdateView(int typeId);

 private:
  ui::Image m_imgCurBuff = child("icon");
};
