/*
 * Reads formations and saved presets, which share one member layout, and answers questions about
 * their slots. Arrays count from 0 while JSON keys and slot numbers count from 1, so conversions
 * add one.
 */
#include "game/data/party/Party.h"

#include "base/Containers.h"
#include "game/data_set/PartyDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

Party::Members Party::Members::read(const Json& json) {
  Members members;
  for (int i = 0; i < SlotCount; ++i) {
    members.battle[i] = json.at(fmt::format("hero_{}", i + 1)).asInt();
    members.guardian[i] = json.at(fmt::format("guardian_{}", i + 1)).asInt();
  }
  return members;
}

std::vector<int> Party::Members::of(MemberType memberType) const {
  const auto& row = memberType == MemberType::Battle ? battle : guardian;
  return {row.begin(), row.end()};
}

void Party::setdata(const Json& json) {
  BEAN_FILL(json, familiar_id, captain_preset_id);
  // The JSON key is "type", not the member's name; None is the fallback.
  partyType = ZUtil::stringToEnum(json.at("type").text(), PartyType::None);
  members = Members::read(json);
}

std::map<int, int> Party::GetMemberDic(MemberType memberType) const {
  std::map<int, int> bySlot;
  int slot = 0;
  // The increment comes before the use, so the first hero lands in slot 1. Empty slots stay in the
  // map with hero id 0.
  for (const int heroId : GetMemberList(memberType)) bySlot[++slot] = heroId;
  return bySlot;
}

bool Party::IsEmptyHero(MemberType memberType) const {
  // Heroes 5, 8, 0 give index 2, so slot 3 is tested for being unlocked. A full row gives a
  // negative index and the answer false.
  const int firstEmpty = indexOf(GetMemberList(memberType), 0);
  return firstEmpty >= 0 && PartyDataSet::IsSlotUnlock(firstEmpty + 1);
}

void PartyPreset::setdata(const Json& json) {
  BEAN_FILL(json, preset_id, preset_name, captain_preset_id, familiar_id);
  members = Party::Members::read(json);
}

std::string PartyPreset::GetPresetName() const {
  return isExistName() ? preset_name : Locale::getValue("FORMATION.PRESET_NAME", ZUtil::commaNotation(preset_id));
}

void PartyConstModel::setdata(const Json& json) {
  BEAN_FILL(json, preset_count, guardian_bonus_stat, guardian_attribute_bonus_stat);
}
