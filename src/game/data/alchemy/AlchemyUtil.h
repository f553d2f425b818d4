#pragma once

#include "base/Containers.h"
#include "game/data/CommonEnum.h"
#include "game/reward/ResultItem.h"

/// The element materials that one alchemy costs for a hero and a tier.
class AlchemyUtil {
 public:
  void Calculate(int heroId, int tier);
  /// Hero 0 changes nothing.
  void ChangeHero(int heroId);
  /// Tier 0, or one without a row, costs nothing.
  void ChangeTier(int tier);
  void Calculate();

  int GetResource(ResultItem::Target target) const { return valueOr(_resourceDic, target); }
  int GetResource(Morvek::Attribute attribute) const;

 private:
  Morvek::Attribute _selectedAttribute = Morvek::Attribute::Fire;
  int _tier = 0;
  OrderedMap<ResultItem::Target, int> _resourceDic;
};
