#pragma once

#include "base/Enum.h"
#include "game/combat/rules/UnitTexts.h"
#include "game/combat/scene/CombatTextBase.h"

/// A damage or heal number.
class CombatDmgFontObject final : public CombatTextBase {
 public:
  using DmgTxtType = DamageTextType;

  static CombatTextBase& PrintDmgFont(engine::Vec3 position, std::string data, DmgTxtType type);
};
