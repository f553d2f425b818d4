/*
 * Reads a hero's table row and follows the ids in it to rows of other tables: grade effects,
 * carrying effects, facility aptitudes, skins and the hidden ability. Nothing is cached here, so
 * each call looks its row up again.
 */
#include "game/data/hero/HeroModel.h"

#include "game/data/hero/HeroRevealModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"

void HeroModel::setdata(const Json& json) {
  BaseStats::setdata(json);
  BEAN_FILL(json, base_grade, facility_id_1, facility_id_2, carry_effect_1, carry_effect_2, carry_effect_3,
            carry_effect_4, carry_effect_5, reveal_id);
}

Ref<HeroGradeEffectModel> HeroModel::GetGradeEffectModel(int grade) const {
  if (grade < EFFECT_GRADE_1 || grade > EFFECT_GRADE_3) return nullptr;
  return HeroDataSet::GetGradeEffectModel(gradeEffectId(grade));
}

Ref<CarryingEffectModel> HeroModel::GetCarryingEffectModel(int grade) const {
  const std::array ids{carry_effect_1, carry_effect_2, carry_effect_3, carry_effect_4, carry_effect_5};
  // Grades count from 1 and the array from 0, so grade 1 takes `carry_effect_1`. Grades outside 1
  // to 5 have no carrying effect.
  return grade >= 1 && grade <= countOf(ids) ? CarryingEffectDataSet::GetModel(ids[grade - 1]) : nullptr;
}

Ref<HeroFacilityModel> HeroModel::getFacilityModel1() const { return HeroDataSet::getFacilityModel(facility_id_1); }
Ref<HeroFacilityModel> HeroModel::getFacilityModel2() const { return HeroDataSet::getFacilityModel(facility_id_2); }

BBNumber HeroModel::GetHeroFacilityStatBonus(StatType type) const {
  BBNumber bonus;
  for (const auto& aptitude : {getFacilityModel1(), getFacilityModel2()}) {
    // The value is a multiplier, so 1 is taken off to leave the bonus. Two aptitudes for the same
    // stat add up: 1.2 and 1.3 give 0.2 + 0.3 = 0.5.
    if (aptitude && aptitude->statType == type) bonus += aptitude->value - 1;
  }
  return bonus;
}

std::string HeroModel::GetSkinPrefabKey(int skinId) const { return HeroDataSet::getHeroSkin(id, skinId)->prefab_key; }
std::string HeroModel::GetSkinSkeletonKey(int skinId) const {
  return HeroDataSet::getHeroSkin(id, skinId)->skeleton_key;
}

BBNumber HeroModel::GetHeroRevealStatBonus(StatType type, int level) const {
  const auto reveal = HeroDataSet::getHeroRevealModel(reveal_id);
  // A hidden ability supports a single base stat; any other stat gets 0.
  return reveal && reveal->statType == type ? reveal->GetBaseStatBonus(level) : 0;
}
