#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// The columns that the table rows of heroes and of the captain have in common.
struct BaseStats : Bean {
  int id = 0;
  std::string name;
  Morvek::Role role{};
  Morvek::Attribute attribute{};

  float base_atk = 0;
  float base_def = 0;
  float base_life = 0;
  float base_penetration = 0;
  float base_atkspd = 0;
  float atk_cooltime = 0;
  float base_threat = 0;
  float base_crit_prob = 0;
  float base_crit_mag = 0;
  float base_crit_res = 0;
  float base_skill_prob = 0;
  float base_resist_all = 0;
  float base_resist_fire = 0;
  float base_resist_water = 0;
  float base_resist_earth = 0;
  float base_resist_wind = 0;
  float base_resist_debuff = 0;
  float base_resist_cc = 0;

  int combat_skill_id = 0;
  int grade_effect_1 = 0;
  int grade_effect_2 = 0;
  int grade_effect_3 = 0;
  int awaken_effect_1 = 0;

  static constexpr int EFFECT_GRADE_1 = 3;
  static constexpr int EFFECT_GRADE_2 = 4;
  static constexpr int EFFECT_GRADE_3 = 5;

  void setdata(const Json& json) override;
  /// 0 for a stat that the row has no column for.
  float getBaseStat(StatType type) const;
  /// The effect that `grade` opens, or 0.
  int gradeEffectId(int grade) const;
};
