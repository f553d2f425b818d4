/*
 * Turns the enums of the game data into what the player sees (names, icons and formatted values)
 * and converts between enums that list the same things. Lookups build a locale key or a sprite
 * name from a member's number or name, then ask Locale or ResourceManager for it. Values are first
 * classed as shares, factors or plain numbers, which decides how they are scaled before they are
 * formatted. The functions keep no state of their own.
 */
#include "game/data/CommonEnumUtil.h"

#include <initializer_list>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "game/data_set/FacilityDataSet.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace Morvek::CommonEnumUtil {
namespace {

template <class E>
bool isAnyOf(E value, std::initializer_list<E> members) {
  return contains(members, value);
}

/// Maps the members `first` to `last` onto those from `target` on, and any other onto `none`.
template <class From, class To>
To mapRange(From value, From first, From last, To target, To none) {
  if (value < first || value > last) return none;
  // Works only while both enums list the same things in the same order without gaps.
  // BanType::RangeDealer is 7 and Tanker 5, so with a target of Role::Tanker, 0, the result is 0 +
  // 7 - 5 = 2, Role::RangeDealer.
  return static_cast<To>(static_cast<int>(target) + static_cast<int>(value) - static_cast<int>(first));
}

// Chaos, 4, and Normal, 10, stand outside the cycle of four.
bool isInCycle(Attribute attribute) { return attribute >= Attribute::Fire && attribute <= Attribute::Wind; }

// Steps wrap round: Wind, 3, plus one step is 4 % 4 = 0, Fire. Steps must not be negative, since %
// keeps the sign and Fire with -1 would give -1, which is NONE.
Attribute alongCycle(Attribute attribute, int steps) {
  return isInCycle(attribute) ? static_cast<Attribute>((static_cast<int>(attribute) + steps) % 4) : Attribute::NONE;
}

// The enum goes in as its number, so Attribute::Fire with "icon_attribute_" gives
// "icon_attribute_0". Plain ints work too, as for card frames.
std::string numbered(std::string_view prefix, auto value) {
  return fmt::format("{}{}", prefix, static_cast<int>(value));
}

std::string textOf(std::string_view keyPrefix, auto value) { return Locale::get(numbered(keyPrefix, value)); }

// Searches the atlas again, for the fallback, only after the first lookup gives a null sprite, and
// logs the warning in that case.
engine::Sprite spriteOr(std::string_view atlas, std::string_view name, std::string_view fallback,
                        std::string_view warning) {
  if (const auto sprite = ResourceManager::getSpriteFromAtlas(atlas, name)) return sprite;
  Log::w(warning);
  return ResourceManager::getSpriteFromAtlas(atlas, fallback);
}

// Stats held as a fraction of one: 0.25 reads as 25%.
bool isShare(StatType stat) {
  using enum StatType;
  return isAnyOf(stat, {CritProb, CritMag, CritRes, SkillProb, IncFamiliarAtkSpd, IncFamiliarAtk});
}

// Stats held as a multiplier, where 1 means no change: 1.2 reads as (1.2 - 1) * 100 = 20%.
bool isFactor(StatType stat) { return isAnyOf(stat, {StatType::IncStageMaxHp, StatType::IncStageAtk}); }

// Relies on StatType keeping the four resistances side by side, from Fire to Wind.
bool isElementResist(StatType stat) { return stat >= StatType::ResistFire && stat <= StatType::ResistWind; }

/// How the value of a bonus reads.
struct BonusReading {
  BBNumber number;
  std::string_view sign;
  std::string_view unitKey;
};

// Each group undoes the way its bonus is stored, so that the player reads a change and not a raw
// factor. The number comes back unformatted, and an empty unitKey means that no unit follows it.
BonusReading readingOf(FeatureType feature, BBNumber value) {
  using enum FeatureType;
  constexpr auto Percent = "LABORATORY.PERCENT";
  if (isAnyOf(feature, {DecEngineCost, DecFacilityCost, DecLaboratoryCost, DecTrainingCost, DecEnchantCost,
                        DecTeamworkCreateTime})) {
    // Costs are stored as the part still to pay: 0.8 gives (1 - 0.8) * 100 = 20, shown as a cut of
    // 20%.
    return {(1 - value) * 100, "-", Percent};
  }
  // The value scales the time taken, so speed is its inverse: 0.8 gives 1 / 0.8 - 1 = 0.25, a gain
  // of 25%.
  if (isAnyOf(feature, {IncLaboratorySpeed, IncTrainingSpeed})) return {(1 / value - 1) * 100, "+", Percent};
  // Earnings are multipliers: 1.5 gives a gain of 50%.
  if (isAnyOf(feature, {IncMagiciteEarn, IncMetalEarn, IncEngineManaEarn})) return {(value - 1) * 100, "+", Percent};
  if (isAnyOf(feature, {IncStartStage, IncStageSkipProb, IncMainPenetration, IncMainAtkSpdRatio, IncMainSkillProb,
                        IncPioneerMax, IncPioneerSpeed, IncMainCritMag, IncTorchEffect})) {
    return {value * 100, "+", Percent};
  }
  if (isAnyOf(feature, {IncMaterialEarn, IncHonorCoinEarn, IncSoulEarn, IncTeamworkJoinGuildCoin, IncAttendanceDia,
                        IncAttendanceCoin})) {
    return {value, "+", "LABORATORY.EA"};
  }
  switch (feature) {
    case FacilityMaxLevel:
      return {value, "", "COMMON.LEVEL"};
    case KeepEngine:
      return {value, "", "ENGINE.GRADE"};
    case IncAlchemyRarity:
      return {value, "+", "LABORATORY.GRADE"};
    case IncAlchemyFreeRefreshCount:
      return {value, "+", "LABORATORY.TIMES"};
    case IncVelkorDashTime:
      return {value, "+", "LABORATORY.SEC"};
    case IncIdleRewardBaseMaxTime:
      // Stored in seconds and shown in hours: 7200 gives 2.
      return {value / 3600, "+", "LABORATORY.HOUR"};
    case DecOriginKnight:
      return {value, "", "LABORATORY.PERSON"};
    default:
      return {value, "+", ""};
  }
}

}  // namespace

Attribute getSuperior(Attribute attribute) { return alongCycle(attribute, 1); }

Attribute getEqual(Attribute attribute) { return alongCycle(attribute, 2); }

// Three steps forward in a cycle of four equal one step back: Fire gives Wind, and Water gives
// Fire.
Attribute getInferior(Attribute attribute) { return alongCycle(attribute, 3); }

StatType GetResistType(Attribute attribute) {
  // Chaos has a resistance of its own and is part of this range, though not of the cycle. Normal
  // and NONE give None.
  return mapRange(attribute, Attribute::Fire, Attribute::Chaos, StatType::ResistFire, StatType::None);
}

ResultItem::Target attributeToTarget(Attribute attribute) {
  // ResultItem::Target must keep its members for the five elements together, from FireMaterial on,
  // in the order of Attribute.
  return mapRange(attribute, Attribute::Fire, Attribute::Chaos, ResultItem::Target::FireMaterial,
                  ResultItem::Target::None);
}

Attribute banTypeToAttribute(BanType ban) {
  return mapRange(ban, BanType::Fire, BanType::Wind, Attribute::Fire, Attribute::NONE);
}

Role banTypeToRole(BanType ban) { return mapRange(ban, BanType::Tanker, BanType::Supporter, Role::Tanker, Role::NONE); }

CalculateType getCalculateType(FeatureType feature) {
  using enum FeatureType;
  const bool multiplies = isAnyOf(feature, {IncMagiciteEarn, IncMetalEarn, IncEngineManaEarn, DecEngineCost,
                                            DecFacilityCost, IncLaboratorySpeed, IncTrainingSpeed, DecLaboratoryCost,
                                            DecTrainingCost, IncStartStage, DecEnchantCost, DecTeamworkCreateTime});
  return multiplies ? CalculateType::Multiply : CalculateType::Add;
}

std::string getRoleName(Role role) { return textOf("COMMON.ROLE_", role); }

std::string getRoleIcon(Role role) { return textOf("COMMON.ROLE_ICON_", role); }

std::string GetRoleDesc(Role role) { return textOf("KNIGHT.ROLE_POPUP_DESC_", role); }

std::string GetRoleStr(Role role) {
  // The key comes from the member's name, so Tanker looks up "COMMON.TANKER" and renaming the
  // member changes the key. Role::NONE gives an empty text.
  return role >= Role::Tanker && role <= Role::Supporter ? Locale::get("COMMON." + text::upper(enumName(role))) : "";
}

std::string getAttributeName(Attribute attribute) { return textOf("COMMON.ATTRIBUTE_", attribute); }

std::string getAttributeIcon(Attribute attribute) { return textOf("COMMON.ATTRIBUTE_ICON_", attribute); }

std::string GetAttributeStr(Attribute attribute) {
  // Chaos and NONE give an empty text, while Normal is looked up like the four of the cycle.
  return isInCycle(attribute) || attribute == Attribute::Normal
             ? Locale::get("COMMON." + text::upper(enumName(attribute)))
             : "";
}

std::string GetAttributeDesc(Attribute attribute) {
  if (attribute == Attribute::Normal) return Locale::get("CAPTAIN.ATTRIBUTE_DESC");
  // Chaos and NONE end here, since only Normal and the four of the cycle have a description.
  if (!isInCycle(attribute)) throw Error("A captain cannot have the element {}", attribute);
  return Locale::get(fmt::format("CAPTAIN.ATTRIBUTE_{}_DESC", text::upper(enumName(attribute))));
}

std::string GetEquipPartName(EquipPart part) { return textOf("EQUIP.PART_", part); }

std::string getStatTypeLocaleFull(StatType stat) { return textOf("STAT.FULL_", stat); }

std::string getStatTypeLocaleShort(StatType stat) { return textOf("STAT.SHORT_", stat); }

std::string getFacilityStatTypeStr(int stat) { return textOf("VELKOR.FACILITY_STAT_TYPE_", stat); }

engine::Sprite getAttributeSprite(Attribute attribute) {
  return spriteOr(AtlasName::BASE_POINT, numbered("icon_attribute_", attribute), "icon_attribute_1",
                  "[CommonEnum] GetAttributeSprite sprite is null");
}

engine::Sprite getRoleSprite(Role role) {
  return spriteOr(AtlasName::BASE_POINT, numbered("icon_role_", role), "icon_role_1",
                  "[CommonEnum] getRoleSprite sprite is null");
}

engine::Sprite getCardFrameSprite(int frame) {
  return spriteOr(AtlasName::BASE_BILINEAR, numbered("card_frame_", frame), "card_frame_1",
                  "[CommonEnum] getCardFrameSprite sprite is null");
}

engine::Sprite getStatIcon(StatType stat) {
  using enum StatType;
  // Variants borrow the icon of their base stat: AtkSpdRatio, 11, becomes AtkSpd and looks for
  // "icon_status_5". This must come before the name is built from the number.
  if (stat == AtkSpdRatio) stat = AtkSpd;
  if (isAnyOf(stat, {Atk_Stage, Atk_StageMonster, Atk_StageBoss})) stat = Atk;
  return spriteOr(AtlasName::BASE_POINT, numbered("icon_status_", stat), "icon_status_1",
                  "[CommonEnum] getStatIcon sprite is null. ");
}

engine::Sprite getFeatureIcon(FeatureType feature) {
  // The 10 is the number of StatType::SkillProb, so a missing icon for this feature falls back to
  // the name that getStatIcon builds for that stat.
  const auto fallback = feature == FeatureType::IncStageSkipProb ? "icon_status_10" : "icon_feature_type_100";
  return spriteOr(AtlasName::BASE_POINT, numbered("icon_feature_type_", feature), fallback,
                  "[CommonEnum] getFeatureIcon sprite is null. ");
}

engine::Sprite banTypeIcon(BanType ban) {
  // The tests against NONE matter: passing NONE on would log a warning and return the fallback
  // icon, whereas BanType::None is meant to reach the null sprite below.
  if (const auto attribute = banTypeToAttribute(ban); attribute != Attribute::NONE)
    return getAttributeSprite(attribute);
  if (const auto role = banTypeToRole(ban); role != Role::NONE) return getRoleSprite(role);
  return nullptr;
}

std::string getStatStr(StatType stat, BBNumber value) {
  if (isShare(stat) || isAnyOf(stat, {StatType::ResistDebuff, StatType::ResistCC}))
    return (value * 100).toDmgString() + "%";
  if (isFactor(stat)) return ((value - 1) * 100).toDmgString() + "%";
  // These resistances are scaled like shares but carry no percent sign: 0.3 reads as 30. Other
  // stats, such as an Atk of 500, are shown as they are.
  return (stat == StatType::ResistAll || isElementResist(stat) ? value * 100 : value).toDmgString();
}

// Differs from getStatStr in its formatter, and in leaving resistances unscaled and without a
// percent sign.
std::string getStatStrPercent(StatType stat, BBNumber value) {
  if (isShare(stat)) return (value * 100).toSimpleString() + "%";
  if (isFactor(stat)) return ((value - 1) * 100).toSimpleString() + "%";
  return value.toSimpleString();
}

std::string GetCrestStatStr(StatType stat, BBNumber value) {
  using enum StatType;
  // For crests Atk, MaxHp, Def and Penetration are shares too: an Atk of 0.05 reads as 5%, where
  // getStatStr would format the bare 0.05.
  if (isAnyOf(stat, {Atk, MaxHp, Def, Penetration, CritProb, CritMag, CritRes, SkillProb}))
    return (value * 100).toDmgString() + "%";
  return (isElementResist(stat) ? value * 100 : value).toDmgString();
}

std::string getFeatureTypeValueStr(FeatureType feature, BBNumber value, bool isOnlyValue) {
  const auto [number, sign, unitKey] = readingOf(feature, value);
  const auto digits =
      feature == FeatureType::IncVelkorDashTime ? ZUtil::commaNotation(number.toInt()) : number.toSimpleString();
  // Returns before the sign and the unit are added, so a cut of 20% gives just the digits 20.
  if (isOnlyValue) return digits;
  // A cut that has not begun reads as every unchanged bonus does, "+0%", never "-0%".
  const std::string_view shownSign = sign == "-" && digits == "0" ? "+" : sign;
  // A unit's text comes from the locale with the digits put in; a bonus without a unit needs no
  // lookup and shows only sign and digits.
  return std::string(shownSign) + (unitKey.empty() ? digits : Locale::getValue(unitKey, digits));
}

std::pair<std::string, std::string> getLocaleData(StatType stat, FeatureType feature, BBNumber value) {
  // The stat wins when both are set. With neither, both texts are empty, and so is the result of
  // getLocaleDataValueOnly.
  if (stat != StatType::None) return {getStatTypeLocaleFull(stat), getStatStr(stat, value)};
  if (feature != FeatureType::NONE)
    return {FacilityDataSet::GetFeatureTypeName(feature), getFeatureTypeValueStr(feature, value)};
  return {};
}

std::string getLocaleDataValueOnly(StatType stat, FeatureType feature, BBNumber value) {
  return getLocaleData(stat, feature, value).second;
}

}  // namespace Morvek::CommonEnumUtil
