/*
 * Checks the balance of fights by letting a veteran account play them: once on the voyage for a
 * fixed time, and once in each mode that the test battles list. Every case starts a driver of its
 * own.
 */
#include "base/Containers.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/harness/TestBattles.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "support/Testing.h"

using namespace testing;

TEST(FairFights, TheVeteranMeetsAWallWithinTheLand) {
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.wait(150);
  // Open below and closed above: 306 and 321 pass, 305 and 322 fail.
  EXPECT_THAT(CombatMain::m_curStageIdx(), AllOf(Gt(305), Le(321)));
}

class FairFight : public TestWithParam<GameMode> {};

TEST_P(FairFight, TakesTheVeteranAWhileAndIsNotLost) {
  constexpr double ShortestFight = 2;
  drive::Driver driver({.veteran = true});
  driver.start();
  driver.battle(GetParam());
  const auto& battle = *CombatMain::instance;
  const double start = CombatMain::gameTime();
  // Waits one second longer than the battle's own limit, so a fight that runs out its time still
  // ends within the wait.
  driver.waitUntil([] { return !CombatMain::isPlaying(); }, "the end", battle.m_expireTime + 1);

  EXPECT_GT(CombatMain::gameTime() - start, ShortestFight);
  const auto hasFallen = [](const CombatGroup& side) {
    // True for a side without units too, as all_of is for an empty list.
    return std::ranges::all_of(side.m_unitList, [](const auto& unit) { return unit->GetCurHp() <= 0; });
  };
  // These bosses rise again, stronger, until the time is up.
  const bool isEndless =
      contains(std::array{GameMode::Wasteland, GameMode::EventDungeon, GameMode::GuildBoss}, GetParam());
  EXPECT_TRUE(isEndless || hasFallen(*battle.m_enemyGroup));
}

INSTANTIATE_TEST_SUITE_P(Modes, FairFight, ValuesIn(TestBattles::modes()),
                         [](const auto& info) { return enumName(info.param); });
