#pragma once

#include "game/combat/rules/UnitTexts.h"
#include "game/combat/scene/CombatTextBase.h"

/// Damage and heal numbers.
namespace CombatDmgFontObject {

using DmgTxtType = DamageTextType;

/// As near `position` as there is room (`CombatTextLayout`); `weight` ranks it against the texts in its way. Null when
/// it gave way to them.
CombatTextBase* PrintDmgFont(engine::Vec3 position, std::string data, DmgTxtType type, double weight = 0);

}  // namespace CombatDmgFontObject
