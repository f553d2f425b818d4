/*
 * Filters the hero table into two pools, heroes and owners of equipment, and serves them whole or
 * narrowed by grade and attribute. `Init` copies the choice made by `HeroDataSet` at that moment,
 * so it must run after the hero tables are loaded, and again whenever they change.
 */
#include "game/data_set/PickRandomItemDataSet.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"

namespace PickRandomItemDataSet {
namespace {

struct State {
  RefList<HeroModel> heroes;
  RefList<HeroModel> equipmentOwners;
} state;

}  // namespace

void Init() {
  const auto models = HeroDataSet::getHeroModelList();
  state.heroes = filtered(models, [](const auto& hero) { return HeroDataSet::CanPickRandomHero(hero->id); });
  state.equipmentOwners = filtered(models, [](const auto& hero) { return HeroDataSet::CanPickRandomEquip(hero->id); });
}

// Returns the stored list itself, so a reference that a caller keeps shows the new pool after the
// next `Init`.
const RefList<HeroModel>& GetAllHeroModelList() { return state.heroes; }

const RefList<HeroModel>& GetAllEquipModelList() { return state.equipmentOwners; }

RefList<HeroModel> GetGradeHeroModelList(int grade) {
  if (!contains(Grades, grade)) throw Error("No hero pool has the grade {}", grade);
  return filtered(state.heroes, [&](const auto& hero) { return hero->base_grade == grade; });
}

RefList<HeroModel> GetAttributeHeroModelList(Morvek::Attribute attribute, int grade) {
  if (!contains(Elements, attribute)) throw Error("No hero pool has the attribute {}", attribute);
  // Must come before the call below, which throws for such a grade. Grade 4 with Fire gives an
  // empty list, but an attribute without a pool throws whatever the grade.
  if (!contains(Grades, grade)) return {};
  return filtered(GetGradeHeroModelList(grade), [&](const auto& hero) { return hero->attribute == attribute; });
}

}  // namespace PickRandomItemDataSet
