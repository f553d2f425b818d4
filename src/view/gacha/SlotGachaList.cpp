/*
 * Fills one banner of the recruit screen from a gacha id. Activation settles the list of featured
 * heroes first, since the thumbnails, the click handlers and the hero page opened from them all
 * share it. The figures use the same list or, if it is empty, the base pool. The banner picture
 * arrives later through a callback.
 */
#include "view/gacha/SlotGachaList.h"

#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/HeroModel.h"
#include "game/services/WebBannerManager.h"
#include "view/gacha/GachaPools.h"

void SlotGachaList::OnCreate() {
  CustomSlotInterface::OnCreate();
  for (int i = 0; i < countOf(_thumbBtnList); ++i) {
    _thumbBtnList[i].onClick(this, [this, i] {
      // The hero is looked up at the click, so the handler set once here stays right after the
      // slot is given another gacha.
      UIManager::show(UI::Type::HeroCollection, PageHeroCollectionScreen::MakeParam(_featured.at(i)->id, this), true);
    });
  }
}

void SlotGachaList::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _gachaId = param.get<int>("gachaId");
  const auto gacha = GachaDataSet::getGachaModel(_gachaId);
  _featured = heroesOfGachaPool(gacha->pick_pool_id);
  // More heroes than buttons counts as no feature at all: with five buttons, a pool of six shows
  // no faces and the figures come from the base pool.
  if (gacha->id == StandardGachaId || _featured.size() > _thumbBtnList.size()) _featured.clear();
  root().setProperty("isFeatured", !_featured.empty());
  BuildPicture(*gacha);
  BuildThumbs();
  BuildStage(_featured.empty() ? heroesOfGachaPool(gacha->base_pool_id) : _featured);
}

void SlotGachaList::BuildPicture(const GachaModel& gacha) {
  // Hides the last gacha's picture until the new one arrives, or for good if there is none.
  _bannerImage.setActive(false);
  if (gacha.banner_img.empty()) return;
  const auto show = [this, wanted = _gachaId](engine::Sprite picture) {
    // A slow picture may arrive after the slot has moved on to another gacha; it is then dropped.
    if (wanted != _gachaId) return;
    _bannerImage.set(picture);
    _bannerImage.setActive(true);
  };
  WebBannerManager::ImageLoad(gacha.getBannerUrl(), {this, show});
}

void SlotGachaList::BuildThumbs() const {
  for (int i = 0; i < countOf(_thumbBtnList); ++i) {
    const auto& thumb = _thumbBtnList[i];
    thumb.setActive(i < countOf(_featured));
    if (!thumb.isActive()) continue;
    const auto& hero = _featured[i];
    thumb.setProperty("element", static_cast<int>(hero->attribute));
    ui::Image(thumb.child("thumbnail")).set(ResourceManager::getHeroThumbnail(hero->id, true));
    ui::Image(thumb.child("attributeImage")).set(CommonEnumUtil::getAttributeSprite(hero->attribute));
  }
}

void SlotGachaList::BuildStage(RefList<HeroModel> heroes) const {
  // Sorts its own copy, so `_featured` keeps the order that the thumbnail buttons index.
  sortByDescending(heroes, [](const auto& hero) { return hero->base_grade; });
  for (int i = 0; i < countOf(_figures); ++i) {
    _figures[i].setActive(i < countOf(heroes));
    if (i < countOf(heroes))
      HeroManager::setHeroModelSkeletonGraphic(_figures[i], heroes[i]->id, {{HeroManager::IDLE_ANIM}});
  }
}
