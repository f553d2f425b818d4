/*
 * Checks how hero lists are sorted, filtered and stripped of banned heroes. The fixture makes
 * heroes from the loaded tables by attribute and role, and each test compares the exact order that
 * HeroListManager returns.
 */
#include "game/data/hero/FilterManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "support/Session.h"
#include "support/Testing.h"

using Morvek::Attribute;
using Morvek::Role;
using testing::ElementsAre;

namespace {

struct HeroOrder : testing::Test {
  /// A hero of that kind, which no other call has been given.
  Ref<Hero> make(Attribute attribute, Role role, int level = 1, int awake = 0, int grade = 1) {
    // Takes the first table row of that kind not yet used, so the tables must hold enough heroes
    // of each kind a test asks for.
    const auto model = firstWhere(HeroDataSet::getHeroModelList(), [&](const auto& row) {
      return row->attribute == attribute && row->role == role && !contains(used, row->id);
    });
    used.push_back(model->id);
    auto hero = makeRef<Hero>(model->id, grade, 0);
    hero->level = level;
    hero->awake = awake;
    return hero;
  }

  Session session;
  std::vector<int> used;
};

}  // namespace

TEST_F(HeroOrder, EachKeyOfTheNormalOrderOutranksTheNext) {
  // The keys are favourite, level, awakening, grade, attribute and role. The first four heroes are
  // Wind, which sorts behind Fire, so each leads only by its stronger key.
  const RefList<Hero> expected{
      make(Attribute::Wind, Role::Supporter),         make(Attribute::Wind, Role::RangeDealer, 2),
      make(Attribute::Wind, Role::MeleeDealer, 1, 1), make(Attribute::Wind, Role::Tanker, 1, 0, 2),
      make(Attribute::Fire, Role::Supporter),         make(Attribute::Water, Role::Tanker),
      make(Attribute::Water, Role::MeleeDealer)};
  expected[0]->is_favorite = true;
  // Passed in backwards, so a sort that did nothing would fail.
  EXPECT_EQ(HeroListManager::normalSorting({expected.rbegin(), expected.rend()}), expected);
}

TEST_F(HeroOrder, AFilterNeedsBothRowsToAgreeAndABanOnlyOne) {
  const auto fireTank = make(Attribute::Fire, Role::Tanker);
  const auto fireHealer = make(Attribute::Fire, Role::Supporter);
  const auto windTank = make(Attribute::Wind, Role::Tanker);
  const auto earthHealer = make(Attribute::Earth, Role::Supporter);
  const RefList<Hero> heroes{windTank, earthHealer, fireHealer, fireTank};

  FilterManager filter;
  filter.SelectAttribute(Attribute::Wind, true);
  filter.SelectAttribute(Attribute::Fire, true);
  EXPECT_EQ(filter.SelectedAttribute(), Attribute::Fire);
  // No role is chosen yet, so that row lets all roles through.
  EXPECT_THAT(HeroListManager::filterSorting(heroes, filter), ElementsAre(fireTank, fireHealer, windTank));

  filter.SelectRole(Role::Tanker, true);
  Party party;
  party.members.battle[3] = windTank->hero_id;
  // A party member comes first, ahead of the Fire hero that would otherwise lead; the role row now
  // drops the Fire healer.
  EXPECT_THAT(HeroListManager::partyFilterSorting(heroes, filter, party), ElementsAre(windTank, fireTank));

  // One match is enough for a ban: Fire removes two heroes and Tanker the Wind one.
  EXPECT_THAT(HeroListManager::removeBanHeroSorting(heroes, {Morvek::BanType::Fire, Morvek::BanType::Tanker}),
              ElementsAre(earthHealer));
}
