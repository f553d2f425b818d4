/*
 * Holds the player's parties and presets and derives slot unlocks, power figures and battle units
 * from them. InitModel has to run first, because it replaces the whole state and supplies the
 * constants for guardian bonuses. Server rows are then merged into the tables, and the getters
 * compute their results afresh from those tables and from the hero, captain and equipment data
 * sets. Parties store hero ids, not heroes, so each reader resolves them through ownedHero.
 * MakeInfoList brings it all together into the units of a battle.
 */
#include "game/data_set/PartyDataSet.h"

#include "engine/core/Console.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/Display.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"

namespace PartyDataSet {
namespace {

using ContentsType = ContentsModel::ContentsType;
using Party::MemberType::Battle;
using PartyType = Party::PartyType;

/// Far more than a player could use, and few enough that no table can exhaust the memory with them.
constexpr int MaxPresets = 100;

// Indexed by slot number minus one. Slot 2 has no content that unlocks it, because it is open from
// the start.
constexpr std::array SlotContents{ContentsType::PartySlot1, ContentsType::NONE,       ContentsType::PartySlot3,
                                  ContentsType::PartySlot4, ContentsType::PartySlot5, ContentsType::PartySlot6};
// Slot numbers, first opened first. IsSlotUnlock treats the front one as open without a check, and
// GetUnlockSlotCount depends on that to end its search.
constexpr std::array SlotsInOpeningOrder{2, 1, 4, 3, 5, 6};

// Shared by every function here. InitModel assigns it as a whole, so a member added here is reset
// there too.
struct State {
  Ref<PartyConstModel> constModel;
  Table<Party, &Party::partyType> parties;
  Table<PartyPreset, &PartyPreset::preset_id> presets;
} state;

// Ids below 1 stand for an empty slot and are never looked up.
Ref<Hero> ownedHero(int heroId) { return heroId >= 1 ? HeroDataSet::getHero(heroId) : nullptr; }

// Drops empty slots and unknown ids, so positions in the result don't correspond to slots. Use
// GetPartyHeroList where they must.
RefList<Hero> ownedHeroes(const std::vector<int>& heroIds) {
  return filtered(mapped(heroIds, ownedHero), [](const auto& hero) { return bool(hero); });
}

// Each level is divided and rounded down on its own before adding. If LevelsPerEnhance were 10,
// two members at level 19 would give 1 + 1 = 2, not 38 / 10 = 3. The captain counts even when no
// hero does.
int enhanceValue(const std::vector<int>& heroIds, PartyType partyType) {
  int value = PlayerDataSet::GetPlayerCaptain()->GetCaptainLevel(partyType) / Hero::LevelsPerEnhance;
  for (const auto& hero : ownedHeroes(heroIds)) value += hero->GetHeroLevel(partyType) / Hero::LevelsPerEnhance;
  return value;
}

// The level depends on the party type, so the same hero can yield different units for different
// parties. The captain's grade goes into every hero's unit.
Ref<CombatUnitInfo> unitOf(Hero& hero, PartyType partyType, int slot) {
  return CombatUnitInfo::ofPartyHero(hero, hero.GetHeroLevel(partyType), PlayerDataSet::GetPlayerCaptain()->grade,
                                     EquipmentDataSet::GetHeroPlayerEquipmentList(hero.hero_id), hero.getEmblem(),
                                     UnitType::hero, slot);
}

// Changes the unit in place and only reads the guardian. A shared attribute raises the attack
// bonus but not the health bonus. With rates of 0.1 and 0.05, a guardian with 1000 attack adds
// 100, or 150 when the attributes match.
void addGuardian(CombatUnitInfo& unit, const CombatUnitInfo& guardian, bool isSameAttribute) {
  const BBNumber attack = guardian.GetBaseStat(StatType::Atk);
  const BBNumber kinship = isSameAttribute ? attack * state.constModel->guardian_attribute_bonus_stat : BBNumber::Zero;
  unit.AddStat(StatType::Atk, attack * state.constModel->guardian_bonus_stat + kinship);
  unit.AddStat(StatType::MaxHp, guardian.GetBaseStat(StatType::MaxHp) * state.constModel->guardian_bonus_stat);
}

}  // namespace

void InitModel(const Json& json) {
  // Only the constants are given, so parties and presets stored earlier are discarded. Player rows
  // must be set after this call.
  state = {Bean::makeBean<PartyConstModel>(json.at("party_model_set").at("party_const"))};
  int count = state.constModel->preset_count;
  if (count > MaxPresets) {
    engine::Console::warning(
        fmt::format("{} party presets are too many; {} are kept. CHECK THIS OUT", count, MaxPresets));
    count = MaxPresets;
  }
  // Creates presets 1 to count up front, so that the list has an entry for each even before any
  // server row arrives.
  for (int id = 1; id <= count; ++id) state.presets.put(makeRef<PartyPreset>(id));
}

Ref<PartyConstModel> ConstModel() { return state.constModel; }

void SetParty(const Json& json) { state.parties.merge(json); }

void SetParty(Ref<Party> party) { state.parties.put(party); }

void SetPartyPreset(const Json& json) { state.presets.merge(json); }

void SetPartyPreset(Ref<PartyPreset> preset) { state.presets.put(preset); }

void SetPartyPresetList(const Json& array) { state.presets.merge(array); }

// The party, hero and facility rows are all stored before SetHeroFacilityInfo runs, so it works on
// the new rows.
void AfterChangePartyMember(const Json& partyJson, const Json& heroList, const Json& facilityList) {
  SetParty(partyJson);
  HeroDataSet::updateHeroList(heroList);
  FacilityDataSet::SetPlayerFacilityList(facilityList);
  FacilityDataSet::SetHeroFacilityInfo();
}

void AfterChangePartyFamiliar(const Json& partyJson) { SetParty(partyJson); }

Ref<Party> GetParty(PartyType partyType) { return state.parties.find(partyType); }

int GetPartyFamiliarId(PartyType partyType) {
  const auto party = GetParty(partyType);
  return party ? party->familiar_id : 0;
}

int GetPartyPresetId(PartyType partyType) {
  const auto party = GetParty(partyType);
  return party ? party->captain_preset_id : 1;
}

Ref<Familiar> GetPartyFamiliar(PartyType partyType) {
  const int familiarId = GetPartyFamiliarId(partyType);
  return familiarId != 0 ? FamiliarDataSet::getFamiliar(familiarId) : nullptr;
}

// The fallback is not put into the table, so changes made to it are lost unless it is passed to
// SetPartyPreset.
Ref<PartyPreset> GetPreset(int presetId) {
  const auto preset = state.presets.find(presetId);
  return preset ? preset : makeRef<PartyPreset>(presetId);
}

RefList<PartyPreset> GetPresetList() {
  // A copy, so sorting it leaves the table as it is.
  auto presets = state.presets.list();
  sortBy(presets, &PartyPreset::preset_id);
  return presets;
}

// Numbers outside 1 to MAX_PARTY give NONE rather than reading past the array.
ContentsType GetSlotContentsType(int slotId) {
  return slotId >= 1 && slotId <= MAX_PARTY ? SlotContents[slotId - 1] : ContentsType::NONE;
}

bool IsSlotUnlock(int slotId) {
  return slotId == SlotsInOpeningOrder.front() || ContentsDataSet::IsContentsUnlock(GetSlotContentsType(slotId));
}

int GetSlotUnlockLevel(int slotId) { return ContentsDataSet::GetContentsUnlockLevel(GetSlotContentsType(slotId)); }

int GetUnlockSlotCount() {
  // Searches backwards for the last open slot in opening order and counts everything before it as
  // open. With slots 2, 1 and 4 open, it steps from 6 down to 3 and returns 4 with the captain.
  // Slot 2 is always open, so the search stops at 1 at the latest.
  int heroSlots = MAX_PARTY;
  while (!IsSlotUnlock(SlotsInOpeningOrder[heroSlots - 1])) --heroSlots;
  return heroSlots + 1;
}

bool IsMeleeSlot(int slotId) { return contains(MELEE_POSITION, slotId); }

bool IsGroundBattle(PartyType partyType) {
  using enum Party::PartyType;
  return contains(std::array{Arena, ArenaDefense, SoulDungeon, CaptainPromote, MagiciteMine, CaptainAwaken}, partyType);
}

RefList<Hero> GetPartyHeroList(PartyType partyType, Party::MemberType memberType) {
  const auto party = GetParty(partyType);
  // Unlike ownedHeroes, this keeps a placeholder for each missing hero, so that index plus one
  // remains the slot number.
  return mapped((party ? party->members : Party::Members()).of(memberType), [](int heroId) {
    const auto hero = ownedHero(heroId);
    return hero ? hero : makeRef<Hero>();
  });
}

BBNumber GetBattlePower(const std::vector<int>& heroIdList, int captainPresetId) {
  const auto preset = CaptainDataSet::GetPlayerPreset(captainPresetId);
  BBNumber power;
  for (const auto& hero : ownedHeroes(heroIdList)) power += hero->battle_power * preset->battlePowerForHero;
  return power + PlayerDataSet::GetPlayerCaptain()->battle_power * preset->battlePowerForCaptain;
}

// Counts battle members only, without guardians. The party must already be stored.
BBNumber GetBattlePower(PartyType partyType) {
  const auto party = GetParty(partyType);
  return GetBattlePower(party->GetMemberList(Battle), party->captain_preset_id);
}

int GetPartyEnhanceValue(const std::vector<int>& heroIdList) { return enhanceValue(heroIdList, PartyType::None); }

int GetPartyEnhanceValue(PartyType partyType) {
  const auto party = GetParty(partyType);
  // Without a party, only the captain's share remains.
  return enhanceValue(party ? party->GetMemberList(Battle) : std::vector<int>(), partyType);
}

// The effect compounds from a base of 100: a value of 0 gives 100, and 2 gives about 110.25.
BBNumber GetPartyEnhanceEffectValue(PartyType partyType) {
  return GetPartyEnhanceEffectValue(GetPartyEnhanceValue(partyType));
}

// The factor is the single-precision 1.05, as the popup has always shown it.
BBNumber GetPartyEnhanceEffectValue(int partyEnhanceValue) { return BBNumber::Pow(1.05f, partyEnhanceValue) * 100; }

std::string GetBattlePowerStr(BBNumber battlePower) {
  return "<sprite name=icon_battle> " + battlePower.toBattlePowerString();
}

std::string GetPartyTypeStatNameStr(PartyType partyType) {
  return textFor("PARTY.STAT_NAME_{}", static_cast<int>(partyType));
}

RefList<CombatUnitInfo> MakeInfoList(PartyType partyType) {
  const auto party = GetParty(partyType);
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const auto preset = CaptainDataSet::GetPlayerPreset(party->captain_preset_id);
  const auto combatData =
      makeRef<CaptainCombatData>(captain, preset, CaptainDataSet::GetPlayerTraitList(preset->preset_id));
  // The captain's unit below is built from this same object, so the stored data and the unit
  // agree.
  PlayerDataSet::setCaptainCombatData(combatData);

  RefList<CombatUnitInfo> units{
      CombatUnitInfo::ofCaptain(combatData, captain->GetCaptainLevel(partyType), UnitType::player_captain)};
  for (int slot = 1; slot <= MAX_PARTY; ++slot) {
    const auto hero = ownedHero(party->members.battle[slot - 1]);
    // Empty slots are skipped, so a unit's index is not its slot; that is why unitOf receives the
    // slot. Heroes in slots 1 and 4 end up at indices 1 and 2, after the captain. A guardian in a
    // slot without a battle hero has no effect.
    if (!hero) continue;
    units.push_back(unitOf(*hero, partyType, slot));
    if (const auto guardian = ownedHero(party->members.guardian[slot - 1])) {
      // The guardian's unit is temporary: it is built with this party type's level and its own
      // equipment, read for its stats, and never joins the list.
      addGuardian(*units.back(), *unitOf(*guardian, partyType, slot),
                  hero->heroModel()->attribute == guardian->heroModel()->attribute);
    }
  }
  return units;
}

}  // namespace PartyDataSet
