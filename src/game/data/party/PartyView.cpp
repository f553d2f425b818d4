/*
 * Builds the view of a formation in two ways: from the server's JSON, or from the player's own
 * party, heroes and captain. Both give one entry per battle slot, in slot order, so a position in
 * the list stands for a slot.
 */
#include "game/data/party/PartyView.h"

#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data_set/HeroDataSet.h"
#include "util/ZUtil.h"

void PartyHeroView::setdata(const Json& json) { BEAN_FILL(json, hero_id, set_skin, grade, awake, battle_power); }

void PartyView::setdata(const Json& json) {
  BEAN_FILL(json, captain_preset_id, battle_power, captain_battle_power, familiar_id, familiar_grade);
  // A second fill would otherwise append six more entries.
  heroViewList.clear();
  for (int slot = 1; slot <= Party::SlotCount; ++slot)
    heroViewList.push_back(makeBean<PartyHeroView>(json.at(fmt::format("hero_{}", slot))));
  if (json.has("role")) role = ZUtil::stringToEnum(json["role"].text(), Morvek::Role::MeleeDealer);
  if (json.has("attribute")) attribute = ZUtil::stringToEnum(json["attribute"].text(), Morvek::Attribute::Normal);
}

Ref<PartyView> PartyView::GetPlayerPartyView(const Ref<Party>& party, const Ref<PlayerCaptain>& playerCaptain) {
  auto view = makeRef<PartyView>();
  for (const int heroId : party->members.battle) {
    const auto hero = heroId != 0 ? HeroDataSet::getHero(heroId) : nullptr;
    // An empty slot, or a hero that is not found, still adds a blank entry to keep later heroes in
    // place.
    view->heroViewList.push_back(hero ? makeRef<PartyHeroView>(heroId, hero->set_skin) : makeRef<PartyHeroView>());
    if (hero) view->battle_power += hero->battle_power;
  }
  view->captain_battle_power = playerCaptain->battle_power;
  // The total includes the captain: heroes of 100 and 200 with a captain of 50 give 350.
  view->battle_power += playerCaptain->battle_power;
  view->role = Morvek::Role::MeleeDealer;
  view->attribute = Morvek::Attribute::Normal;
  return view;
}
