#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "game/combat/rules/UnitType.h"

class CombatAttackInfo;
class CombatGroup;
class CombatUnit;

/// What one side dealt and took in a battle. The logs stay readable until the next battle starts.
class CombatLogManager {
 public:
  static void StartLog(const std::vector<const CombatGroup*>& groupList);
  static void EndLog();
  static void AddActionLog(const CombatAttackInfo& info);
  static void AddSkillCount(const CombatUnit& unit);
  static void AddFamiliarDmg(const CombatGroup& group, const BBNumber& dmg);
  /// Empty for a side that has no log.
  static Ref<CombatLogManager> getCurLog(const CombatGroup* group);
  static BBNumber GetCurDps(const CombatUnit& unit);

  CombatLogManager(double time, const CombatGroup& group);

  GroupType groupType;
  BBNumber totalFamiliarDealAmount;
  /// The familiar's damage included.
  BBNumber totalDealAmount;
  BBNumber totalTakningAmount;
  int totalSkillCount = 0;
  int totalHitCount = 0;
  int totalCriticalCount = 0;

  /// At least one second.
  float GetStagePassedTime() const;
  /// Nothing in the game calls it.
  BBNumber getTotalDmg() const { return totalDealAmount; }
  /// Nothing in the game calls it.
  BBNumber getGroupDps() const;
  /// Also remembers the answer when it is the unit's best so far.
  BBNumber CalcUnitDps(const CombatUnit& unit);

  /// The units that stood on the side when the log began. The others read as 0.
  RefList<CombatUnit> GetUnitList() const;
  Ref<CombatUnit> GetUnit(int heroId) const;
  Ref<CombatUnit> GetCaptainUnit() const;
  BBNumber GetDealt(const CombatUnit& unit) const;
  BBNumber GetTaken(const CombatUnit& unit) const;
  /// The model id of the unit with the largest single hit, and that hit.
  std::pair<int, BBNumber> GetBestMaxDeal() const;

  /// Writes the side's totals and each unit's block to the log. Nothing in the game calls it.
  void printLog() const;
  /// Writes the side's skill, critical and hit counts to the log. Nothing in the game calls it.
  void printSubLog() const;

 private:
  struct UnitLog {
    Ref<CombatUnit> unit;
    BBNumber dealt;
    BBNumber taken;
    BBNumber maxDeal;
    BBNumber maxDps;
  };

  UnitLog* Find(const CombatUnit& unit);
  BBNumber Read(const CombatUnit& unit, BBNumber UnitLog::* figure) const;
  void AddDmg(const CombatUnit& unit, const BBNumber& damage);
  void AddTanking(const CombatUnit& unit, const BBNumber& damage);

  double startTime;
  std::optional<double> endTime;
  std::vector<UnitLog> _units;
};
