/*
 * Parses a line about a test unit by cutting it at ever finer separators: commas between entries,
 * a bar after the kind, spaces between pairs and a colon within a pair. Each entry is kept as text
 * in dataDict, and the known kinds also fill the number fields. Kinds that the line leaves out
 * keep their fields at 0.
 */
#include "game/data/stage/TestUnitData.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "util/Log.h"

namespace {

// Parts after the second are dropped: "a:b:c" cut at ":" gives a and b.
std::pair<std::string, std::string> splitPair(std::string_view piece, std::string_view separator) {
  const auto parts = text::split(piece, separator);
  if (parts.size() < 2) throw Error("TestUnitData: no \"{}\" in \"{}\"", separator, piece);
  return {parts[0], parts[1]};
}

UnitType unitTypeOf(bool isCaptain, GroupType groupType) {
  if (groupType == GroupType::player) return isCaptain ? UnitType::player_captain : UnitType::hero;
  if (groupType == GroupType::enemy_player) return isCaptain ? UnitType::enemy_captain : UnitType::enemy_hero;
  return UnitType::none;
}

}  // namespace

TestUnitData::TestUnitData(int heroModelId, int heroLevel, int heroGrade, int heroAwake, int weapon, int armor, int acc,
                           UnitType unitType)
    : unitType(unitType),
      modelId(heroModelId),
      level(heroLevel),
      grade(heroGrade),
      awake(heroAwake),
      weaponTier(weapon),
      armorTier(armor),
      accTier(acc) {}

TestUnitData::TestUnitData(std::string data, GroupType groupType) : orgData(std::move(data)) {
  // Splits orgData, as the parameter has been moved from by now.
  for (const auto& entry : text::split(orgData, ",")) {
    const auto [kind, pairs] = splitPair(entry, "|");
    // Stored before the fields are set, because GetIntValue reads from dataDict. A kind that comes
    // twice keeps its last entry.
    dataDict[kind] = makeDataDict(pairs);
    if (kind == "captain" || kind == "hero") {
      // Captain and hero fill the same fields, so the later one wins if a line has both.
      unitType = unitTypeOf(kind == "captain", groupType);
      modelId = text::toInt(valueOr(dataDict[kind], "id"));
      level = GetIntValue(kind, "level");
      grade = GetIntValue(kind, "grade");
      awake = GetIntValue(kind, "awake");
    } else if (kind == "weapon") {
      weaponTier = GetIntValue(kind, "tier");
    } else if (kind == "armor") {
      armorTier = GetIntValue(kind, "tier");
    } else if (kind == "acc") {
      accTier = GetIntValue(kind, "tier");
    }
  }
}

TestUnitData::Entry TestUnitData::makeDataDict(std::string_view data) {
  Entry entry;
  // Skipping empty pieces allows extra spaces between pairs. insert keeps the first value of a
  // repeated key, so "level:3 level:5" gives 3.
  for (const auto& piece : text::split(data, " ", text::Empty::Skip)) entry.insert(splitPair(piece, ":"));
  return entry;
}

const TestUnitData::Entry* TestUnitData::GetDataDict(const std::string& key) const {
  const Entry* entry = findIn(dataDict, key);
  if (!entry) Log::w(key + " is not in this data");
  return entry;
}

int TestUnitData::GetIntValue(const std::string& dictKey, const std::string& dataKey) const {
  const Entry* entry = GetDataDict(dictKey);
  // A pair missing from its entry gives 0 silently; a missing entry gives 0 after GetDataDict's
  // warning.
  return entry ? text::toInt(valueOr(*entry, dataKey, "0")) : 0;
}
