#pragma once

#include "base/Ref.h"
#include "game/data/CommonEnum.h"

class FilterManager;
struct Hero;
struct HeroModel;
struct Party;
struct ShopSkinModel;

/// The orders and filters that all lists of heroes share. Every order is stable.
namespace HeroListManager {

/// Favourites first; then by level, heroes outside the soul link, awakening, grade, element and role.
RefList<Hero> normalSorting(RefList<Hero> heroList);
/// All of the player's heroes, also those of whom only souls are held. Nothing in the game calls it.
RefList<Hero> normalSorting();
/// The recruited heroes, in normal order.
RefList<Hero> HaveHeroList();
/// The recruited heroes but those of that hero model. Nothing in the game calls it.
RefList<Hero> AwakenMaterialSorting(int currentHeroId);
RefList<Hero> filterSorting(const RefList<Hero>& heroList, const FilterManager& filterManager);
/// With the party's fighters in front. Nothing in the game calls it.
RefList<Hero> partyFilterSorting(const RefList<Hero>& heroList, const FilterManager& filterManager, const Party& party);
/// Nothing in the game calls it.
RefList<Hero> removeBanHeroSorting(const RefList<Hero>& heroList, const std::vector<Morvek::BanType>& banTypeList);
/// The strongest first; `attribute` only breaks ties.
RefList<Hero> AttributeSorting(RefList<Hero> heroList, Morvek::Attribute attribute);

RefList<HeroModel> ActiveHeroModelList();
/// By base grade from the top, then by id.
RefList<HeroModel> ModelNormalSorting(RefList<HeroModel> heroModelList);
/// By base grade from the top.
RefList<HeroModel> modelFilterSorting(const RefList<HeroModel>& heroModelList, const FilterManager& filterManager);
RefList<ShopSkinModel> shopSkinModelFilterSorting(const RefList<ShopSkinModel>& skinModelList,
                                                  const FilterManager& filterManager);

}  // namespace HeroListManager
