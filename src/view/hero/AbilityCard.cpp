/*
 * Fills one card from four kinds of source. Each Build method sets the icon part and then passes
 * name, description and any buff ids to `describe`, the one place that writes the texts and
 * footnotes. `_objAbility`, `_iconImage` and `_frameType` all sit on the same node, so
 * `BuildSkill` can set icon and frame directly.
 */
#include "view/hero/AbilityCard.h"

#include "game/data/hero/HeroGradeEffectModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/SkillDataSet.h"
#include "util/Locale.h"

AbilityCard::AbilityCard(ui::Node root) : View(std::move(root)) { _objAbility->OnCreate(); }

void AbilityCard::BuildGradeEffect(const Ref<HeroGradeEffectModel>& effect, int grade) {
  _objAbility->OnActivate(effect, grade, true);
  // A null effect is a normal case: the grade opens nothing, and the card says so.
  if (!effect) return describe(Locale::get("KNIGHT.PROMOTE_NO_EFFECT"), "");
  describe(HeroDataSet::GetGradeEffectName(effect->id), HeroDataSet::GetGradeEffectDesc(effect->id),
           effect->buffViewList);
}

void AbilityCard::BuildCarryingEffect(const Ref<CarryingEffectModel>& effect, int awake) {
  _objAbility->OnActivate(effect, true);
  describe(CarryingEffectDataSet::GetCarryingEffectName(effect),
           CarryingEffectDataSet::GetCarryingEffectDescByAwake(effect, awake));
}

void AbilityCard::BuildCaptainGradeEffect(int grade) {
  _objAbility->OnActivate(grade, true);
  describe(CaptainDataSet::GradeEffectTitle(grade), CaptainDataSet::GradeEffectDesc(grade));
}

void AbilityCard::BuildSkill(int combatSkillId, bool isAwaken) {
  using Type = CombatSkillModel::Type;
  const auto skill = SkillDataSet::GetSkillModel(combatSkillId, isAwaken ? Type::Awaken : Type::Normal);
  _iconImage.set(SkillDataSet::GetCombatSkillIcon(combatSkillId));
  _frameType.active(isAwaken ? 2 : 1);
  // An unknown skill gives an empty list of footnotes.
  describe(SkillDataSet::GetCombatSkillName(combatSkillId), SkillDataSet::GetCombatSkillDesc(combatSkillId, isAwaken),
           skill ? skill->GetBuffIDList() : std::vector<int>{});
}

void AbilityCard::describe(std::string_view name, std::string_view desc, const std::vector<int>& buffIds) {
  _nameText.set(name);
  _descText.set(desc);
  // Built even for an empty list, so that a reused card replaces its earlier footnotes.
  if (_footnoteList) _footnoteList->Build(buffIds);
}
