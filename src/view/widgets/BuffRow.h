#pragma once

#include <vector>

#include "game/combat/scene/SlotBattleBuffView.h"

class CombatUnit;

/// The icons of a unit's running buffs, as many as there is room for. Layout: widgets/BuffRow.
class BuffRow final : public ui::View {
 public:
  using View::View;

  /// Null clears the row.
  void Build(const CombatUnit* unit);

 private:
  std::vector<ui::Nested<SlotBattleBuffView>> m_buffList = childrenOf("buffs");
  ui::Node m_ellipsisObj = child("ellipsisObj");
};
