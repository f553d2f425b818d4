/*
 * Checks the helpers that turn game enums into related enums, icons and display texts. The
 * mappings are spot-checked, the icons are checked by walking the enums value by value, and the
 * texts are checked as a table of call results against expected strings. Values without a
 * counterpart matter most here: some give NONE or an empty text, while one throws.
 */
#include "base/Error.h"
#include "base/Text.h"
#include "game/data/CommonEnumUtil.h"
#include "support/Testing.h"

namespace {

using namespace Morvek;
using namespace Morvek::CommonEnumUtil;

TEST(CommonEnumUtil, Mappings) {
  EXPECT_EQ(getSuperior(Attribute::Wind), Attribute::Fire);
  // The inverse of the line above: Fire is superior to Wind, so Wind is inferior to Fire.
  EXPECT_EQ(getInferior(Attribute::Fire), Attribute::Wind);
  EXPECT_EQ(getEqual(Attribute::Chaos), Attribute::NONE);
  EXPECT_EQ(GetResistType(Attribute::Chaos), StatType::ResistChaos);
  EXPECT_EQ(attributeToTarget(Attribute::Normal), ResultItem::Target::None);
  EXPECT_EQ(banTypeToRole(BanType::Supporter), Role::Supporter);
  EXPECT_EQ(banTypeToAttribute(BanType::Tanker), Attribute::NONE);
  // Chaos has no description and throws, whereas GetAttributeStr gives an empty text for it.
  EXPECT_THROW(GetAttributeDesc(Attribute::Chaos), Error);
}

TEST(CommonEnumUtil, EveryElementRoleBanAndFeatureHasItsIcon) {
  const LogCapture log;
  const auto drawAll = []<class E>(engine::Sprite (*iconOf)(E)) {
    for (const E value : enumValues<E>()) {
      // The enums spell their empty value both None and NONE, so the name is compared in upper
      // case.
      if (text::upper(enumName(value)) != "NONE") EXPECT_TRUE(iconOf(value)) << enumName(value);
    }
  };
  drawAll(getAttributeSprite);
  drawAll(getRoleSprite);
  drawAll(banTypeIcon);
  drawAll(getFeatureIcon);
  // Also catches a lookup that logs a warning but still returns a sprite.
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST(CommonEnumUtil, Texts) {
  using enum FeatureType;
  // Some values are factors, shown as their distance from 1: a stage attack of 1.5 reads 50% and a
  // cost of 0.9 reads -10%. A speed is stored as a factor on time, so 0.8 becomes 1 / 0.8 = 1.25,
  // or +25%. The last argument true leaves only the bare number, without sign or percent.
  const std::pair<std::string, const char*> cases[] = {
      {getRoleName(Role::Supporter), "Support"},
      {GetAttributeStr(Attribute::Chaos), ""},
      {getStatStr(StatType::CritProb, 0.123), "12%"},
      {getStatStrPercent(StatType::CritProb, 0.123), "12.3%"},
      {getStatStr(StatType::IncStageAtk, 1.5), "50%"},
      {getStatStr(StatType::ResistWind, 0.25), "25"},
      {getStatStr(StatType::ResistChaos, 0.25), "0"},
      {GetCrestStatStr(StatType::Atk, 0.07), "7%"},
      {getFeatureTypeValueStr(IncLaboratorySpeed, 0.8), "+25%"},
      {getFeatureTypeValueStr(DecFacilityCost, 0.9), "-10%"},
      {getFeatureTypeValueStr(DecFacilityCost, 0.9, true), "10"},
      {getFeatureTypeValueStr(DecEnchantCost, 1), "+0%"},
      {getFeatureTypeValueStr(DecEnchantCost, 1, true), "0"},
      {getFeatureTypeValueStr(IncIdleRewardBaseMaxTime, 7200), "+2 h"},
      {getFeatureTypeValueStr(IncVelkorDashTime, 1200.7), "+1,200 s"},
      {getFeatureTypeValueStr(IncVelkorSpeed, 3), "+3"},
      {getLocaleDataValueOnly(StatType::Atk, IncMetalEarn, 5), "5"},
      {getLocaleDataValueOnly(StatType::None, NONE, 5), ""},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
  // A factor of 0.8 on the time is a quarter more speed: the line names what its "+" raises.
  using Line = std::pair<std::string, std::string>;
  EXPECT_EQ(getLocaleData(StatType::None, IncLaboratorySpeed, 0.8), Line("Research speed", "+25%"));
  EXPECT_EQ(getLocaleData(StatType::None, IncTrainingSpeed, 0.8), Line("Training speed", "+25%"));
}

}  // namespace
