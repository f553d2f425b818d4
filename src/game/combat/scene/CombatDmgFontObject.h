#pragma once

#include "game/combat/rules/UnitTexts.h"
#include "game/combat/scene/CombatTextBase.h"

/// Damage and heal numbers.
namespace CombatDmgFontObject {

using DmgTxtType = DamageTextType;

CombatTextBase& PrintDmgFont(engine::Vec3 position, std::string data, DmgTxtType type);

}  // namespace CombatDmgFontObject
