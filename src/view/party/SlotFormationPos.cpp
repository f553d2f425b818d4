/*
 * Draws one formation position: BuildOwn looks up the player's own hero and hands its skin to
 * Build, which sets the number, the layout properties and the thumbnail.
 */
#include "view/party/SlotFormationPos.h"

#include "control/resource/ResourceManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"

void SlotFormationPos::Build(int slotId, int heroId, int setSkin, bool isBan, bool isBlind) {
  const bool showsHero = heroId != 0 && !isBlind;
  _slotIdText.set(slotId == -1 ? "" : ZUtil::commaNotation(slotId + 1));
  root().setProperty("banned", isBan);
  root().setProperty("blind", isBlind);
  // Attribute -1 goes with the missing thumbnail, and the model is looked up only for a hero that
  // is shown.
  root().setProperty("attribute", showsHero ? static_cast<int>(HeroDataSet::getHeroModel(heroId)->attribute) : -1);
  _heroThumbnail.set(showsHero ? ResourceManager::getHeroThumbnail(heroId, setSkin) : nullptr);
}

void SlotFormationPos::BuildOwn(int slotId, int heroId, bool isBan) {
  const auto hero = heroId != 0 ? HeroDataSet::getHero(heroId) : nullptr;
  Build(slotId, hero ? heroId : 0, hero ? hero->set_skin : 0, hero && isBan, false);
}
