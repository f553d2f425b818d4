/*
 * Checks two prices: the elements that an alchemy charges for a hero, and how many levels a given
 * amount of mana buys at once. Both tests change the session's shared data, a cost row and a
 * hero's element or the player's mana, before asking for the result.
 */
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/alchemy/AlchemyUtil.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/player/LevelUpManager.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Session.h"

using testing::ElementsAre;
using enum Morvek::Attribute;

TEST(Costs, AlchemyChargesEachElementByHowTheHeroStandsToIt) {
  Session session;
  const auto row = AlchemyDataSet::GetModel(1);
  std::tie(row->main_cost, row->superior_cost, row->equal_cost, row->inferior_cost) = std::tuple(10, 5, 3, 1);
  const auto costs = [](Morvek::Attribute element, int tier) {
    HeroDataSet::getHeroModel(1001)->attribute = element;
    AlchemyUtil alchemy;
    alchemy.Calculate(1001, tier);
    alchemy.ChangeHero(0);
    return mapped(std::array{Fire, Water, Earth, Wind, Chaos},
                  [&](auto material) { return alchemy.GetResource(material); });
  };
  // For a Fire hero, Fire is the main element at 10, Water costs the inferior 1, Earth the equal 3
  // and Wind the superior 5.
  EXPECT_THAT(costs(Fire, 1), ElementsAre(10, 1, 3, 5, 0));
  // Chaos has no relation to the other four, so only its own material is charged.
  EXPECT_THAT(costs(Chaos, 1), ElementsAre(0, 0, 0, 0, 10));
  EXPECT_THAT(costs(Normal, 1), testing::Each(0));
  EXPECT_THAT(costs(Fire, 0), testing::Each(0));
}

TEST(Costs, MultiLevelUpsRoundDownToAMilestone) {
  Session session;
  // The first ten levels cost about 126, the first 100 about 26,000 and the first 200 about 3.5 million.
  for (const auto [mana, count] : {std::pair{115, 0}, {135, 10}, {40'000, 100}, {2'000'000, 100}, {4'000'000, 200}}) {
    PlayerDataSet::playerResource()->setMana(BBNumber(mana));
    // With 2,000,000 mana more than 100 levels are affordable, but 200 are not, so the count stays
    // at 100.
    EXPECT_EQ(LevelUpManager::getMaxMultiReinforce(0).count, count) << mana;
  }
}
