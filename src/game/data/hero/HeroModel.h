#pragma once

#include "base/BBNumber.h"
#include "game/data/hero/BaseStats.h"

struct CarryingEffectModel;
struct HeroFacilityModel;
struct HeroGradeEffectModel;

/// A hero's table row.
struct HeroModel : BaseStats {
  int base_grade = 0;
  int facility_id_1 = 0;
  int facility_id_2 = 0;
  int carry_effect_1 = 0;
  int carry_effect_2 = 0;
  int carry_effect_3 = 0;
  int carry_effect_4 = 0;
  int carry_effect_5 = 0;
  int reveal_id = 0;

  void setdata(const Json& json) override;

  // Nothing in the game calls these three.
  Ref<HeroGradeEffectModel> gradeEffectModel1() const { return GetGradeEffectModel(EFFECT_GRADE_1); }
  Ref<HeroGradeEffectModel> gradeEffectModel2() const { return GetGradeEffectModel(EFFECT_GRADE_2); }
  Ref<HeroGradeEffectModel> gradeEffectModel3() const { return GetGradeEffectModel(EFFECT_GRADE_3); }
  /// Empty for a grade that opens no effect.
  Ref<HeroGradeEffectModel> GetGradeEffectModel(int grade) const;
  Ref<CarryingEffectModel> GetCarryingEffectModel(int grade) const;

  Ref<HeroFacilityModel> getFacilityModel1() const;
  Ref<HeroFacilityModel> getFacilityModel2() const;
  BBNumber GetHeroFacilityStatBonus(StatType type) const;

  std::string GetSkinPrefabKey(int skinId) const;
  std::string GetSkinSkeletonKey(int skinId) const;

  /// What the hidden ability adds to the hero's own base stat at a reveal level.
  BBNumber GetHeroRevealStatBonus(StatType type, int level) const;
};
