/*
 * Fills the stat columns that heroes and the captain share, and finds the column for a stat type
 * or a grade. Both lookups are written out by hand, so they must be kept in step with the columns.
 */
#include "game/data/hero/BaseStats.h"

void BaseStats::setdata(const Json& json) {
  BEAN_FILL(json, id, name, role, attribute, base_atk, base_def, base_life, base_penetration, base_atkspd, atk_cooltime,
            base_threat, base_crit_prob, base_crit_mag, base_crit_res, base_skill_prob, base_resist_all,
            base_resist_fire, base_resist_water, base_resist_earth, base_resist_wind, base_resist_debuff,
            base_resist_cc, combat_skill_id, grade_effect_1, grade_effect_2, grade_effect_3, awaken_effect_1);
}

// Gives the bare table figure, with no level, grade or equipment counted in. A new stat column
// needs a case here, or its stat silently reads as 0.
float BaseStats::getBaseStat(StatType type) const {
  switch (type) {
    case StatType::Atk:
      return base_atk;
    // Maximum health is the column called life.
    case StatType::MaxHp:
      return base_life;
    case StatType::Def:
      return base_def;
    case StatType::Penetration:
      return base_penetration;
    case StatType::AtkSpd:
      return base_atkspd;
    case StatType::Threat:
      return base_threat;
    case StatType::CritProb:
      return base_crit_prob;
    case StatType::CritMag:
      return base_crit_mag;
    case StatType::CritRes:
      return base_crit_res;
    case StatType::SkillProb:
      return base_skill_prob;
    case StatType::ResistAll:
      return base_resist_all;
    case StatType::ResistFire:
      return base_resist_fire;
    case StatType::ResistWater:
      return base_resist_water;
    case StatType::ResistEarth:
      return base_resist_earth;
    case StatType::ResistWind:
      return base_resist_wind;
    case StatType::ResistDebuff:
      return base_resist_debuff;
    case StatType::ResistCC:
      return base_resist_cc;
    default:
      return 0;
  }
}

int BaseStats::gradeEffectId(int grade) const {
  // Only grades 3 to 5 have a column. This test also keeps the index below inside the array.
  if (grade < EFFECT_GRADE_1 || grade > EFFECT_GRADE_3) return 0;
  // Grade 3 gives index 0 and so grade_effect_1; grade 5 gives index 2 and grade_effect_3. This
  // works only while the three grade constants follow one another without a gap.
  return std::array{grade_effect_1, grade_effect_2, grade_effect_3}[grade - EFFECT_GRADE_1];
}
