#include "view/equipment/SlotEmblem.h"

#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"

void SlotEmblem::OnActivate(int heroId, bool isActive, bool isCollection) const {
  _type.active(HeroDataSet::getHeroModel(heroId)->attribute);
  root().setProperty("available", isActive);
  const auto emblem = EmblemDataSet::GetPlayerEmblem(heroId);
  _reinforceText.setActive(emblem && !isCollection);
  _reinforceText.set(emblem ? "+" + ZUtil::commaNotation(emblem->reinforce) : "");
}
