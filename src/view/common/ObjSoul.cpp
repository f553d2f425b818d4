/*
 * Fills in a hero's soul and a place in an awakening that holds either such a soul or just an
 * attribute mark.
 */
#include "view/common/ObjSoul.h"

#include "control/resource/ResourceManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"

void ObjSoul::onActive(const Param& param) {
  const int heroId = param.get<int>("hero_id");
  // Grade 3 activates index 2; hero 0 has no model to ask and takes index 1.
  _uiTypeSetting.active(heroId == 0 ? 1 : HeroDataSet::getHeroModel(heroId)->base_grade - 1);
  _thum.set(heroId == 0 ? engine::Sprite() : ResourceManager::getHeroThumbnail(heroId, true));
}

void ObjAwakenSoul::BuildInfo(const Param& param) {
  const bool isEmpty = param.get<bool>("is_empty");
  const int heroId = param.get<int>("hero_id");
  _uiTypeSetting.active(isEmpty);
  _enumValueText.setProperty("lacking", param.get<bool>("is_lack"));
  // The attribute below is drawn for an empty place alone.
  if (!isEmpty) return _objSoul->onActive(ObjSoul::MakeParam(heroId));

  const auto attribute = heroId == 0 ? Morvek::Attribute::Normal : HeroDataSet::getHeroModel(heroId)->attribute;
  _attributeImage.set(CommonEnumUtil::getAttributeSprite(attribute));
}
