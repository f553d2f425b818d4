#pragma once

#include "view/hero/ObjSpecialAbility.h"
#include "view/hero/SlotHeroFootnote.h"

/// An ability or a skill in full: icon, name, description and, if its layout has them, footnotes.
class AbilityCard final : public ui::View {
 public:
  explicit AbilityCard(ui::Node root);

  /// What `grade` opens, or a note that it opens nothing.
  void BuildGradeEffect(const Ref<HeroGradeEffectModel>& effect, int grade);
  void BuildCarryingEffect(const Ref<CarryingEffectModel>& effect, int awake);
  void BuildCaptainGradeEffect(int grade);
  void BuildSkill(int combatSkillId, bool isAwaken);

 private:
  void describe(std::string_view name, std::string_view desc, const std::vector<int>& buffIds = {});

  ui::Nested<ObjSpecialAbility> _objAbility = child("objAbility");
  ui::Image _iconImage = child("objAbility");
  UITypeSetting _frameType = child("objAbility");
  ui::Text _nameText = child("abilityNameText");
  ui::Text _descText = child("abilityDescText");
  ui::Nested<FootnoteList> _footnoteList = optionalChild("footnoteList");
};
