#pragma once

#include "view/hero/ObjSpecialAbility.h"

/// The row of a hero's skill and abilities, and the button of its carrying effects. Each explains itself when tapped.
class HeroAbilities final : public ui::View {
 public:
  using View::View;

  void OnCreate();
  /// Lights what a hero of that grade and awakening has opened.
  void Build(const Ref<HeroModel>& model, int grade, int awake, bool isCollection);

 private:
  ui::Button _skillBtn = child("skillBtn");
  ui::Image _skillIconImage = child("skillBtn");
  UITypeSetting _skillType = child("skillBtn");
  ui::Button _carryingEffectBtn = child("carryingEffectBtn");
  UITypeSetting _carryingEffectType = child("carryingEffectBtn");
  std::vector<ui::Nested<ObjSpecialAbility>> _objGradeEffectList =
      children({"gradeEffect3", "gradeEffect4", "gradeEffect5"});
  ui::Nested<ObjSpecialAbility> _objAwakenEffect = child("objAwakenEffect");
  ui::Nested<ObjReveal> _objReveal = child("objReveal");
  Param _skillParam;
  Param _carryingEffectParam;
};
