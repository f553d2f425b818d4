#pragma once

#include <string>
#include <utility>

#include "base/BBNumber.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"
#include "game/reward/ResultItem.h"

/// Turns the shared enumerations into each other, and into the texts and sprites that screens show. A value that has no
/// counterpart gives the "none" of the result.
namespace Morvek::CommonEnumUtil {

// One, two and three steps along the cycle Fire, Water, Earth, Wind.
Attribute getSuperior(Attribute attribute);
Attribute getEqual(Attribute attribute);
Attribute getInferior(Attribute attribute);

StatType GetResistType(Attribute attribute);
/// The element's alchemy material.
ResultItem::Target attributeToTarget(Attribute attribute);
Attribute banTypeToAttribute(BanType ban);
Role banTypeToRole(BanType ban);
CalculateType getCalculateType(FeatureType feature);

std::string getRoleName(Role role);
std::string getRoleIcon(Role role);
std::string GetRoleDesc(Role role);
std::string GetRoleStr(Role role);
std::string getAttributeName(Attribute attribute);
std::string getAttributeIcon(Attribute attribute);
std::string GetAttributeStr(Attribute attribute);
/// Throws `Error` for an element that a captain cannot have.
std::string GetAttributeDesc(Attribute attribute);
std::string GetEquipPartName(EquipPart part);
std::string getStatTypeLocaleFull(StatType stat);
std::string getStatTypeLocaleShort(StatType stat);
/// The name of a facility stat by its number. Nothing in the game calls it.
std::string getFacilityStatTypeStr(int stat);

engine::Sprite getAttributeSprite(Attribute attribute);
engine::Sprite getRoleSprite(Role role);
/// Nothing in the game calls it.
engine::Sprite getCardFrameSprite(int frame);
engine::Sprite getStatIcon(StatType stat);
engine::Sprite getFeatureIcon(FeatureType feature);
/// Nothing in the game calls it.
engine::Sprite banTypeIcon(BanType ban);

/// In whole numbers.
std::string getStatStr(StatType stat, BBNumber value);
/// With up to two decimals.
std::string getStatStrPercent(StatType stat, BBNumber value);
std::string GetCrestStatStr(StatType stat, BBNumber value);
/// With its sign and unit, unless `isOnlyValue`.
std::string getFeatureTypeValueStr(FeatureType feature, BBNumber value, bool isOnlyValue = false);
/// The name and the value of a bonus. The stat wins when both are given.
std::pair<std::string, std::string> getLocaleData(StatType stat, FeatureType feature, BBNumber value);
/// Nothing in the game calls it.
std::string getLocaleDataValueOnly(StatType stat, FeatureType feature, BBNumber value);

}  // namespace Morvek::CommonEnumUtil

namespace CommonEnumUtil = Morvek::CommonEnumUtil;
