/*
 * Shows a hero's skill, grade effects and awakening effect, lit or unlit. `Build` also stores the
 * parameters that the two buttons, bound once in `OnCreate`, read when tapped, so a tap explains
 * the hero built last.
 */
#include "view/hero/HeroAbilities.h"

#include "control/ui/UIManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/SkillDataSet.h"

void HeroAbilities::OnCreate() {
  for (const auto& effect : _objGradeEffectList) effect->OnCreate();
  _objAwakenEffect->OnCreate();
  _objReveal->onCreate();
  _skillBtn.onClick(this, [this] { UIManager::show(UI::Type::ToastInfoSkill, _skillParam); });
  _carryingEffectBtn.onClick(this, [this] { UIManager::show(UI::Type::HeroInfoCarryingEffect, _carryingEffectParam); });
}

void HeroAbilities::Build(const Ref<HeroModel>& model, int grade, int awake, bool isCollection) {
  const bool isAwaken = awake > 0;
  _skillIconImage.set(SkillDataSet::GetCombatSkillIcon(model->combat_skill_id));
  _skillType.active(isAwaken);
  _skillParam = PopupToastInfoSkillScreen::MakeParam(model->combat_skill_id, awake);

  // Base grades count from 1, looks from 0.
  _carryingEffectType.active(model->base_grade - 1);
  _carryingEffectParam = PopupHeroInfoCarryingEffectScreen::MakeParam(model->id, grade);

  // Each slot stands for one grade more than the slot before. If the first opens at 3, a hero of
  // grade 4 lights two of the three.
  int opensAt = HeroModel::EFFECT_GRADE_1;
  for (const auto& effect : _objGradeEffectList) {
    effect->OnActivate(model->GetGradeEffectModel(opensAt), opensAt, grade >= opensAt);
    ++opensAt;
  }

  const auto awakenEffect = CarryingEffectDataSet::GetModel(model->awaken_effect_1);
  // Outside the collection, a hero not yet awakened previews step 1, unlit.
  isCollection ? _objAwakenEffect->OnActivate(awakenEffect, isAwaken)
               : _objAwakenEffect->OnActivateHeroAwaken(awakenEffect, std::max(1, awake), isAwaken);

  _objReveal->onActivate(model->id, isCollection);
  _objReveal->ChangeCollectionAwaken(isCollection && isAwaken);
}
