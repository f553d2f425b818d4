#pragma once

#include "game/data/Bean.h"
#include "game/data/StatMap.h"
#include "game/data/combat/CombatTargetModel.h"

class CombatUnitInfo;

struct CaptainEquipmentModel : Bean {
  int id = 0;
  int own_effect = 0;
  int wear_effect = 0;
  Morvek::EquipPart equipPart = Morvek::EquipPart::Weapon;
  Morvek::Attribute attribute = Morvek::Attribute::NONE;
  StatType statMain{};
  StatType statSub1{};
  StatType statSub2{};

  void setdata(const Json& json) override;
};

/// A piece's stats while the captain is at `grade`.
struct CaptainEquipmentGradeModel : Bean {
  int equipment_id = 0;
  int grade = 0;
  float stat_main = 0;
  float stat_sub_1 = 0;
  float stat_sub_2 = 0;

  void setdata(const Json& json) override;
};

/// An own or wear effect at one refine level.
struct CaptainEquipmentEffectModel : Bean {
  int id = 0;
  int level = 0;
  float value = 0;
  StatType statType{};
  CombatTargetModel::TargetBase targetBase{};

  void setdata(const Json& json) override;
};

/// A piece of the captain's equipment. Its stats grow with the captain's grade, its effects with `refine`.
struct CaptainEquipment : Bean {
  static constexpr auto KEY = "captain_equipment";

  int equipment_id = 0;
  int refine = 0;

  void setdata(const Json& json) override;
  Ref<CaptainEquipmentModel> GetModel() const;

  /// Nothing in the game calls it.
  BBNumber GetEquipStat(int grade, StatType type) const;
  StatMap GetEquipStats(int grade) const;
  BBNumber GetEquipOwnBonusStat(const CombatUnitInfo& unit, StatType type) const;
  BBNumber GetEquipWearBonusStat(const CombatUnitInfo& unit, StatType type) const;

 private:
  BBNumber effectBonus(int effectId, const CombatUnitInfo& unit, StatType type) const;
};
