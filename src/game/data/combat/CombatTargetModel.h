#pragma once

#include <string>

#include "game/data/Bean.h"

class CombatGroup;
class CombatUnit;
class CombatUnitInfo;

/// A named rule for choosing units: a side, which of its units qualify, and how those are ordered and cut.
struct CombatTargetModel : Bean {
  NAMED_MEMBER_ENUM(TargetGroup, None, Ally, Enemy);
  NAMED_MEMBER_ENUM(TargetBase, None, All, Caster, CasterAround, CasterAndAround, Target, TargetAround, TargetAndAround,
                    Melee, Range, FireAttribute, WindAttribute, WaterAttribute, EarthAttribute, RoleMD, RoleRD, RoleTK,
                    RoleSPT, Captain, RevealRelicType_Aquarius, RevealRelicType_Aries, RevealRelicType_Cancer,
                    RevealRelicType_Libra, RevealRelicType_Leo, RevealRelicType_Gemini);
  NAMED_MEMBER_ENUM(TargetCondition, None, NoCond, Random, MinHpRatio, RangeFirst, MeleeFirst, ExceptCaster,
                    CcStateFirst, AttributeFire, AttributeWind, AttributeWater, AttributeEarth, CasterSameAttribute,
                    BestAtk, BestDef, BestAtkSpd, BestMaxHp, RoleMDOnly, RoleRDOnly, RoleTKOnly, RoleSPTOnly);

  std::string key;
  TargetGroup target_group = TargetGroup::None;
  TargetBase target_base = TargetBase::None;
  /// How many units the ordering conditions take; negative for all.
  int target_count = 0;
  TargetCondition condition = TargetCondition::None;

  void setdata(const Json& json) override;

  RefList<CombatUnit> GetTargetUnitList(CombatUnit& caster) const;
  /// The bases from `Caster` to `TargetAndAround` go by cells and ignore `candidates`.
  static RefList<CombatUnit> FilterByTargetBase(CombatUnit& caster, CombatUnit* mainTarget, TargetBase targetBase,
                                                const RefList<CombatUnit>& candidates);
  RefList<CombatUnit> FilterByTargetCondition(const CombatUnit& caster, RefList<CombatUnit> candidates) const;
  /// Dead units included.
  static RefList<CombatUnit> GetCombatGroupEffectTargetList(const CombatGroup& group, TargetBase targetBase);
  /// False for the bases that need a caster.
  static bool CheckTargetBaseSatisfy(const CombatUnitInfo& unitInfo, TargetBase targetBase);
};
