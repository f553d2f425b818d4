/*
 * Holds the rules by which parties differ in the editor: texts, who may be placed, the order
 * auto-set takes heroes in, and how the result is sent. begin picks the class for a party type,
 * and its constructor loads the saved party into PartyUtil's shared working copy. From then on the
 * state reads and changes that copy and leaves `_party` as the saved version to compare with.
 * AutoSet and CanPlaceMore walk the slots by the same rules, so that one foretells whether the
 * other has anything to add.
 */
#include "view/party/PagePartyEditState.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PartyDataSet.h"
#include "game/logic/GuildBossLogic.h"
#include "game/logic/PartyLogic.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "view/party/PartyUtil.h"

namespace {

using enum Party::PartyType;
using MemberType = Party::MemberType;

// Names are the endings of locale keys. `descName` falls back to the title's name, so a row gives
// it only where they differ: Arena reads FORMATION.TITLE_ARENA_ATTACK but FORMATION.DESC_ARENA.
struct Presentation {
  Party::PartyType partyType;
  bool showsEnhance;
  std::string_view titleName;
  std::string_view descName = titleName;
};

constexpr Presentation Presentations[] = {
    {Basic, true, "MAINSTAGE"},
    {StageBoss, true, "BOSSSTAGE"},
    {Arena, false, "ARENA_ATTACK", "ARENA"},
    {ArenaDefense, false, "ARENA_DEFENSE", "ARENA"},
    {Tower, false, "TOWER"},
    {SoulDungeon, false, "SOULDUNGEON"},
    {Raid, true, "RAID"},
    {CaptainPromote, false, "TEMPLE"},
    {Wasteland, true, "WASTELAND"},
    {GVG, true, "GVG"},
    {MagiciteMine, false, "MAGICITEMINE"},
    {CaptainAwaken, false, "SANCTUARY"},
    {EventDungeon, true, "EVENTDUNGEON"},
    {FlyIslandFire, true, "FLYISLAND_FIRE"},
    {FlyIslandWater, true, "FLYISLAND_WATER"},
    {FlyIslandEarth, true, "FLYISLAND_EARTH"},
    {FlyIslandWind, true, "FLYISLAND_WIND"},
    {Party::PartyType::GuildBoss, true, "GUILDBOSS"},
};

// A party type needs a row in the table even if begin's default case suits it; without one, asking
// for its title throws.
const Presentation& presentationOf(Party::PartyType partyType) {
  const auto* found = std::ranges::find(Presentations, partyType, &Presentation::partyType);
  if (found == std::end(Presentations)) throw Error("the party {} cannot be edited", partyType);
  return *found;
}

// Tanks and melee dealers fit melee slots, ranged dealers and supporters the others. No role fits
// both rows, which AutoSet relies on.
bool fitsSlot(const HeroModel& model, int slotId) {
  using enum Morvek::Role;
  return PartyDataSet::IsMeleeSlot(slotId) ? model.role == Tanker || model.role == MeleeDealer
                                           : model.role == RangeDealer || model.role == Supporter;
}

class PagePartyEditGuardianBaseState final : public PagePartyEditState {
 public:
  using PagePartyEditState::PagePartyEditState;

  // A hero can't be battle member and guardian at once. Which group counts as the other follows
  // memberType, so the answer changes when the editor turns to the guardians.
  bool CanSet(int heroId) const override { return !PartyUtil::IsContainHeroOtherMember(memberType(), heroId); }
};

class PagePartyEditFlyIslandState final : public PagePartyEditState {
 public:
  using PagePartyEditState::PagePartyEditState;

 private:
  RefList<Hero> autoSetOrder() const override {
    const auto island = FlyIslandDataSet::GetModelByPartyType(savedParty().partyType);
    // Sorts what the base has already filtered, so the island's bonus attribute changes who goes
    // first, not who is allowed.
    return HeroListManager::AttributeSorting(PagePartyEditState::autoSetOrder(), island->bonusType);
  }
};

class PagePartyEditGuildBossState final : public PagePartyEditState {
 public:
  using PagePartyEditState::PagePartyEditState;

  bool CanSet(int heroId) const override {
    const auto record = GuildBossDataSet::GetPlayerGuildBoss();
    // Without a record nobody is barred.
    return !record || !contains(record->battleHeroList, heroId);
  }

  // Has its own request, which takes neither a party type nor guardians.
  void Save(Callback<> cb) const override {
    GuildBossLogic::ChangeParty(PartyUtil::GetMemberList(MemberType::Battle), PartyUtil::captainPresetId,
                                PartyUtil::familiarId, std::move(cb));
  }

  void AfterPartyChange() const override { MM::pub(MM::Key::GuildBossPartyChange); }
};

}  // namespace

std::unique_ptr<PagePartyEditState> PagePartyEditState::begin(Party::PartyType partyType) {
  switch (partyType) {
    case Basic:
    case StageBoss:
      return std::make_unique<PagePartyEditGuardianBaseState>(partyType);
    case FlyIslandFire:
    case FlyIslandWater:
    case FlyIslandEarth:
    case FlyIslandWind:
      return std::make_unique<PagePartyEditFlyIslandState>(partyType);
    case Party::PartyType::GuildBoss:
      return std::make_unique<PagePartyEditGuildBossState>(partyType);
    default:
      return std::make_unique<PagePartyEditState>(partyType);
  }
}

PagePartyEditState::PagePartyEditState(Party::PartyType partyType) : _party(PartyDataSet::GetParty(partyType)) {
  // Overwrites the one shared working copy, so making a second state discards the edits of the
  // first.
  PartyUtil::SetPartyData(*_party);
  InitHeroList(MemberType::Battle);
}

std::string PagePartyEditState::textOf(std::string_view kind) const {
  const auto& presentation = presentationOf(_party->partyType);
  auto key = fmt::format("FORMATION.{}_{}", kind, kind == "TITLE" ? presentation.titleName : presentation.descName);
  // Each event dungeon has its own texts: with id 3 the title key becomes
  // FORMATION.TITLE_EVENTDUNGEON_3.
  if (_party->partyType == EventDungeon) key += fmt::format("_{}", EventDataSet::getNowDungeonModel()->id);
  return Locale::get(key);
}

bool PagePartyEditState::showsEnhance() const { return presentationOf(_party->partyType).showsEnhance; }

void PagePartyEditState::InitHeroList(MemberType memberType) {
  _memberType = memberType;
  // A snapshot: heroes gained later are not offered until this runs again.
  _currentHeroList = HeroListManager::HaveHeroList();
}

// Filters by role alone; CanSet is not asked here.
RefList<HeroModel> PagePartyEditState::heroModelsFor(int slotId) const {
  const auto modelOf = [](const Ref<Hero>& hero) { return HeroDataSet::getHeroModel(hero->hero_id); };
  return filtered(mapped(_currentHeroList, modelOf), [slotId](const auto& model) { return fitsSlot(*model, slotId); });
}

RefList<Hero> PagePartyEditState::autoSetOrder() const {
  return filtered(_currentHeroList, [this](const Ref<Hero>& hero) { return CanSet(hero->hero_id); });
}

void PagePartyEditState::AutoSet() const {
  const auto heroes = autoSetOrder();
  // Starts from an empty group, so heroes placed by hand stay only if the order picks them again.
  PartyUtil::ClearMember(_memberType);
  for (const auto& row : {PartyDataSet::MELEE_POSITION, PartyDataSet::RANGE_POSITION}) {
    // A row fills from its first slot, and no further than its first locked one.
    auto slot = row.begin();
    // The slot advances only when a hero fits. With a tank, a supporter and a melee dealer in that
    // order, the melee row takes the first and third, and the next pass gives the supporter the
    // first ranged slot. Since a role fits one row only, the second pass can't place a hero again.
    for (const auto& hero : heroes) {
      if (slot == row.end() || !PartyDataSet::IsSlotUnlock(*slot)) break;
      if (fitsSlot(*HeroDataSet::getHeroModel(hero->hero_id), *slot)) {
        PartyUtil::SetPartyMember(_memberType, *slot++, hero->hero_id);
      }
    }
  }
}

// Changes nothing. An empty slot counts only if an allowed, unplaced hero has a fitting role: with
// just supporters left over, an empty melee slot does not.
bool PagePartyEditState::CanPlaceMore() const {
  const auto placed = PartyUtil::GetMemberList(_memberType);
  const auto unplaced =
      filtered(autoSetOrder(), [&](const Ref<Hero>& hero) { return !contains(placed, hero->hero_id); });
  const auto isFillable = [&](int slotId) {
    return PartyUtil::GetPartyMember(_memberType, slotId) == 0 && std::ranges::any_of(unplaced, [&](const auto& hero) {
             return fitsSlot(*HeroDataSet::getHeroModel(hero->hero_id), slotId);
           });
  };
  for (const auto& row : {PartyDataSet::MELEE_POSITION, PartyDataSet::RANGE_POSITION}) {
    for (const int slotId : row) {
      // Stops at the row's first locked slot as AutoSet does; otherwise the guide could point at
      // auto-set for a slot it would never reach.
      if (!PartyDataSet::IsSlotUnlock(slotId)) break;
      if (isFillable(slotId)) return true;
    }
  }
  return false;
}

// Sends both groups, whichever is being shown, so edits made before turning to the other are kept.
void PagePartyEditState::Save(Callback<> cb) const {
  PartyLogic::Change(_party->partyType, PartyUtil::GetMemberList(MemberType::Battle),
                     PartyUtil::GetMemberList(MemberType::Guardian), PartyUtil::captainPresetId, PartyUtil::familiarId,
                     std::move(cb));
}

void PagePartyEditState::AfterPartyChange() const { MM::pub(MM::Key::PartyChange); }
