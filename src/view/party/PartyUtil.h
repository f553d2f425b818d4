#pragma once

#include <vector>

#include "game/data/party/Party.h"

/// The party being edited. Nothing here touches the saved party. Slots are numbered from 1; hero 0 is an empty slot.
namespace PartyUtil {

using MemberType = Party::MemberType;

inline int captainPresetId = 1;
inline int familiarId = 0;

void SetPartyData(const Party& party);
void SetPartyPresetData(const PartyPreset& preset);
void Clear();

int GetPartyMember(MemberType memberType, int slotId);
std::vector<int> GetMemberList(MemberType memberType);
bool IsContainHero(MemberType memberType, int heroId);
bool IsContainHeroOtherMember(MemberType currentMemberType, int heroId);

/// A hero who stands in another slot trades places. Returns the slots that changed, and those whose hero has grown.
std::vector<int> SetPartyMember(MemberType memberType, int targetSlotIdx, int heroId);
void RemovePartyMember(MemberType memberType, int slotId);
void ClearMember(MemberType memberType);

bool IsEqual(const Party& party);
/// Whether a member has gained a level or an awakening since it was placed.
bool CheckPartyChanged();

}  // namespace PartyUtil
