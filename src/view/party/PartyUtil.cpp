/*
 * Keeps a working copy of a party in namespace-level state: a row of hero snapshots for Battle,
 * one for Guardian, and the captain preset and familiar ids declared in the header. SetPartyData
 * or SetPartyPresetData fills it, the member functions edit it in place, and IsEqual and
 * CheckPartyChanged compare it with a party and with the current heroes. Callers share this state,
 * so a load replaces whatever was being edited.
 */
#include "view/party/PartyUtil.h"

#include "base/Containers.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"

namespace PartyUtil {
namespace {

/// A hero as it was when it was placed.
struct SimpleHeroData {
  int id = 0;
  int level = 0;
  int awake = 0;

  static SimpleHeroData of(int heroId) {
    const auto hero = heroId != 0 ? HeroDataSet::getHero(heroId) : nullptr;
    // A hero that is not found yields the same value as an empty slot, id 0 included.
    return hero ? SimpleHeroData{heroId, hero->GetHeroLevel(Party::PartyType::None), hero->awake} : SimpleHeroData{};
  }

  bool operator==(const SimpleHeroData&) const = default;
  // An empty slot equals of(0) and so has not grown; a hero that can no longer be found counts as
  // changed.
  bool hasGrown() const { return *this != of(id); }
};

using Row = std::array<SimpleHeroData, Party::SlotCount>;
std::array<Row, 2> rows;

Row& rowOf(MemberType memberType) { return rows.at(static_cast<size_t>(memberType)); }

void loadHeader(const auto& source) {
  captainPresetId = source.captain_preset_id;
  familiarId = source.familiar_id;
}

}  // namespace

void SetPartyData(const Party& party) {
  loadHeader(party);
  for (const auto memberType : Party::GetMemberTypeList()) {
    Row& row = rowOf(memberType);
    // Slots that the dictionary leaves out must not keep a hero of the previous load.
    row = {};
    for (const auto& [slot, heroId] : party.GetMemberDic(memberType)) row.at(slot - 1) = SimpleHeroData::of(heroId);
  }
}

void SetPartyPresetData(const PartyPreset& preset) {
  loadHeader(preset);
  for (const auto memberType : Party::GetMemberTypeList()) {
    // Position in the list decides the slot, and transform does not check bounds: the list may
    // hold at most Party::SlotCount heroes.
    std::ranges::transform(preset.GetMemberList(memberType), rowOf(memberType).begin(), SimpleHeroData::of);
  }
}

void Clear() { SetPartyPresetData(PartyPreset(0)); }

int GetPartyMember(MemberType memberType, int slotId) { return rowOf(memberType).at(slotId - 1).id; }
std::vector<int> GetMemberList(MemberType memberType) { return mapped(rowOf(memberType), &SimpleHeroData::id); }
// With hero 0 this tells whether the row has an empty slot.
bool IsContainHero(MemberType memberType, int heroId) { return contains(GetMemberList(memberType), heroId); }

bool IsContainHeroOtherMember(MemberType currentMemberType, int heroId) {
  return IsContainHero(currentMemberType == MemberType::Battle ? MemberType::Guardian : MemberType::Battle, heroId);
}

std::vector<int> SetPartyMember(MemberType memberType, int targetSlotIdx, int heroId) {
  Row& row = rowOf(memberType);
  const Row before = row;
  // With heroes 11 and 12 in slots 1 and 2, placing 12 in slot 1 moves 11 to slot 2 and returns 1
  // and 2. The displaced hero keeps its old snapshot, so growth since it was placed still shows.
  if (const auto held = std::ranges::find(row, heroId, &SimpleHeroData::id); held != row.end()) {
    *held = before.at(targetSlotIdx - 1);
  }
  row.at(targetSlotIdx - 1) = SimpleHeroData::of(heroId);

  std::vector<int> changed;
  for (int i = 0; i < Party::SlotCount; ++i) {
    if (row[i] != before[i] || row[i].hasGrown()) changed.push_back(i + 1);
  }
  return changed;
}

void RemovePartyMember(MemberType memberType, int slotId) { rowOf(memberType).at(slotId - 1) = {}; }
void ClearMember(MemberType memberType) { rowOf(memberType) = {}; }

// Compares ids slot by slot; levels and awakenings are left to CheckPartyChanged.
bool IsEqual(const Party& party) {
  return GetMemberList(MemberType::Battle) == party.GetMemberList(MemberType::Battle) &&
         GetMemberList(MemberType::Guardian) == party.GetMemberList(MemberType::Guardian) &&
         captainPresetId == party.captain_preset_id && familiarId == party.familiar_id;
}

bool CheckPartyChanged() {
  return std::ranges::any_of(rows, [](const Row& row) { return std::ranges::any_of(row, &SimpleHeroData::hasGrown); });
}

}  // namespace PartyUtil
