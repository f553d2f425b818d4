#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/combat/rules/UnitType.h"

/// A short description of a captain or hero, for made-up parties. As a line of text it reads
///
///     hero|id:1021 level:30 grade:3 awake:1,weapon|tier:2,armor|tier:1
struct TestUnitData {
  using Entry = std::map<std::string, std::string>;

  std::string orgData;
  std::map<std::string, Entry> dataDict;
  UnitType unitType{};
  int modelId = 0;
  int level = 0;
  int grade = 0;
  int awake = 0;
  int weaponTier = 0;
  int armorTier = 0;
  int accTier = 0;

  TestUnitData(int heroModelId, int heroLevel, int heroGrade, int heroAwake, int weapon, int armor, int acc,
               UnitType unitType);
  /// Throws `Error` for a malformed line.
  TestUnitData(std::string data, GroupType groupType);

  static Entry makeDataDict(std::string_view data);
  /// Null, with a warning, when the line has no entry of that kind.
  const Entry* GetDataDict(const std::string& key) const;
  int GetIntValue(const std::string& dictKey, const std::string& dataKey) const;
};
