#pragma once

#include "base/Enum.h"
#include "game/combat/rules/UnitTexts.h"
#include "game/combat/scene/CombatTextBase.h"

/// A word about a unit: a buff, a resisted effect.
class CombatStatusFontObject final : public CombatTextBase {
 public:
  using StatusType = StatusTextType;

  static CombatTextBase& PrintStatus(engine::Vec3 position, std::string data, StatusType type, int order_idx = 0);
};
