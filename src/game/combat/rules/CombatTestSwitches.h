#pragma once

/// Switches with which developers bend the rules. The defaults are ordinary play.
struct CombatTestSwitches {
  static CombatTestSwitches& current() {
    static CombatTestSwitches switches;
    return switches;
  }

  /// Wins over `useOnlyNormalAttack`.
  bool useOnlySkill = false;
  bool useOnlyNormalAttack = false;
  /// Wins over `use1Dmg`.
  bool use10000dmg = false;
  bool use1Dmg = false;
  bool useIgnoreDef = false;
  // Which grade effects a `DataTestUnit` sets up.
  bool testHeroGradeEffect_3 = true;
  bool testHeroGradeEffect_4 = true;
  bool testHeroGradeEffect_5 = true;
};
