#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "support/Session.h"

using Side = RefList<CombatUnitInfo>;

/// A fighter with round numbers: attack 100, HP 1000, critical damage x2, one attack a second, and nothing else.
Ref<CombatUnitInfo> fighter(const StatMap& changes = {}, UnitType type = UnitType::enemy_promote);
/// The same numbers, with the class, skill and grade effects of the sample hero of that name.
Ref<CombatUnitInfo> knight(std::string_view name, int grade, int awake = 0);

/// The real battle scene with bare modes, which only record how their battles end. Until `letFight`, nobody attacks
/// unasked and there is no time limit.
class BattleTest : public testing::Test {
 protected:
  static constexpr GameMode OnFoot = GameMode::SoulDungeon;
  static constexpr GameMode OnBoard = GameMode::Raid;

  BattleTest();
  ~BattleTest() override;

  /// Builds both sides, keeping the allies' unit objects if the line-up is the same.
  void build(Side allies, Side enemies, GameMode mode = OnFoot);
  /// Builds and plays, with the first unit of each side as the target of the other's.
  void start(Side allies, Side enemies, GameMode mode = OnFoot);
  void play();
  void letFight();

  CombatUnit& ally(int index = 0) const { return *battle.m_playerGroup->m_unitList.at(index); }
  CombatUnit& enemy(int index = 0) const { return *battle.m_enemyGroup->m_unitList.at(index); }

  Session session;
  CombatMain& battle;
  /// True for each battle won, false for each one lost.
  std::vector<bool> outcomes;
  Callback<> onEnd;
};

/// Within the rounding of single-precision ratios.
MATCHER_P(about, expected, "") { return std::abs(static_cast<double>(arg) - static_cast<double>(expected)) < 1e-3; }

double hp(const CombatUnit& unit);
double statOf(const CombatUnit& unit, StatType type);
/// One normal attack; returns the HP that the target lost.
double strike(CombatUnit& attacker, CombatUnit& target);
/// One skill hit of the coefficient 1; returns the HP that the target lost.
double skillHit(CombatUnit& attacker, CombatUnit& target);
/// Installs the effects of an effect text.
void equip(CombatUnit& unit, std::string_view effects);
/// A buff of the sample table, by its name.
Ref<CombatBuffModel> buffNamed(std::string_view name);
/// Gives the unit a buff of the sample table, by its name.
void give(CombatUnit& unit, std::string_view buffName);
/// 0 for a buff that the unit does not have.
int turnsLeft(const CombatUnit& unit, std::string_view buffName);
