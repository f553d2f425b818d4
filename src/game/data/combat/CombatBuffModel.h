#pragma once

#include <string>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// A buff, debuff, crowd control ("BDC" for the three) or shield.
struct CombatBuffModel : Bean {
  NAMED_MEMBER_ENUM(BuffCategory, None, Buff, Debuff, CC, Shield);
  NAMED_MEMBER_ENUM(BuffType, None, Stat, Immune_Damage, Immune_Debuff, Immune_CC, Provoke, Invincible, Undying,
                    Stealth, DotHeal, Targeting, Darkness, Burn, Silence, Ban_Heal, Ban_Buff, Stun, Daze, Petrification,
                    Sleep, Stiff, Shield_CasterBase, Shield_TargetBase, Wound);

  /// The buff's kind. A unit holds one buff of each kind; a second one refreshes the first.
  int type_id = 0;
  int id = 0;
  std::string name;
  BuffCategory buffCategory = BuffCategory::None;
  BuffType buffType = BuffType::None;
  Morvek::CheckTurnType check_turn = Morvek::CheckTurnType::None;
  StatType effStat = StatType::None;
  float effect_value = 0;
  /// In turns, counted by `check_turn`.
  int duration = 0;
  int removable = 0;

  void setdata(const Json& json) override;

  bool IsBuff() const { return buffCategory == BuffCategory::Buff; }
  /// Nothing in the game calls it.
  bool IsDebuff() const { return buffCategory == BuffCategory::Debuff; }
  /// Nothing in the game calls it.
  bool IsCC() const { return buffCategory == BuffCategory::CC; }
  bool IsShield() const { return buffCategory == BuffCategory::Shield; }
  std::string GetBuffStatusText() const;
};
