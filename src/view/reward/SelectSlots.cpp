/*
 * Draws the four kinds of entry to choose from. SelectSlot::OnActivate calls draw, which fills the
 * nodes from the parameters packed by the MakeParam of the same class and returns the entry that a
 * later tap reports. The keys read here must therefore match the ones written there, in name and
 * in type.
 */
#include "view/reward/SelectSlots.h"

#include "control/resource/ResourceManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"

int SlotResultItemHeroSelect::draw(const Param& param) const {
  // The hero is read without a check, so the list must hold no null entries; PopupSelect::passing
  // drops them beforehand.
  const auto& hero = param.get<Ref<HeroModel>>("heroModel");
  _portrait.setProperty("element", static_cast<int>(hero->attribute));
  _heroImage.set(ResourceManager::getHeroThumbnail(hero->id, true));
  _attributeIconImage.set(CommonEnumUtil::getAttributeSprite(hero->attribute));
  _roleIconImage.set(CommonEnumUtil::getRoleSprite(hero->role));
  _nameText.set(HeroDataSet::GetName(hero->id));
  _alreadyHaveObj.setActive(HeroDataSet::IsActiveHero(hero->id));
  return hero->id;
}

EquipmentData SlotResultItemEquipSelect::draw(const Param& param) const {
  const auto& piece = param.get<EquipmentData>("equipmentData");
  _slotEquip->OnActivate(SlotEquip::MakeParam(piece, false));
  // A piece is shown with the face and name of the hero its model belongs to.
  _heroImage.set(ResourceManager::getHeroThumbnail(piece.model->hero_id, true));
  _nameText.set(HeroDataSet::GetName(piece.model->hero_id));
  _ownObj.setActive(EquipmentDataSet::IsOwn(piece));
  return piece;
}

int SlotResultItemSoulSelect::draw(const Param& param) const {
  // Only the id is kept from the model, and it is also what a tap reports.
  const int heroId = param.get<Ref<HeroModel>>("heroModel")->id;
  _objSoul->onActive(ObjSoul::MakeParam(heroId));
  _nameText.set(HeroDataSet::GetName(heroId));
  _countText.set(ZUtil::commaNotation(param.get<int>("count")));
  return heroId;
}

int SlotResultItemFamiliarSoulSelect::draw(const Param& param) const {
  const int familiarId = param.get<int>("familiarId");
  _familiarSoulImage.set(FamiliarDataSet::getSoulIcon(familiarId));
  _nameText.set(FamiliarDataSet::getFamiliarName(familiarId));
  _countText.set(ZUtil::commaNotation(param.get<int>("count")));
  return familiarId;
}
