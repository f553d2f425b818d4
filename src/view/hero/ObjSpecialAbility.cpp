/*
 * Draws ability icons and opens a toast that explains them on a tap. The `OnActivate` overloads
 * and `OnActivateHeroAwaken` reduce their kind of ability to a type, an id and a grade, and `show`
 * stores these as the toast's params and sets the icon and look. The tap handlers read the stored
 * state, so one registration serves each later activation.
 */
#include "view/hero/ObjSpecialAbility.h"

#include "control/ui/UIManager.h"
#include "game/data/hero/HeroGradeEffectModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/HeroDataSet.h"

void ObjSpecialAbility::OnCreate() {
  _thisBtn.onClick(this, [this] {
    if (!_toastParam.empty()) UIManager::show(UI::Type::HeroInfoToastAbility, _toastParam);
  });
}

void ObjSpecialAbility::OnActivate(const Ref<HeroGradeEffectModel>& effectModel, int grade, bool isActive) {
  // Without a row there is no id to read, so this has to come before `show`, whose arguments
  // dereference it.
  if (!effectModel) return showEmpty();
  show(EffectType::HeroGradeEffect, effectModel->id, grade, HeroDataSet::GetGradeEffectIcon(effectModel->id), isActive);
}

void ObjSpecialAbility::OnActivate(const Ref<CarryingEffectModel>& effectModel, bool isActive) {
  if (!effectModel) return showEmpty();
  show(EffectType::CarryingEffect, effectModel->id, 0, CarryingEffectDataSet::GetIcon(effectModel->id), isActive);
}

void ObjSpecialAbility::OnActivate(int captainGrade, bool isActive) {
  // A captain's effect is told by its grade alone, so the id is 0 and no row can be missing.
  show(EffectType::CaptainGradeEffect, 0, captainGrade, CaptainDataSet::GradeEffectIcon(captainGrade), isActive);
}

void ObjSpecialAbility::OnActivateHeroAwaken(const Ref<CarryingEffectModel>& effectModel, int awaken, bool isActive) {
  if (!effectModel) return showEmpty();
  const int id = effectModel->id;
  show(EffectType::HeroAwakenCarryingEffect, id, awaken, CarryingEffectDataSet::GetIcon(id), isActive);
}

void ObjSpecialAbility::show(EffectType effectType, int effectId, int grade, engine::Sprite icon, bool isActive) {
  const Look activeLook = effectType == EffectType::CaptainGradeEffect ? Look::CaptainActive : Look::Active;
  _toastParam = PopupToastInfoAbilityScreen::MakeParam(effectType, effectId, grade);
  _iconImage.set(icon);
  _iconImage.setActive(true);
  _activeTypeSetting.active(isActive ? activeLook : Look::Inactive);
}

void ObjSpecialAbility::showEmpty() {
  // Emptying the params is what makes a tap do nothing; left as they were, they would open the
  // previous ability.
  _toastParam = {};
  _iconImage.setActive(false);
  _activeTypeSetting.active(Look::Inactive);
}

void ObjReveal::onCreate() {
  _thisBtn.onClick(this, [this] {
    UIManager::show(UI::Type::ToastInfoReveal,
                    PopupToastInfoRevealScreen::MakeParam(_heroId, _isCollection, _isAwaken));
  });
}

void ObjReveal::onActivate(int heroId, bool isCollection) {
  _heroId = heroId;
  _isCollection = isCollection;
  // Each activation drops the awakened state, so `ChangeCollectionAwaken` has to be called after
  // this, not before.
  _isAwaken = false;
  _img.set(HeroDataSet::GetRevealEffectIcon(HeroDataSet::getHeroModel(heroId)->reveal_id));
}
