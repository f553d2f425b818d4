#pragma once

#include <functional>
#include <vector>

#include "base/BBNumber.h"

class CombatAttackInfo;
class CombatUnit;

/// The flags and hooks through which grade effects, traits and group effects bend a unit's rules. Every set-up of the
/// unit starts from these defaults.
struct SpecialEffects {
  /// Gets the other unit of the hit.
  using AdditionalAction = std::function<void(CombatUnit&)>;
  /// A factor for the attack's damage.
  using AdditionalCalcAction = std::function<BBNumber(const CombatAttackInfo&)>;
  using AdditionalCheckAction = std::function<bool(const CombatUnit& target)>;

  // Run after a hit has landed.
  std::vector<AdditionalAction> additionalAttackAction;
  std::vector<AdditionalAction> additionalSkillAction;
  std::vector<AdditionalAction> additionalDefenceAction;
  // Asked when an attack is made.
  AdditionalCheckAction checkExecutionAction;
  AdditionalCalcAction additionalAttackCalc;
  AdditionalCalcAction additionalDefenceCalc;

  bool ignorePetrificationAttack = false;
  /// The unit's hits wake a sleeper.
  bool isAwakeningAttack = true;
  bool usingSkillEveryThirdAttack = false;
  /// Normal attacks also strike the target's neighbours.
  bool usingRangeAttack = false;
  /// Extra turns for the buffs that the unit receives.
  int additionalBuffCount = 0;

  bool immunePetrification = false;
  bool immuneStun = false;
  bool immuneDaze = false;
  bool immuneSleep = false;
  bool immuneSilence = false;
  bool immuneWound = false;
  bool immuneDebuff = false;

  bool isDmgReflect = false;
  float dmgReflectRatio = 0;
  /// Only a captain uses it.
  bool isDoubleAttack = false;
  float doubleAttackProb = 0;
  bool additionalCritMag = false;
  float additionalCritRatio = 0;
  bool ignoreDefenceAttack = false;
  float ignoreDefenceRatio = 0;
  // Extra damage, as a share of the attacker's own current HP.
  bool addDmg_CurHpRatio = false;
  float dmgCurHpRatio = 0;
  bool addDmg_CurHpRatio_ToWounded = false;
  float dmgCurHpRatio_ToWounded = 0;
};
