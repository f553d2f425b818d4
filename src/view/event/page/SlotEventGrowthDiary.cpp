/*
 * Shows which buffs a hero's grade and awakening give in an event, and links to his info page.
 * Build comes first: it stores the hero id and the model list that the info page can read back
 * through CurrentHeroModelList. A hero without a record is drawn at grade 0 and awakening 0.
 */
#include "view/event/page/SlotEventGrowthDiary.h"

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void SlotEventGrowthDiary::OnCreate() { _shortCutBtn.onClick(this, &SlotEventGrowthDiary::OnClickShortCutBtn); }

void SlotEventGrowthDiary::Build(bool isSeasonal, int heroId) {
  _isSeasonal = isSeasonal;
  _heroId = heroId;
  _heroModelList.clear();
  // Keeps the sorted order of the owned heroes; one without a model is left out, so the list can
  // be shorter than the collection.
  for (const auto& hero : HeroListManager::normalSorting(HeroListManager::HaveHeroList())) {
    if (auto model = HeroDataSet::getHeroModel(hero->hero_id)) _heroModelList.push_back(std::move(model));
  }
  BuildThumbnail();
  BuildStars();
}

void SlotEventGrowthDiary::BuildThumbnail() {
  const auto model = HeroDataSet::getHeroModel(_heroId);
  _heroTumbImg.setActive(bool(model));
  if (!model) return;
  _attributeUiTypeSetting.active(model->attribute);
  _heroTumbImg.set(ResourceManager::getHeroThumbnail(_heroId, true));
}

void SlotEventGrowthDiary::BuildStars() {
  const auto hero = HeroDataSet::getHero(_heroId);
  const int grade = hero ? hero->grade : 0;
  const int awake = hero ? hero->awake : 0;
  // Each grid shows one half of the progress, so the other argument is 0.
  _noramlObjHeroGradeGrid->BuildGrade(grade, 0);
  _awakenObjHeroGradeGrid->BuildGrade(0, awake);
  const auto buffText = [this](bool isNormal, int level) {
    const int buffId = EventDataSet::GetEventBuffId(_isSeasonal, isNormal);
    const float value = EventDataSet::GetBuffValue(_isSeasonal, buffId, level);
    // The buff is stored as a fraction: 0.15 is formatted as 15.
    return EventDataSet::getEventBuffLocale(_isSeasonal, buffId, ZUtil::commaNotation(value * 100, 2));
  };
  _normalBuffText.set(buffText(true, grade));
  _awakenBuffText.set(buffText(false, awake));
}

void SlotEventGrowthDiary::OnClickShortCutBtn() {
  const auto hero = HeroDataSet::getHero(_heroId);
  // A record may exist at grade 0, so it is refused like a missing one.
  if (!hero || hero->grade == 0) return UIManager::playToast(Locale::get("EVENT.GROWTH_DIARY_NO_HERO"));
  UIManager::HideAllPopup();
  UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(_heroId, this, false, 1),
                  UIManager::IsLayerActive(UI::Layer::Page));
}
