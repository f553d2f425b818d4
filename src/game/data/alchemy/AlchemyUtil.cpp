/*
 * Works out what an alchemy costs in element materials and keeps the result for `GetResource`.
 * Each change of hero or tier rebuilds the whole cost map, so the getters need no calculation of
 * their own. The hero supplies just his element; the amounts come from the tier's row.
 */
#include "game/data/alchemy/AlchemyUtil.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/HeroDataSet.h"

void AlchemyUtil::Calculate(int heroId, int tier) {
  // Calculates once with the old tier; `ChangeTier` then settles the result, even for hero 0.
  ChangeHero(heroId);
  ChangeTier(tier);
}

void AlchemyUtil::ChangeHero(int heroId) {
  if (heroId == 0) return;
  _selectedAttribute = HeroDataSet::getHeroModel(heroId)->attribute;
  Calculate();
}

void AlchemyUtil::ChangeTier(int tier) {
  _tier = tier;
  Calculate();
}

void AlchemyUtil::Calculate() {
  using namespace CommonEnumUtil;
  // Cleared before the early return, so that a tier without a row does not keep the costs of the
  // previous one.
  _resourceDic.clear();
  const auto row = AlchemyDataSet::GetModel(_tier);
  if (_tier == 0 || !row) return;

  const auto charge = [this](Morvek::Attribute element, int cost) {
    if (const auto material = attributeToTarget(element); material != ResultItem::Target::None)
      _resourceDic[material] = cost;
  };
  // A column is named for how the hero's element stands to the material's.
  charge(_selectedAttribute, row->main_cost);
  // For a Fire hero, Wind takes `superior_cost`, Earth `equal_cost` and Water `inferior_cost`. The
  // names cross over because Fire is what stands superior to Wind.
  charge(getInferior(_selectedAttribute), row->superior_cost);
  charge(getEqual(_selectedAttribute), row->equal_cost);
  charge(getSuperior(_selectedAttribute), row->inferior_cost);
}

int AlchemyUtil::GetResource(Morvek::Attribute attribute) const {
  return GetResource(CommonEnumUtil::attributeToTarget(attribute));
}
