#include <algorithm>
#include <ranges>

#include "engine/core/Clock.h"
#include "engine/world/Renderers.h"
#include "game/combat/scene/CombatDmgFontObject.h"
#include "game/combat/scene/CombatStatusFontObject.h"
#include "game/combat/scene/CombatTextLayout.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "support/Battle.h"
#include "support/Testing.h"

namespace {

using enum StatType;

struct Shown {
  std::string text;
  float left, right, bottom, top;

  bool covers(const Shown& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

/// The ink of every text that the battle's world draws now, in world units.
std::vector<Shown> textsShown(const engine::Object& scene) {
  std::vector<Shown> shown;
  for (const auto& placed : engine::PlacedRenderers(scene).all) {
    const auto* text = dynamic_cast<const engine::TextRenderer*>(placed.renderer);
    if (!text || text->text.empty() || placed.pen.tint.a <= 0) continue;
    const engine::Vec2 ink = engine::inkOf(text->text, text->style) / 2;
    Shown box{text->text, INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const engine::Vec2 corner : {ink, -ink, engine::Vec2{ink.x, -ink.y}, engine::Vec2{-ink.x, ink.y}}) {
      const engine::Vec2 at = placed.pen.transform.apply(corner);
      box = {box.text, std::min(box.left, at.x), std::max(box.right, at.x), std::min(box.bottom, at.y),
             std::max(box.top, at.y)};
    }
    shown.push_back(box);
  }
  return shown;
}

class FloatingTexts : public BattleTest {
 protected:
  /// The sample knights of the shortest attack cooldown, at their highest grade, striking as fast as the rules allow,
  /// often critically and often with their skills, which heal and strengthen the crew.
  static Side fastestParty(UnitType type) {
    auto heroes = HeroDataSet::getHeroModelList();
    sortBy(heroes, [](const auto& hero) { return hero->atk_cooltime; });
    Side party;
    for (const auto& hero : heroes | std::views::take(7)) {
      auto info = CombatUnitInfo::ofBareHero(*hero, type, 5, 1, 0, 0);
      info->m_baseStat = fighter({{AtkSpd, 2000}, {CritProb, 0.5}, {SkillProb, 0.5}, {MaxHp, 1e9}})->m_baseStat;
      party.push_back(info);
    }
    return party;
  }

  /// Steps the fight frame by frame; returns the pairs of texts that covered each other, and counts what showed.
  std::vector<std::string> watch(double seconds) {
    std::vector<std::string> overlaps;
    const double end = engine::Clock::time() + seconds;
    while (engine::Clock::time() < end) {
      stepFrames(1);
      const auto shown = textsShown(battle.object());
      mostAtOnce = std::max(mostAtOnce, countOf(shown));
      for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
          if (shown[i].covers(shown[j]))
            overlaps.push_back(
                fmt::format("\"{}\" and \"{}\" at {:.2f} s", shown[i].text, shown[j].text, CombatMain::gameTime()));
        }
      }
    }
    return overlaps;
  }

  int mostAtOnce = 0;
};

TEST_F(FloatingTexts, NeverCoverEachOtherInAFightOfTheFastestFullParties) {
  for (const double pace : {1.0, 3.0}) {
    start(fastestParty(UnitType::hero), fastestParty(UnitType::enemy_promote), GameMode::Stage);
    letFight();
    engine::Clock::setTimeScale(pace);
    EXPECT_THAT(watch(12), testing::IsEmpty()) << "at pace " << pace;
    engine::Clock::setTimeScale(1);
    EXPECT_GE(mostAtOnce, 12) << "the fight is as busy as a full party makes it";
  }
}

// Numbers of one moment at one place go one beside or above the other; once there is no room left, a number gives way
// to those in its way unless it outweighs them all, when they give way to it.
TEST_F(FloatingTexts, ThoseOfOneMomentStandApartAndTheLighterGivesWay) {
  build({fighter()}, {fighter()}, OnBoard);
  const engine::Vec3 spot = ally().unitView->GetDmgTxtPos();
  std::vector<CombatTextBase*> placed;
  while (CombatTextBase* number = CombatDmgFontObject::PrintDmgFont(spot, "123.45M", DamageTextType::NormalAtk, 8)) {
    placed.push_back(number);
    ASSERT_LT(placed.size(), 40u) << "the room near a place is bounded";
  }
  EXPECT_GE(placed.size(), 4u) << "above and beside";
  EXPECT_FALSE(CombatDmgFontObject::PrintDmgFont(spot, "123.45M", DamageTextType::NormalAtk, 2)) << "lighter";
  EXPECT_FALSE(CombatDmgFontObject::PrintDmgFont(spot, "123.45M", DamageTextType::NormalAtk, 8)) << "as heavy";
  const auto inTheAir = [&] {
    return countOf(filtered(placed, [](const CombatTextBase* text) { return text->object().isActiveSelf(); }));
  };
  EXPECT_EQ(inTheAir(), countOf(placed));

  CombatTextBase* heavier = CombatDmgFontObject::PrintDmgFont(spot, "9.99B", DamageTextType::SkillCrit, 9);
  ASSERT_TRUE(heavier);
  EXPECT_LT(inTheAir(), countOf(placed)) << "those in its way went back to their pool";
  EXPECT_TRUE(CombatStatusFontObject::PrintStatus(spot, "Stun", StatusTextType::CC)) << "words outweigh numbers";
  EXPECT_THAT(watch(0.1), testing::IsEmpty());

  stepSeconds(1.2);
  EXPECT_TRUE(CombatDmgFontObject::PrintDmgFont(spot, "99", DamageTextType::NormalAtk, 2)) << "the air is clear again";
}

// A battle flies texts of a few sizes again and again, and the flights worked out for them are kept, but only so many.
TEST_F(FloatingTexts, KeepTheFlightsOfSoManySizesOfText) {
  build({fighter()}, {fighter()}, OnBoard);
  const engine::Vec3 spot = ally().unitView->GetDmgTxtPos();
  const auto show = [&](int digits) {
    CombatDmgFontObject::PrintDmgFont(spot, std::string(digits, '8'), DamageTextType::NormalAtk, 8);
    stepSeconds(1.2);
  };
  show(1);
  const int kept = CombatTextLayout::flightsKept();
  show(1);
  EXPECT_EQ(CombatTextLayout::flightsKept(), kept) << "a text of a size that flew before flies as it did";
  for (int digits = 2; digits <= CombatTextLayout::MostFlightsKept + 8; ++digits) show(digits);
  EXPECT_EQ(CombatTextLayout::flightsKept(), CombatTextLayout::MostFlightsKept);
}

// A text whose template is missing names that template in the log.
TEST(FloatingTextTemplates, AMissingOneIsNamed) {
  LogCapture log;
  EXPECT_ANY_THROW(CombatTextBase::Show("Combat/font/Nowhere", {}, "1", "normal"));
  EXPECT_TRUE(log.saw("ResourceManager :: Prefab Load Failed - Combat/font/Nowhere"));
}

}  // namespace
