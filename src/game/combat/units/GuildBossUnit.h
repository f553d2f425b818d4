#pragma once

#include "game/combat/units/LevelingBossUnit.h"

/// The boss that a guild purifies together. Each finished level is one purification, and it dies when the guild has
/// made enough. It never turns, and its skill runs on a cooldown instead of a chance.
class GuildBossUnit final : public LevelingBossUnit {
 public:
  /// In seconds of battle time.
  static constexpr double SKILL_COOLTIME = 5;

  explicit GuildBossUnit(int grade) : bossGrade(grade) {}

  void FaceTarget(const CombatUnit* /*target*/) override {}
  engine::Vec3 GetFxPos(Morvek::EffectPos posType) const override;
  bool CheckSkillUse() override;
  void DoNormalAttack() override;
  void DoSkill() override;
  /// Only ends the battle, whose state then calls `PlayDieAnim`.
  void DoDie() override;
  /// The purification, under a white veil.
  void PlayDieAnim();

  /// After each normal attack: the raid field shakes on it.
  Callback<> onNormalAttack;
  /// From `PlayDieAnim` until the purified boss shows.
  bool isDieProc = false;

 private:
  BBNumber LevelCost() const override;
  BBNumber LevelAttack() const override;
  void OnLevelUp() override { GrantBonusTime(); }
  void OnHit() override;
  void StartPurify();

  int bossGrade;
  double nextSkillUseTime = 0;
};
