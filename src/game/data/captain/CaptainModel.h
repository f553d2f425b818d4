#pragma once

#include "game/data/hero/BaseStats.h"

struct CarryingEffectModel;

/// The captain's table row for one role.
struct CaptainModel : BaseStats {
  CaptainModel() { attribute = Morvek::Attribute::Normal; }

  /// Throws for a stat that is not one of the row's resistances.
  float getResistStat(StatType type) const;
  /// Empty for a grade that opens no effect. Nothing in the game calls it.
  Ref<CarryingEffectModel> GetCarryingEffectModel(int grade) const;
};
