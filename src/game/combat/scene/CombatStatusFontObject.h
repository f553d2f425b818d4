#pragma once

#include "game/combat/rules/UnitTexts.h"
#include "game/combat/scene/CombatTextBase.h"

/// Words about a unit: a buff, a resisted effect.
namespace CombatStatusFontObject {

using StatusType = StatusTextType;

/// As near `position` as there is room (`CombatTextLayout`). Null when it gave way to the texts there.
CombatTextBase* PrintStatus(engine::Vec3 position, std::string data, StatusType type, int order_idx = 0);

}  // namespace CombatStatusFontObject
