/*
 * Draws a hero's emblem icon from the hero's attribute and the player's emblem record, and answers
 * a tap from that same record, so a hero without an emblem shows no level and gets a toast instead
 * of a card.
 */
#include "view/equipment/SlotEmblem.h"

#include "control/ui/UIManager.h"
#include "game/data/emblem/PlayerEmblem.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/screens/Equipment.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void SlotEmblem::OnActivate(int heroId, bool isActive, bool isCollection) const {
  _type.active(HeroDataSet::getHeroModel(heroId)->attribute);
  root().setProperty("available", isActive);
  const auto emblem = EmblemDataSet::GetPlayerEmblem(heroId);
  _reinforceText.setActive(emblem && !isCollection);
  _reinforceText.set(emblem ? "+" + ZUtil::commaNotation(emblem->reinforce) : "");
}

void SlotEmblem::ShowInfo(int heroId, int awake) {
  // The lock is tested first: at awakening 4 the locked toast wins even when no emblem exists, and
  // from 5 on the missing emblem is what the player is told.
  if (awake < UnlockAwake) return UIManager::playToast(Locale::get("SERVER_emblem_is_locked"));
  if (!EmblemDataSet::GetPlayerEmblem(heroId)) return UIManager::playToast(Locale::get("KNIGHT.EQUIPMENT_IS_EMPTY"));
  UIManager::show(UI::Type::EmblemToastInfo, PopupToastInfoEmblemScreen::MakeParam(heroId));
}
