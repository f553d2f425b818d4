/*
 * Fills the portrait from the params of each activation and opens the hero's page on a tap. The
 * tap handler is set once and reads the fields as they stand at the tap, so a reused portrait
 * opens its latest hero.
 */
#include "view/hero/ObjHeroCircle.h"

#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/screens/Hero.h"

void ObjHeroCircle::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(
      this, [this] { UIManager::show(UI::Type::HeroInfo, PageHeroInfoScreen::MakeParam(_heroId, _uiHeroInfo)); });
}

void ObjHeroCircle::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _heroId = param.get<int>("heroId");
  _uiHeroInfo = param.get<HeroListSource>("iUiHeroInfo");
  _thumImg.set(ResourceManager::getHeroThumbnail(_heroId, false));
  _attributeUITypeSetting.active(HeroDataSet::getHeroModel(_heroId)->attribute);
}
