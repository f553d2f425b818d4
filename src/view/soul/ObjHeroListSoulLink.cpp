/*
 * Lists heroes for one soul link slot and carries out the choice. Open records the slot, fixes the
 * paging order and builds the rows, which are rebuilt when a hero or a skin changes. A pick or a
 * removal goes to the soul link logic, and AfterChange then announces it and closes the picker.
 */
#include "view/soul/ObjHeroListSoulLink.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/logic/SoulLinkLogic.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"

namespace {

std::vector<int> origins() { return HeroDataSet::GetPlayerSoulLink()->originList; }
std::vector<int> members() {
  return mapped(HeroDataSet::GetPlayerSoulLinkMemberList(), [](auto& m) { return m->hero_id; });
}
// A hero is linked as an origin or as a member, and either one bars it from a new link.
bool isLinked(int heroId) { return contains(origins(), heroId) || contains(members(), heroId); }

std::vector<int> idsOf(const RefList<Hero>& heroes) {
  return mapped(heroes, [](const Ref<Hero>& hero) { return hero->hero_id; });
}

/// The lists end to end, without empty slots and repeats.
std::vector<int> joined(std::initializer_list<std::vector<int>> lists) {
  std::vector<int> ids;
  for (const auto& list : lists) {
    for (const int id : list) {
      // Zero marks an empty slot. The first place of a repeated id wins: {7}, {3, 7, 0} and {3, 9}
      // give 7, 3, 9.
      if (id != 0 && !contains(ids, id)) ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace

// Slots past the end of the list count as empty.
int soulLinkOriginAt(int slotId) { return slotId < countOf(origins()) ? origins()[slotId] : 0; }

void ObjHeroListSoulLink::Open(bool isOrigin, int slotId) {
  _isOrigin = isOrigin;
  _slotId = slotId;
  Show(isOrigin ? "SOULLINK.PICK_ORIGIN" : "SOULLINK.PICK_MEMBER");
  // Done only on opening, so the paging order holds still while rows are rebuilt.
  BuildPagingOrder();
  Build();
  listen({MM::Key::HeroChange, MM::Key::HeroSkinChange}, &ObjHeroListSoulLink::Build);
}

void ObjHeroListSoulLink::BuildPagingOrder() {
  auto heroes = HeroDataSet::getHeroList();
  sortByDescending(heroes, [](const Ref<Hero>& hero) { return hero->GetHeroLevel(Party::PartyType::None); });
  const auto ids =
      _isOrigin ? joined({{soulLinkOriginAt(_slotId)}, origins(), idsOf(heroes)}) : joined({members(), idsOf(heroes)});
  _heroModels = mapped(ids, HeroDataSet::getHeroModel);
}

void ObjHeroListSoulLink::Build() {
  const int current = _isOrigin ? soulLinkOriginAt(_slotId) : 0;
  const auto unlinked = filtered(idsOf(HeroListManager::HaveHeroList()), std::not_fn(isLinked));
  // An origin slot lists its own hero first, then the other linked heroes, then the free ones. A
  // member slot puts the free ones first. There, current is 0, which joined never lets through, so
  // no row is marked as current.
  const auto ids = _isOrigin ? joined({{current}, origins(), members(), unlinked}) : joined({unlinked, members()});
  BuildScroll(mapped(ids, [current](int id) { return Row{id, id == current, isLinked(id)}; }), false);
}

void ObjHeroListSoulLink::AddHero(int heroId) {
  if (isLinked(heroId)) return UIManager::playToast(Locale::get("SERVER_soul_link_already_link_origin"));
  const Callback<> done(this, &ObjHeroListSoulLink::AfterChange);
  if (_isOrigin) return SoulLinkLogic::AddOrigin(heroId, _slotId, done);
  // Only a member needs confirming. The slot id is copied, so the answer applies to the slot asked
  // about.
  UIManager::showYesnoPopup(Locale::get("SOULLINK.REGISTER_DESC"),
                            [heroId, slotId = _slotId, done] { SoulLinkLogic::AddMember(heroId, slotId, done); });
}

void ObjHeroListSoulLink::RemoveHero() {
  // Does nothing for a member slot.
  if (_isOrigin) SoulLinkLogic::RemoveOrigin(_slotId, {this, &ObjHeroListSoulLink::AfterChange});
}

void ObjHeroListSoulLink::AfterChange() {
  using enum MM::Key;
  // An origin change also announces the members.
  for (const auto key : _isOrigin ? std::vector{SoulLinkOriginChange, SoulLinkMemberChange, HeroChange}
                                  : std::vector{HeroChange, SoulLinkMemberChange}) {
    MM::pub(key);
  }
  OnDeactivate();
}
