#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatSkillModel.h"

class CombatAttackInfo;
class CombatGroup;
class CombatUnit;
struct CaptainTraitLevelModel;
struct CaptainTraitModel;

/// One entry of an effect text such as "Aura|StatType:Atk Value:0.1,BDC|Id:101+102 CheckTrigger:CombatBegin".
/// Party and custom effects are of this very class and keep their parameters as text; the other types have a subclass.
/// Every constructor throws `Error` for a malformed parameter text.
struct CombatEffectData {
  /// The effects of a whole text, in order. Entries of an unknown type are skipped.
  static RefList<CombatEffectData> MakeCombatEffectData(std::string_view data);
  /// The effects of a captain's trait with the values of one level filled in. Defined with the traits.
  static RefList<CombatEffectData> MakeCaptainTraitEffectData(const CaptainTraitModel& traitModel,
                                                              const CaptainTraitLevelModel& levelModel);
  /// One effect of the class that `type` has; empty for `None`.
  static Ref<CombatEffectData> MakeEffect(Morvek::CombatEffectType type, std::string parameters);
  static Morvek::CombatEffectType GetDataType(std::string_view name);

  CombatEffectData(std::string parameters, Morvek::CombatEffectType type);
  virtual ~CombatEffectData() = default;

  /// 0, with a warning, when the parameter is absent or no number.
  int GetIntValue(const std::string& key) const;
  float GetFloatValue(const std::string& key) const;
  std::string GetTextValue(const std::string& key) const;
  Morvek::CondType GetCondType() const;
  virtual Morvek::CheckTrigger GetCheckTrigger() const;

  /// Installs the effect on `target`; a party effect goes to `group` instead.
  void ApplyCombatEffect(CombatGroup& group, CombatUnit& target) const;

  std::string orgData;
  Morvek::CombatEffectType dataType;
  /// Every parameter as text; for a key that may repeat, its last value.
  OrderedMap<std::string, std::string> dataDict;
};

struct CombatEffectPassiveStat : CombatEffectData {
  explicit CombatEffectPassiveStat(std::string parameters);

  StatType statType = StatType::None;
  float statValue = 0;
};

/// How an aura counts its stacks.
NAMED_ENUM(AuraStackType, Stack, BuffDebuffCount, AllyCount, AllyWaterCount, AllyFireCount, AllyWindCount,
           AllyEarthCount, AllySameAttributeCount, LostHpRatio_2, LeftHpRatio_2, BuffCount, DebuffCount,
           AllyMeleeDealerCount, AllyRangeDealerCount, AllyTankerCount, AllySupporterCount, GradeAwakenCount,
           SerelCustom, AllyAttributeCount);

/// A `maxStack` or `maxCount` that sets no limit.
constexpr int Unlimited = -1;

struct CombatEffectAura : CombatEffectData {
  explicit CombatEffectAura(std::string parameters);

  Morvek::CheckTrigger GetCheckTrigger() const override { return stackTrigger; }

  StatType statType = StatType::None;
  float value = 0;
  Morvek::CondType condType = Morvek::CondType::NoCond;
  std::string targetKey = "CasterSelf";
  int maxStack = 1;
  Morvek::CheckTrigger stackTrigger = Morvek::CheckTrigger::None;
  AuraStackType stackType = AuraStackType::Stack;
  float prob = 1;
};

/// An effect that fires on a trigger, by chance, and at most `maxCount` times. Whoever registers one takes a copy, so
/// that each registration counts its own uses.
struct CombatEffectTriggered : CombatEffectData {
  Morvek::CheckTrigger GetCheckTrigger() const override { return trigger; }
  /// One firing.
  virtual void Proc(CombatUnit& caster) = 0;

  Morvek::CheckTrigger trigger = Morvek::CheckTrigger::None;
  Morvek::CondType condType = Morvek::CondType::NoCond;
  std::string targetKey;
  float prob = 1;
  int maxCount = Unlimited;
  int curCallCount = 0;

 protected:
  CombatEffectTriggered(std::string parameters, Morvek::CombatEffectType type);

  bool RollFiring() const;
};

/// Applies buffs, debuffs or crowd control.
struct CombatEffectBdc : CombatEffectTriggered {
  explicit CombatEffectBdc(std::string parameters);

  void Proc(CombatUnit& caster) override;

  std::vector<int> bdcEntry;
  /// How many of `bdcEntry` one firing draws.
  int execCount = 1;
};

struct CombatEffectSkillEffect : CombatEffectTriggered {
  explicit CombatEffectSkillEffect(std::string parameters);

  void Proc(CombatUnit& caster) override;

  CombatSkillEffectModel::EffectType effectType = CombatSkillEffectModel::EffectType::None;
  float value = 0;
};

struct CombatEffectToggleEffect : CombatEffectData {
  explicit CombatEffectToggleEffect(std::string parameters);

  void ApplyToggleEffect(CombatUnit& unit) const;

  OrderedMap<std::string, bool> toggleBooleanDict;
  OrderedMap<std::string, float> toggleFloatDict;
};

struct CombatEffectAtkAmp : CombatEffectData {
  explicit CombatEffectAtkAmp(std::string parameters);

  /// The factor for one attack.
  BBNumber DoAtkAmplify(const CombatAttackInfo& info) const;

  Morvek::CheckTrigger checkTrigger = Morvek::CheckTrigger::None;
  BBNumber atkAmplifier = 1;
  std::string targetKey = "Target";
  Morvek::CondType condType = Morvek::CondType::NoCond;
  float prob = 1;
};
