#pragma once

#include "engine/core/Routine.h"
#include "game/combat/units/HeroUnit.h"

/// A hero whose skill lands several times, a moment apart.
class VolleyHeroUnit : public HeroUnit {
 public:
  void DoSkill() override;

 protected:
  struct Volley {
    int count = 3;
    int awakenedCount = 5;
    /// The targets are chosen once, not for each shot.
    bool keepsTargets = false;
    bool turnsToTarget = true;
  };

  explicit VolleyHeroUnit(Volley volley) : _volley(volley) {}

  /// After each shot, for each kept target.
  virtual void AfterShot(CombatUnit& /*target*/) {}

 private:
  engine::Routine RunVolley(Ref<CombatUnit> keptAlive);

  Volley _volley;
};

class PuppeteerUnit final : public VolleyHeroUnit {
 public:
  PuppeteerUnit() : VolleyHeroUnit({}) {}
};
using PretaUnit = PuppeteerUnit;

class SpotterUnit final : public VolleyHeroUnit {
 public:
  SpotterUnit() : VolleyHeroUnit({.keepsTargets = true}) {}
};

/// Also curses whoever hits her.
class MaidUnit final : public VolleyHeroUnit {
 public:
  MaidUnit() : VolleyHeroUnit({.count = 5}) {}

 private:
  void InitGradeEffect_05(const Row& row) override;
};

/// Each skill hit may strip a buff.
class SorcererUnit final : public VolleyHeroUnit {
 public:
  SorcererUnit() : VolleyHeroUnit({.count = 2, .awakenedCount = 4}) {}

 private:
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Every shot marks its target with one buff, and the target's neighbours with another.
class HunterUnit final : public VolleyHeroUnit {
 public:
  HunterUnit() : VolleyHeroUnit({.keepsTargets = true, .turnsToTarget = false}) {}

 private:
  void InitGradeEffect_05(const Row& row) override;
  void DoNormalAttack() override;
  void AfterShot(CombatUnit& target) override;

  bool activeGradeEffect_05 = false;
  int buffId_01 = 0;
  int buffId_02 = 0;
};
