#pragma once

#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct CombatEffectData;

/// The combat effects that a hero gains at one of its grades.
struct HeroGradeEffectModel : Bean {
  using EffectsByType = OrderedMap<Morvek::CombatEffectType, RefList<CombatEffectData>>;

  int id = 0;
  std::string name;
  std::string icon;
  std::string data;
  std::string desc;
  std::vector<int> buffViewList;
  EffectsByType dataDict;

  void setdata(const Json& json) override;
  const EffectsByType& GetCombatEffectDataDict() const { return dataDict; }
  /// Empty when the row has no effect of that type.
  Ref<CombatEffectData> GetCombatEffectData(Morvek::CombatEffectType type, int index = 0) const;
  /// Rewrites the row from another effect text, for trying out effects. Nothing in the game calls it.
  void SetTestGradeEffectData(std::string text);

 private:
  void parseEffects();
};
