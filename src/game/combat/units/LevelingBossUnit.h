#pragma once

#include <limits>

#include "base/Callback.h"
#include "game/combat/rules/CombatUnit.h"

struct MagiciteMineStageModel;

/// A boss that damage does not kill but raises through levels; its health bar shows what the current level still
/// costs. A level is finished by damage strictly above its cost.
class LevelingBossUnit : public CombatUnit {
 public:
  /// Once the side is built, before the first hit.
  void SetBossBaseStat(const BBNumber& hp, const BBNumber& atk);

  BBNumber GetCurLeftHp() const { return BBNumber::Max(nextLevelDmg - (totalDmg - prevTotalDmg), 0); }
  float GetRemainHpRatio() const { return (GetCurLeftHp() / nextLevelDmg).toFloat(); }

  BBNumber GetStat(StatType type) const override;
  float GetCurHpRatio() const override { return GetRemainHpRatio(); }
  bool TakeDmgAndCheckDie(CombatUnit* attacker, const BBNumber& dmg, bool addHitCount) override;
  CombatAttackInfo MakeNormalAttackInfo(CombatUnit& target) override;

  BBNumber bossBaseHp;
  BBNumber bossBaseAtk;
  int curLevel = 1;
  /// The counting stops at this level, so there is one bar less than it says.
  int clearLevel = std::numeric_limits<int>::max();
  BBNumber totalDmg;
  /// The largest single hit.
  BBNumber maximumDmg;
  /// `totalDmg` when the current level began.
  BBNumber prevTotalDmg;
  BBNumber nextLevelDmg;

 protected:
  bool IsCleared() const { return curLevel >= clearLevel; }
  static void GrantBonusTime();

  // Both at `curLevel`.
  virtual BBNumber LevelCost() const { return bossBaseHp; }
  virtual BBNumber LevelAttack() const { return bossBaseAtk; }
  /// The HP that wounds and percentage attacks take their share of.
  virtual BBNumber LevelHp() const { return GetCurLeftHp(); }
  virtual void OnLevelUp() {}
  /// After every hit, once the levels are counted.
  virtual void OnHit() = 0;

 private:
  void UpdateLevel();
};

/// Fought against the clock: each level buys time, and the level reached is the score.
class WastelandBossUnit final : public LevelingBossUnit {
 public:
  static constexpr int BerserkLevel = 100;

  void DoDie() override;

  bool isBerserkMode = false;

 private:
  BBNumber LevelCost() const override;
  BBNumber LevelAttack() const override;
  void OnLevelUp() override { GrantBonusTime(); }
  void OnHit() override;
};

/// Dies at its last level.
class EventDungeonBossUnit final : public LevelingBossUnit {
 public:
  void SetEventBossStat(const BBNumber& atk, const BBNumber& hp, int level);

  BBNumber GetStat(StatType type) const override;
  void DoDie() override;

 private:
  BBNumber LevelHp() const override { return bossBaseHp; }
  void OnHit() override;
};

/// Has no body and no side: the mine's crystals pass their damage to it.
class MagiciteMineBossUnit final : public LevelingBossUnit {
 public:
  /// Takes over the crystals' damage for as long as it lives; the first crystal stands for it.
  MagiciteMineBossUnit(const MagiciteMineStageModel& model, const RefList<CombatUnit>& crystals, Callback<> onClear);

  bool IsAlive() const override { return !IsCleared(); }

 private:
  void OnHit() override;

  Callback<> _onClear;
};
