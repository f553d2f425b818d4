/*
 * Shows one hero and lets two arrows step through the opener's list. onActivate takes the hero and
 * the list from the param and loads them into _heroMove, but draws nothing itself. An arrow step,
 * by default, and a story popup that closes on another hero both lead to the derived page's
 * ShowHero. BuildNames and the story button read _heroModel, so it has to hold the displayed hero
 * before they run.
 */
#include "view/hero/HeroPage.h"

#include "control/ui/UIManager.h"
#include "engine/animation/Skeleton.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/screens/Hero.h"

void HeroPage::onCreate() {
  UIBase::onCreate();
  _mainSDBtn.onClick(this, &HeroPage::OnClickMainSDBtn);
  _storyBtn.onClick(this, &HeroPage::OnClickStoryBtn);
  _etcBtn.onClick([] { UIManager::show(UI::Type::HeroInfoToastRole); });
}

void HeroPage::onActivate(const Param& param) {
  _heroModel = HeroDataSet::getHeroModel(param.get<int>("hero_id"));
  _iUIHeroInfo = param.get<HeroListSource>("i_ui_hero_info");
  standOn(_heroModel);
  listen(MM::Key::HeroPopupStoryHide, &HeroPage::AfterPopupStoryHide);
}

void HeroPage::standOn(const Ref<HeroModel>& model) {
  // Without an opener to ask, the arrows get a list of this one hero.
  _heroMove.SetData(_iUIHeroInfo ? _iUIHeroInfo.CurrentHeroModelList() : RefList<HeroModel>{model}, model);
}

void HeroPage::AfterPopupStoryHide(const MM::Args& args) {
  const auto model = HeroDataSet::getHeroModel(args.get<int>());
  if (model == _heroModel) return;
  standOn(model);
  ShowHero(model);
}

void HeroPage::BuildNames() {
  _nameText.set(HeroDataSet::GetName(_heroModel->id));
  _jobText.set(HeroDataSet::GetJob(_heroModel->id));
  _attributeText.set(CommonEnumUtil::getAttributeName(_heroModel->attribute));
  _roleText.set(CommonEnumUtil::getRoleName(_heroModel->role));
  _attributeImage.set(CommonEnumUtil::getAttributeSprite(_heroModel->attribute));
  _roleImage.set(CommonEnumUtil::getRoleSprite(_heroModel->role));
  _attributeType.active(_heroModel->attribute);
}

HeroManager::Showing HeroPage::idleShowing() {
  return {.animList = {HeroManager::IDLE_ARMED_ANIM}, .cb = {this, &HeroPage::AfterMainSDLoading}};
}

void HeroPage::AfterMainSDLoading() {
  // With no reaction on record, react accepts the next animation at once.
  _reaction = nullptr;
  _mainSDLoadingFinishTween.restart();
  AfterFigureShown();
}

bool HeroPage::react(const std::string& animation) {
  if (_reaction && !_reaction->isComplete()) return false;
  _reaction = _mainSD.skeleton().play(0, animation, false);
  // Queued on the same track 0, behind the reaction, so that the figure goes back to its idle loop
  // when the reaction ends.
  _mainSD.skeleton().queue(0, HeroManager::IDLE_ARMED_ANIM, true);
  return true;
}

void HeroPage::OnClickStoryBtn() {
  UIManager::show(UI::Type::HeroInfoStoryDetail,
                  PopupHeroInfoStoryDetailScreen::MakeParam(_iUIHeroInfo, _heroModel->id, isCollection()));
}
