/*
 * Builds the hero lists that screens show, by filtering and sorting what HeroDataSet holds. The
 * lists of the player's heroes mostly end in normalSorting, so filtering comes first and a later
 * sort only moves some heroes forward. The lists of hero and skin models share the passes test
 * with them but have simpler orders of their own. Nothing is stored here: each call works from its
 * arguments and the current data.
 */
#include "game/data_set/HeroListManager.h"

#include <tuple>

#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/FilterManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/shop/ShopModel.h"
#include "game/data_set/HeroDataSet.h"

namespace HeroListManager {
namespace {

// A missing model fails the filter, so a skin whose hero is not in the table drops out.
bool passes(const FilterManager& filter, const Ref<HeroModel>& model) {
  return model && filter.passes(model->role, model->attribute);
}

}  // namespace

RefList<Hero> normalSorting(RefList<Hero> heroList) {
  sortBy(heroList, [](const Ref<Hero>& hero) {
    const auto model = hero->heroModel();
    // Tuples compare field by field, and false sorts before true. Favourites and numbers are
    // negated to come first or highest first; the soul link flag is not, so its members follow
    // other heroes of the same level. A favourite at level 10 thus precedes any other hero at
    // level 200.
    return std::tuple(!hero->is_favorite, -hero->GetApplyLevel(), HeroDataSet::isSoulLinkMember(hero->hero_id),
                      -hero->awake, -hero->grade, model->attribute, model->role);
  });
  return heroList;
}

RefList<Hero> normalSorting() { return normalSorting(HeroDataSet::getHeroList()); }

RefList<Hero> HaveHeroList() {
  return normalSorting(
      filtered(HeroDataSet::getHeroList(), [](const auto& hero) { return HeroDataSet::IsActiveHero(hero->hero_id); }));
}

RefList<Hero> AwakenMaterialSorting(int currentHeroId) {
  return filtered(HaveHeroList(), [&](const auto& hero) { return hero->hero_id != currentHeroId; });
}

RefList<Hero> filterSorting(const RefList<Hero>& heroList, const FilterManager& filterManager) {
  return normalSorting(filtered(heroList, [&](const auto& hero) { return passes(filterManager, hero->heroModel()); }));
}

RefList<Hero> partyFilterSorting(const RefList<Hero>& heroList, const FilterManager& filterManager,
                                 const Party& party) {
  auto heroes = filterSorting(heroList, filterManager);
  // The sort is stable, so fighters and the rest each keep their normal order.
  sortByDescending(heroes, [&](const auto& hero) { return contains(party.members.battle, hero->hero_id); });
  return heroes;
}

RefList<Hero> removeBanHeroSorting(const RefList<Hero>& heroList, const std::vector<Morvek::BanType>& banTypeList) {
  auto attributes = mapped(banTypeList, CommonEnumUtil::banTypeToAttribute);
  auto roles = mapped(banTypeList, CommonEnumUtil::banTypeToRole);
  // NONE must go, or a hero whose own element or role is NONE would be removed by a ban that names
  // neither.
  std::erase(attributes, Morvek::Attribute::NONE);
  std::erase(roles, Morvek::Role::NONE);
  return filtered(heroList, [&](const auto& hero) {
    return !contains(attributes, hero->heroModel()->attribute) && !contains(roles, hero->heroModel()->role);
  });
}

RefList<Hero> AttributeSorting(RefList<Hero> heroList, Morvek::Attribute attribute) {
  sortByDescending(heroList, [&](const Ref<Hero>& hero) {
    // The element comes last in the tuple: level 80 without a match still precedes level 79 with
    // one.
    return std::tuple(hero->GetApplyLevel(), hero->awake, hero->grade, hero->heroModel()->attribute == attribute);
  });
  return heroList;
}

RefList<HeroModel> ActiveHeroModelList() {
  return filtered(HeroDataSet::getHeroModelList(), [](const auto& model) {
    // A hero without a manage row counts as inactive.
    const auto manage = HeroDataSet::getManageModel(model->id);
    return manage && manage->is_active;
  });
}

RefList<HeroModel> ModelNormalSorting(RefList<HeroModel> heroModelList) {
  sortBy(heroModelList, [](const auto& model) { return std::tuple(-model->base_grade, model->id); });
  return heroModelList;
}

RefList<HeroModel> modelFilterSorting(const RefList<HeroModel>& heroModelList, const FilterManager& filterManager) {
  auto models = filtered(heroModelList, [&](const auto& model) { return passes(filterManager, model); });
  // Equal grades keep the order of the input; ids are not compared here as in ModelNormalSorting.
  sortByDescending(models, [](const auto& model) { return model->base_grade; });
  return models;
}

RefList<ShopSkinModel> shopSkinModelFilterSorting(const RefList<ShopSkinModel>& skinModelList,
                                                  const FilterManager& filterManager) {
  return filtered(skinModelList, [&](const auto& skin) {
    // Skins with no positive hero id belong to no single hero and are dropped before the lookup.
    // The rest keep their input order.
    return skin->hero_id > 0 && passes(filterManager, HeroDataSet::getHeroModel(skin->hero_id));
  });
}

}  // namespace HeroListManager
