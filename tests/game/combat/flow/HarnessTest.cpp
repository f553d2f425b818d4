/*
 * Checks the tools that developers use to set up and inspect fights: opponents described as text,
 * the unit inspector, the captain crowd, the hero layout and the button that opens the panel. The
 * tests drive the tools directly within a running game and feed them awkward input, such as bad
 * lines, an index out of reach, an emptied group or a list that is too short.
 */
#include <algorithm>

#include "game/combat/harness/CombatTest.h"
#include "game/combat/harness/CombatTestSystem.h"
#include "game/combat/harness/RigTools.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/HeroView.h"
#include "game/data_set/ArenaDataSet.h"
#include "support/Playing.h"
#include "support/Screens.h"
#include "view/dev/DevTools.h"

namespace {

using Harness = PlayingTest;

TEST_F(Harness, ADescriptionKeepsItsLastCaptainAndItsHeroesCells) {
  const TestPlayerData opponent(
      "captain|id:1 grade:2\nhero|id:1001 level:5 grade:1\n\nnonsense\nhero|id:0\nhero|id:1002 level:5 "
      "grade:1\ncaptain|id:1 grade:4",
      GroupType::enemy_player);
  const auto units = opponent.MakeInfoList();
  // The hero with id 0 yields no unit but still uses up cell 2, so 1002 lands in cell 3. The blank
  // line and the nonsense take no cell.
  EXPECT_THAT(mapped(units, &CombatUnitInfo::cellIdx), testing::ElementsAre(1, 3));
  // Of the two captain lines the later one wins, even for the hero listed before it.
  EXPECT_EQ(units.at(0)->m_captainGrade, 4);
  EXPECT_EQ(ArenaDataSet::battleEnemyInfo().playerCaptain, opponent.m_playerCaptain);
  EXPECT_TRUE(ArenaDataSet::enemyCaptainData());
}

TEST_F(Harness, TheInspectorCopesWithAnyIndexAndRefusesAnIncompleteBuff) {
  CombatTestSystem inspector;
  inspector.SetTargetUnit(7);
  const auto unit = inspector.m_targetUnit;
  // Index 7 ends up at the first unit.
  EXPECT_EQ(unit, battle().m_playerGroup->m_unitList.at(0).get());
  const int buffs = unit->GetBuffCount();
  // A buff that the unit does not have yet, or it would only be renewed: the stage may run one, as an event's boost.
  const auto has = [&](int typeId) {
    return std::ranges::any_of(unit->GetBuffInfoList(), [&](const auto& info) { return info->typeId == typeId; });
  };
  inspector.customBuff.type_id = has(103) ? 101 : 103;
  // The substitute must be absent as well, or the count below would not rise.
  ASSERT_FALSE(has(inspector.customBuff.type_id));
  // A buff without a duration is incomplete and leaves the count as it was.
  inspector.customBuff.duration = 0;
  inspector.AddCustomBuff();
  EXPECT_EQ(unit->GetBuffCount(), buffs);
  inspector.customBuff.duration = 3;
  inspector.AddCustomBuff();
  EXPECT_EQ(unit->GetBuffCount(), buffs + 1);

  // With the enemy group emptied first, the inspector has to cope with having no unit to target.
  battle().m_enemyGroup->ResetCombatGroup();
  inspector.SelectGroup(1);
  inspector.SetTargetUnit(0);
  EXPECT_EQ(inspector.UnitData(), "");
}

TEST_F(Harness, TheCrowdCanBeClearedAgainAndTheSummonLayoutTakesAShortList) {
  auto& crowd = battle().object().createChild("crowd").add<TestCaptainGenerator>();
  // The second round shows that the generator still works after being cleared, and the second
  // clearObj in each round meets a crowd that is already gone.
  for (int round = 0; round < 2; ++round) {
    crowd.GenerateRandomCaptain({0, 0});
    crowd.GenerateRandomCaptain({0.5f, 0});
    crowd.clearObj();
    driver.wait(0.1);
    crowd.clearObj();
    EXPECT_TRUE(crowd.object().children().empty());
  }

  RefList<HeroView> heroes;
  for (const int id : {1001, 1002}) heroes.emplace_back(makeRef<HeroView>())->hero_id = id;
  UIManager::show(UI::Type::test_hero_view, {{"hero_view", heroes}, {"type", 1}});
  // The nodes count from 1, so the second hero in the list belongs to hero2.
  driver.expectText("test_hero_view/hero2/heroText", "id : 1002");
}

TEST_F(Harness, TheWrenchOpensThePanelAndBringsHomeBack) {
  DevTools::install();
  // The same button serves both ways: the first tap opens the panel, the second returns to Home.
  for (const auto screen : {UI::Type::test_combat_panel, UI::Type::Home}) {
    driver.wait(1);
    tap(UIManager::layerNode(UI::Layer::Toast).child("devBtn"));
    driver.expect(screen);
  }
}

}  // namespace
