#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

class CombatAura;
class CombatUnit;
struct CombatEffectData;
struct CombatGroupEffectModel;

/// Up to two stat auras on the units that `target` selects.
struct FamiliarAuraModel : Bean {
  int id = 0;
  int grade = 0;
  std::string target;
  StatType statType_1 = StatType::None;
  StatType statType_2 = StatType::None;
  float value1 = 0;
  float value2 = 0;

  void setdata(const Json& json) override;

  /// `level` is the number of stacks.
  RefList<CombatAura> GetAuraList(CombatUnit& familiar, int level) const;
};

struct FamiliarGroupEffectModel : Bean {
  int id = 0;
  int level = 0;
  std::string base_group;
  std::string target_base;
  float interval = 0;
  std::string data;
  std::string locale_key;
  float locale_value1 = 0;
  float locale_value2 = 0;
  Ref<CombatGroupEffectModel> groupEffectModel;

  void setdata(const Json& json) override;
};

struct FamiliarCombatEffectModel : Bean {
  int id = 0;
  std::string data;
  RefList<CombatEffectData> combatEffectDataList;

  void setdata(const Json& json) override;

  const RefList<CombatEffectData>& GetCombatEffectDataList() const;
};

struct FamiliarFeatureModel : Bean {
  int id = 0;
  FeatureType featureType = FeatureType::NONE;
  BBNumber featureValue;

  void setdata(const Json& json) override;
};

/// Points at the row `effect_id` of the table that `effectType` names. Each getter is empty for another type.
struct FamiliarEffectModel : Bean {
  NAMED_MEMBER_ENUM(FamiliarEffectType, None, GroupEffect, FeatureType, Aura, CombatEffect);

  int id = 0;
  FamiliarEffectType effectType = FamiliarEffectType::None;
  int effect_id = 0;

  void setdata(const Json& json) override;

  Ref<FamiliarGroupEffectModel> GetGroupEffectModel(int level) const;
  Ref<FamiliarCombatEffectModel> GetCombatEffectModel() const;
  Ref<FamiliarAuraModel> GetAuraModel(int grade) const;
  /// Nothing in the game calls it.
  Ref<FamiliarFeatureModel> GetFeatureModel() const;
};
