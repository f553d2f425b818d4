#pragma once

#include <vector>

#include "game/combat/rules/CombatBuffInfo.h"
#include "game/combat/rules/CombatUnitInfo.h"

class CombatUnit;

/// A unit's shields. The oldest takes damage first.
class CombatShieldInfo {
 public:
  BBNumber GetAllShieldAmount() const;
  void AddShield(Morvek::CheckTurnType turnType, int duration, const BBNumber& amount);
  /// Returns the damage that gets through.
  BBNumber TakeDmg(BBNumber dmg);
  void RemoveAllShield();
  void CheckShieldTurn(Morvek::CheckTurnType type);

 private:
  struct ShieldInfo {
    Morvek::CheckTurnType turnType;
    int leftDuration;
    BBNumber shieldAmount;

    bool IsShieldAvailable() const { return leftDuration >= 1 && shieldAmount > 0; }
  };

  std::vector<ShieldInfo> m_shieldInfoList;
};

/// The live numbers of a unit in one battle: stats, HP, cooldown, buffs and shields. Owned by the unit.
class CombatStat {
 public:
  using BuffCategory = CombatBuffModel::BuffCategory;
  using BuffType = CombatBuffModel::BuffType;

  explicit CombatStat(CombatUnit& unit) : m_unit(unit) {}
  CombatStat(CombatUnit& unit, const CombatUnitInfo& info);

  /// Full HP, or what the description says is left.
  void InitFirstHp();
  /// Works the stats out again from what the player has now, such as a training that has just finished, in the middle
  /// of a fight: buffs and shields stay, and the unit keeps the share of its HP that it had.
  void RefreshStat(const CombatUnitInfo& info);

  /// With buffs and auras. A plain stat that is not stored counts as 1, a resistance as 0.
  BBNumber GetStat(StatType type) const;
  BBNumber GetBaseStat(StatType type) const;
  BBNumber GetCombatBuffStat(StatType type) const;
  /// Replaces a stored stat; ignores one that is not stored.
  void SetStatForce(StatType type, const BBNumber& value);

  BBNumber curShield() const { return m_shieldInfo.GetAllShieldAmount(); }
  bool TakeDmgAndCheckDie(const BBNumber& dmg);
  bool SimulateDmgAndCheckDie(const BBNumber& dmg) const;
  void TakeHeal(const BBNumber& amount);
  void ApplyUndying();
  float GetCameraShakePower(const BBNumber& dmg) const;

  /// A buff of a kind that the unit has had only gets its turns back, and keeps its old value.
  void AddBuffInfo(const CombatBuffInfo& buff);
  void AddShieldInfo(const CombatUnit& caster, const CombatBuffModel& model);
  /// Ends `count` removable buffs of the category, chosen at random; -1 ends all.
  void DoRemoveBuff(BuffCategory category, int count);
  void EndBuffs(BuffType type);
  /// Takes a turn off the buffs and shields that `type` counts.
  void CheckBuffTurn(Morvek::CheckTurnType type);

  bool CheckBDCState(BuffType type) const;
  int CountBuffs(BuffCategory category) const;
  RefList<CombatBuffInfo> GetAvailableBDCInfoList(BuffCategory category) const;
  /// In the order of their arrival, ended ones included.
  const RefList<CombatBuffInfo>& GetBuffInfoList() const { return _buffs; }
  BBNumber GetBurningDmg() const;
  BBNumber GetDothealAmount() const;

  BBNumber m_curHp;
  float baseAtkCooltime = 0;
  float curAtkCooltime = 0;
  /// The attack speed as of the last update, which paces the animations.
  float curAtkSpdRatio = 0;
  int atkCount = 0;
  int hitCount = 0;
  CombatShieldInfo m_shieldInfo;

 private:
  BBNumber GetTotalBuffStat_Tier1(StatType type) const;
  BBNumber GetTotalBuffStat_Tier2(StatType type) const;
  BBNumber GetAttackSpeed(const BBNumber& stored) const;
  BBNumber GetAmountPerTurn(BuffType type) const;

  /// The attack speed last worked out, and the stored speed and the capped ratio that it was worked out from.
  struct LastSpeed {
    BBNumber base;
    float ratio = 0;
    BBNumber speed;
    bool isKnown = false;

    bool isOf(const BBNumber& stored, float capped) const;
  };

  CombatUnit& m_unit;
  mutable LastSpeed _lastSpeed;
  BBNumber m_serverRemainHp;
  StatMap statDict;
  RefList<CombatBuffInfo> _buffs;
  /// A blow has brought the unit to 0, and the blow's own record sees to its death.
  bool _isDying = false;
};
