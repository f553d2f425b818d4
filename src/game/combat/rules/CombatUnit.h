#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Tracked.h"
#include "engine/core/Geometry.h"
#include "game/combat/rules/CombatAttackInfo.h"
#include "game/combat/rules/CombatStat.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/rules/SpecialEffects.h"
#include "game/combat/rules/UnitTexts.h"

class CombatAura;
class CombatGroup;
class CombatSkillAction;
class CombatUnitView;
class StageCell;

struct CombatEffectData;

/// One fighter. Its timer only starts an attack animation; the blow lands when the view reports the animation's hit
/// event through `DoNormalAttack` or `DoSkill`.
///
/// A death can end the battle and rebuild both sides in the middle of a blow. Released units and replaced parts
/// therefore live until the next frame (`keepForThisFrame`), and a reference to a unit is good for the current call.
class CombatUnit : public Tracked, public SpecialEffects, public std::enable_shared_from_this<CombatUnit> {
 public:
  using UnitType = ::UnitType;
  using BuffCategory = CombatBuffModel::BuffCategory;
  using BuffType = CombatBuffModel::BuffType;
  using EffectType = CombatSkillEffectModel::EffectType;
  using CombatTriggerAction = std::function<void()>;
  NAMED_MEMBER_ENUM(UnitState, none, init, idle, attack, die);
  enum class Dir { left = -1, right = 1 };

  /// A unit of the class that the description's kind and name select.
  static Ref<CombatUnit> MakeCombatUnit(const CombatUnitInfo& info);

  CombatUnit();
  CombatUnit(const CombatUnit&) = delete;
  CombatUnit& operator=(const CombatUnit&) = delete;
  virtual ~CombatUnit() = default;

  Ref<CombatUnit> ref() { return Ref<CombatUnit>(shared_from_this()); }

  Handle<CombatUnitView> unitView;
  Handle<CombatGroup> unit_group;
  Ref<CombatUnitInfo> unit_info;
  Dir unit_dir = Dir::right;
  UnitState unit_state = UnitState::none;
  Ref<CombatStat> stat;
  Handle<CombatUnit> target_unit;
  Ref<CombatSkillAction> m_skillAction;
  Handle<StageCell> unit_cell;

  // Life cycle, in its order.

  void SetUnitInfo(CombatGroup& group, Ref<CombatUnitInfo> info);
  /// Starts the unit afresh: no flags, hooks or triggers, a new skill and new stats. Its side must be described by now.
  void PreInit();
  /// Binds a pooled or newly loaded view. Without one the unit stays in the state `none`.
  void InitUnitView();
  /// Once the whole side stands.
  virtual void PostInit() {}
  /// Makes the skill and the stat block anew; flags, hooks and triggers stay.
  void InitData();
  void InitFirstHp() { stat->InitFirstHp(); }
  void Update(float gameTick);
  void uninit();

  void ChangeState(UnitState state) { unit_state = state; }
  virtual bool IsAlive() const;
  bool IsAttackable() const;
  bool CheckAttackAvailable(const CombatUnit* target) const;

  // Attacking.

  void StartAttack(bool forceAction, bool forceUsingSkill);
  virtual bool CheckSkillUse();
  virtual void DoNormalAttack();
  virtual void DoSkill();
  void DoSkillAttackEffect(CombatUnit& target, const CombatSkillEffectModel& model);
  virtual CombatAttackInfo MakeNormalAttackInfo(CombatUnit& target);
  virtual CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum);

  // Stats and HP.

  virtual BBNumber GetStat(StatType type) const;
  BBNumber GetBaseStat(StatType type) const { return stat->GetBaseStat(type); }
  BBNumber GetAuraBuffStat(StatType type, int tier) const;
  /// `CombatGroup::AurasAimedAt` for this unit, as the side's auras stood when it last asked.
  const std::vector<const CombatAura*>& AurasFrom(const CombatGroup& group, StatType type, int tier) const;
  float GetCurAtkSpdRatio() const { return stat->curAtkSpdRatio; }
  int GetAtkCount() const { return stat->atkCount; }
  int GetHitCount() const { return stat->hitCount; }

  /// Zero for a unit that is not alive, unless `ignoreAlive`.
  BBNumber GetCurHp(bool ignoreAlive = false) const;
  virtual float GetCurHpRatio() const;
  BBNumber GetCurShield() const { return stat->curShield(); }
  BBNumber GetCurHpAndShield() const { return stat->m_curHp + GetCurShield(); }
  bool CheckInShield() const { return GetCurShield() > 0; }
  // The two lengths of a health bar, which stretches when HP and shields exceed the maximum.
  float GetCurHpBarRatio() const;
  float GetCurShieldRatio() const;
  void SetBossHp(const BBNumber& hp) { stat->m_curHp = hp; }

  // Damage, healing and death. A unit at 0 HP is alive until `AfterTakeDamage`.

  virtual bool TakeDmgAndCheckDie(CombatUnit* attacker, const BBNumber& dmg, bool addHitCount);
  /// Nothing in the game calls it.
  bool SimulateDmgAndCheckDie(const BBNumber& dmg) const;
  void TakeHeal(const BBNumber& amount);
  void AfterTakeDamage(bool isDead, const BBNumber& dmgAmount);
  virtual void DoDie();
  /// Spends one of the side's revivals, if it has one.
  bool CheckUnitSalvation();
  void EndSleepByHit();

  // Each of these shows its status text when it answers true.
  bool IsInvincible();
  bool IsImmuneDamage();
  bool IsUndying();
  bool IsHealBan();
  bool IsBuffBan();
  bool IsImmuneDebuff();
  bool IsImmuneCC();

  // Buffs.

  /// Rolls the resistance, then applies the buff unless the unit refuses it.
  void ProcBuff(const CombatUnit& caster, const CombatBuffModel& model);
  /// Takes over a running buff, without a resistance roll.
  void CheckAndAddBuff(const CombatBuffInfo& info);
  /// Whether the unit accepts such a buff now. Runs the receiving triggers when it does.
  bool CheckBuffExecutable(BuffCategory category, BuffType type);
  void DoRemoveBuff(BuffCategory category, int count);
  void CheckBuffTurn(Morvek::CheckTurnType type) { stat->CheckBuffTurn(type); }

  bool HasState(BuffType type) const { return stat->CheckBDCState(type); }
  bool IsCcState() const { return stat->CountBuffs(BuffCategory::CC) > 0; }
  int GetBuffCount() const { return stat->CountBuffs(BuffCategory::Buff); }
  int GetDebuffCount() const { return stat->CountBuffs(BuffCategory::Debuff); }
  RefList<CombatBuffInfo> GetAvailableBDCInfoList(BuffCategory category) const;
  /// Ended ones included.
  RefList<CombatBuffInfo> GetBuffInfoList() const { return stat->GetBuffInfoList(); }

  // Triggers and effects.

  void RegisterTriggerAction(Morvek::CheckTrigger trigger, CombatTriggerAction action);
  void CheckTriggerAction(Morvek::CheckTrigger trigger);
  /// Installs an effect of any type but `Passive` and `PartyEffect`.
  void ApplyCombatEffect(const CombatEffectData& data);
  virtual void ApplyCombatEffect_Custom(const CombatEffectData& data);

  // The view.

  void SetDir(Dir dir);
  /// Turns towards `target`, or towards the other side without one.
  virtual void FaceTarget(const CombatUnit* target);
  virtual engine::Vec3 GetFxPos(Morvek::EffectPos posType = Morvek::EffectPos::None) const;
  engine::Vec3 GetGroundPos(bool isRandom) const;
  /// Shown at the unit's next update; equal texts of one frame are merged.
  void ReserveStatusFont(std::string text, StatusTextType type, bool ignoreOrder = false);
  void PrintDmgFont(DamageTextType type, const BBNumber& amount);

  // For the developer tools.

  /// Replaces the view by a new one from the asset `prefabKey`, standing on `cell`.
  void TestCustomView(const std::string& prefabKey, StageCell& cell);
  std::string GetUnitLogData(const BBNumber& totalDeal, const BBNumber& totalDmg) const;
  std::string GetStatString(StatType type) const;
  std::string GetBuffStatData(StatType type) const;

 protected:
  /// Forgets every flag, hook and trigger action.
  void ResetSpecialEffect();
  /// The aura gains a stack whenever this unit gets its stack trigger.
  void StackOnTrigger(const Ref<CombatAura>& aura);
  void FaceAttackableTarget();
  /// The death of a hero or a captain.
  void DieWithAnimation();

 private:
  void UpdateAttack(float gameTick);
  void ApplyOverTimeEffects();
  bool RefreshDisabledState();
  void PlayAttack(bool isSkill);
  void AnnounceAttack(bool isSkill);
  bool SharesGroupHp() const;
  BBNumber GetHpBarLength() const;

  bool ShowIf(bool holds, const char* textKey, StatusTextType type = StatusTextType::Buff, bool ignoreOrder = false);
  bool Refuses(bool isImmune, const char* textKey);
  bool Resists(BuffCategory category);
  bool AcceptsDebuff(BuffType type);
  bool AcceptsCC(BuffType type);
  void ShowBuff(const CombatBuffInfo& info);

  bool KeepsView();
  void BindView(CombatUnitView& view);
  void ReleaseView();

  std::map<Morvek::CheckTrigger, RefList<CombatTriggerAction>> triggerActionDict;
  UnitTexts _texts;
  /// The auras of its side that are aimed at it, for each stat and tier asked for: every attacker asks for those of its
  /// speed in every frame, and most of its side's auras are for others. Where it was, since an aura's condition may
  /// read the stats and so these again.
  struct AimedAuras {
    const CombatGroup* group;
    uint64_t version;
    StatType type;
    int tier;
    std::vector<const CombatAura*> auras;
  };
  mutable std::deque<AimedAuras> _aimedAuras;
};
