/*
 * Shows a won hero together with the souls it brought, and opens the matching details on a tap.
 * OnActivate passes the hero's base grade to Build, while a caller of Build may choose another
 * grade. Build also keeps the view, which the click handler reads without a check, so it has to
 * run before the first tap.
 */
#include "view/reward/SlotResultItemHero.h"

#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroView.h"
#include "game/data_set/HeroDataSet.h"
#include "game/screens/Rewards.h"

SlotResultItemHero::SlotResultItemHero(ui::Node root) : CustomSlotInterface(root) {
  ui::Button(root).onClick(this, &SlotResultItemHero::OnClickThisBtn);
}

void SlotResultItemHero::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  const auto& view = param.get<Ref<HeroView>>("heroView");
  Build(view, HeroDataSet::getHeroModel(view->hero_id)->base_grade);
}

void SlotResultItemHero::Build(const Ref<HeroView>& heroView, int grade) {
  _heroView = heroView;
  const auto model = HeroDataSet::getHeroModel(heroView->hero_id);
  _type.active(!heroView->is_new);
  root().setProperty("baseGrade", model->base_grade);
  root().setProperty("element", static_cast<int>(model->attribute));
  _thumbnail.set(ResourceManager::getHeroThumbnail(model->id, true));
  _roleImage.set(CommonEnumUtil::getRoleSprite(model->role));
  _attributeImage.set(CommonEnumUtil::getAttributeSprite(model->attribute));
  _nameText.set(HeroDataSet::GetName(model->id));
  // Only the stars follow the grade passed in; the root's "baseGrade" stays that of the model.
  _gradeObj->BuildGrade(grade, 0);
  _soulSlot->BuildInfo(ResultItem::Target::HeroSoul, model->id, heroView->stone);
}

void SlotResultItemHero::OnClickThisBtn() const {
  // A new hero opens the hero's details, a repeated one those of its souls, both under the same
  // hero id.
  const auto target = _heroView->is_new ? ResultItem::Target::Hero : ResultItem::Target::HeroSoul;
  UIManager::show(UI::Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(target, _heroView->hero_id));
}
