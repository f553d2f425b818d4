#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/BBNumber.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/party/Party.h"

class CombatUnitInfo;
struct Familiar;
struct Hero;

/// The player's formations, and the units that a battle is fought with. Slots are numbered from 1.
namespace PartyDataSet {

constexpr int MAX_PARTY = Party::SlotCount;
constexpr std::array MELEE_POSITION{1, 2, 3};
constexpr std::array RANGE_POSITION{4, 5, 6};

void InitModel(const Json& json);
/// Nothing in the game calls it.
Ref<PartyConstModel> ConstModel();

/// One party or an array of them.
void SetParty(const Json& json);
void SetParty(Ref<Party> party);
void SetPartyPreset(const Json& json);
/// Nothing in the game calls it.
void SetPartyPreset(Ref<PartyPreset> preset);
void SetPartyPresetList(const Json& array);
void AfterChangePartyMember(const Json& partyJson, const Json& heroList, const Json& facilityList);
/// Stores the party of a reply. Nothing in the game calls it.
void AfterChangePartyFamiliar(const Json& partyJson);

Ref<Party> GetParty(Party::PartyType partyType);
int GetPartyFamiliarId(Party::PartyType partyType);
/// The id of the party's *captain* preset, 1 without a party. Nothing in the game calls it.
int GetPartyPresetId(Party::PartyType partyType);
Ref<Familiar> GetPartyFamiliar(Party::PartyType partyType);
/// An empty preset when none is stored under that id.
Ref<PartyPreset> GetPreset(int presetId);
RefList<PartyPreset> GetPresetList();

ContentsModel::ContentsType GetSlotContentsType(int slotId);
bool IsSlotUnlock(int slotId);
/// Nothing in the game calls it.
int GetSlotUnlockLevel(int slotId);
/// Counts the captain's cell too.
int GetUnlockSlotCount();
bool IsMeleeSlot(int slotId);
/// Whether the parties of that type fight on foot. Nothing in the game calls it.
bool IsGroundBattle(Party::PartyType partyType);

/// Always six; an empty slot holds a hero whose `hero_id` is 0.
RefList<Hero> GetPartyHeroList(Party::PartyType partyType, Party::MemberType memberType);
BBNumber GetBattlePower(const std::vector<int>& heroIdList, int captainPresetId);
BBNumber GetBattlePower(Party::PartyType partyType);
int GetPartyEnhanceValue(const std::vector<int>& heroIdList);
int GetPartyEnhanceValue(Party::PartyType partyType);
/// In percent.
BBNumber GetPartyEnhanceEffectValue(Party::PartyType partyType);
BBNumber GetPartyEnhanceEffectValue(int partyEnhanceValue);
std::string GetBattlePowerStr(BBNumber battlePower);
std::string GetPartyTypeStatNameStr(Party::PartyType partyType);

/// The captain, then the heroes in slot order, each strengthened by its guardian. Replaces
/// `PlayerDataSet::captainCombatData`.
RefList<CombatUnitInfo> MakeInfoList(Party::PartyType partyType);

}  // namespace PartyDataSet
