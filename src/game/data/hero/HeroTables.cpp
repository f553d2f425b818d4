/*
 * Fills the small hero tables, for costs, promotion, awakening, conversion, aptitudes,
 * availability and skins, from their JSON rows. The promotion and awakening bonus rows answer stat
 * queries through one shared helper, so both treat the same stats as growing.
 */
#include "game/data/hero/HeroTables.h"

#include "util/TimeControl.h"

namespace {

/// Promotion and awakening raise these four stats and no other.
BBNumber growthBonus(StatType type, float atk, float maxHp, float def, float penetration) {
  switch (type) {
    case StatType::Atk:
      return atk;
    case StatType::MaxHp:
      return maxHp;
    case StatType::Def:
      return def;
    case StatType::Penetration:
      return penetration;
    default:
      // Lets callers ask for any stat without checking first; one that does not grow simply gets
      // no bonus.
      return 0;
  }
}

}  // namespace

void HeroConstModel::setdata(const Json& json) {
  BEAN_FILL(json, level_reset_cost, convert_soul_fragment_cost, convert_soul_fragment_reward, duplicate_souls);
}

void HeroGradeModel::setdata(const Json& json) { BEAN_FILL(json, grade, soul_next); }

void HeroPromoteModel::setdata(const Json& json) {
  BEAN_FILL(json, id, name, stat_value, target);
  // Read apart from the rest because the column and the member have different names.
  read(json, "stat_type", statType);
}

void HeroPromoteBonusStatModel::setdata(const Json& json) {
  BEAN_FILL(json, grade, grade_bonus_atk, grade_bonus_maxhp, grade_bonus_def, grade_bonus_pen);
}

// The arguments have to keep the helper's order of attack, health, defence and penetration. All
// four are floats, so the compiler would not notice a swap.
BBNumber HeroPromoteBonusStatModel::GetGradeStatBonus(StatType type) const {
  return growthBonus(type, grade_bonus_atk, grade_bonus_maxhp, grade_bonus_def, grade_bonus_pen);
}

void HeroAwakeModel::setdata(const Json& json) {
  BEAN_FILL(json, awake, soul_self, soul_other1, soul_other2, awaken_stone);
}

void HeroAwakeBonusStatModel::setdata(const Json& json) {
  BEAN_FILL(json, awake, awake_atk_bonus, awake_hp_bonus, awake_def_bonus, awake_pen_bonus);
}

BBNumber HeroAwakeBonusStatModel::GetAwakeStatBonus(StatType type) const {
  return growthBonus(type, awake_atk_bonus, awake_hp_bonus, awake_def_bonus, awake_pen_bonus);
}

// `HeroConvertAwakenStoneModel` inherits this, so its rows must have the same three columns.
void HeroConvertModel::setdata(const Json& json) { BEAN_FILL(json, convert_count, need_count, reward_count); }

void HeroFacilityModel::setdata(const Json& json) {
  // `value` is kept as the multiplier that the table holds; `HeroModel::GetHeroFacilityStatBonus`
  // takes off the 1.
  BEAN_FILL(json, id, value);
  read(json, "facility_type", facilityType);
  read(json, "feature_type", featureType);
  read(json, "stat_type", statType);
}

void HeroManageModel::setdata(const Json& json) {
  BEAN_FILL(json, hero_id, is_active, is_collaboration, is_guild, is_gacha, is_arena);
}

void HeroSkinModel::setdata(const Json& json) {
  BEAN_FILL(json, hero_id, skin_id, skin_name, prefab_key, skeleton_key, is_for_sale, idx, grade, is_active,
            active_time, atk_value, max_hp_value);
}

// Both conditions must hold: a skin that is switched on stays inactive until its time has come.
// The clock is asked on each call, so the answer can change without new data.
bool HeroSkinModel::isActive() const { return is_active && TimeControl::nowIsAfter(active_time); }
