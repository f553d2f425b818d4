#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/BBNumber.h"
#include "base/Tracked.h"
#include "engine/core/Object.h"
#include "game/combat/rules/UnitType.h"
#include "game/data/combat/CombatGroupEffectModel.h"

class CombatAura;
class StageCell;
class StageFamiliarCell;
struct CombatEffectTriggered;
struct PlayerCaptainTrait;

NAMED_ENUM(TargetEntryType, All, Range, Melee);

/// A group effect that fires on its side at an interval.
class CombatGroupCycleEffect {
 public:
  explicit CombatGroupCycleEffect(const CombatGroupEffectModel& model);

  void UpdateCycleEffect(CombatGroup& targetGroup, float gameTick);

 private:
  CombatTargetModel::TargetBase targetBase;
  float interval;
  float curInterval;
  RefList<CombatEffectTriggered> effectDataList;
};

/// One side of the battle. It lives as long as the battle object and is rebuilt for every wave.
class CombatGroup : public Tracked {
 public:
  using GroupType = ::GroupType;
  NAMED_MEMBER_ENUM(GroupState, none, init, alive, die);
  enum class GroupSide { none = 0, left = 1, right = -1 };

  static constexpr int MAX_UNIT_COUNT = 7;

  CombatGroup(int id, GroupType type, GroupSide side) : group_id(id), groupType(type), groupSide(side) {}

  int group_id;
  GroupType groupType;
  GroupSide groupSide;
  GroupState groupState = GroupState::none;
  Handle<CombatGroup> oppoGroup;
  RefList<CombatUnit> m_unitList;
  std::vector<Handle<StageCell>> groupCellList;
  Handle<StageFamiliarCell> familiarCell;
  Handle<engine::Object> unitLayer;
  /// Enemy hits that the shared HP still ignores.
  int groupImmuneCount = 0;
  int partyEnhanceLevel = 0;

  void SetGroupUnitLayer(engine::Object& layer, std::vector<Handle<StageCell>> cells);

  // A wave, in its order.

  /// Keeps the unit objects when the line-up is the same and `isReset` is false. The side then stays in the state
  /// `init`, and other rebuilds wait, until `InitFirstHp`.
  engine::Routine UpdateCombatGroup(RefList<CombatUnitInfo> newInfoList, bool isReset);
  void ApplyCaptainTraitEffect(const RefList<PlayerCaptainTrait>& traitList);
  void ApplyCombatGroupEffect(const CombatGroupEffectModel& model);
  /// The effect starts to count at `SetCombatBegin`.
  void ReserveCycleEffect(const CombatGroupEffectModel& model);
  /// Sends the effect to this side or the other, as it says: at once, or reserved when it has an interval. For the
  /// player's side.
  void DispatchGroupEffect(const CombatGroupEffectModel& model);
  void ClearReservedData() { m_reservedCycleEffectList.clear(); }
  /// Makes the units' stats anew, so that the group effects applied since the rebuild count.
  void RefreshGroup();
  /// Works out the living units' stats again in the running fight; see `CombatStat::RefreshStat`.
  void RefreshStats();
  void InitFirstHp();
  void SetCombatBegin();
  void Update(float gameTick);
  void PlayWinningPose();
  void ResetCombatGroup();

  bool isAlive() const { return groupState == GroupState::alive; }
  RefList<CombatUnit> GetAliveUnitList() const;
  engine::Vec3 GetGroupCenterPos() const;
  /// May answer empty.
  Ref<CombatUnit> GetRandomTargetUnit(bool useThreat, TargetEntryType entryType) const;
  Ref<CombatUnit> GetOppoTargetUnit(bool useThreat) const;

  BBNumber GetPartyEnhanceEffect() const;
  void AddAura(Ref<CombatAura> aura);
  BBNumber GetGroupAuraStat(const CombatUnit& unit, StatType type, int tier) const;
  /// The auras of a stat and a tier that are aimed at `unit`, in their order: the others give it nothing.
  std::vector<const CombatAura*> AurasAimedAt(const CombatUnit& unit, StatType type, int tier) const;
  /// Changes whenever the side's auras do, and no two sides ever share one.
  uint64_t AurasVersion() const { return _aurasVersion; }

  void ApplyPartyEffect_forSalvation(const CombatEffectData& data);
  void SetPartySalvation(int count, float ratio);
  /// Spends a revival and answers the share of HP that it gives back.
  std::optional<float> CheckSalvationAvailable();

  // The HP that captain and heroes share on board the vessel.

  void InitGroupHp();
  const BBNumber& GetGroupCurHp() const { return m_groupCurHp; }
  const BBNumber& GetGroupMaxHp() const { return m_groupMaxHp; }
  float GetGroupHpRatio() const;
  /// Of the units' own HP, the dead included.
  float GetUnitTotalHpRatio() const;
  void TakeGroupDmg(const CombatUnit* attacker, const BBNumber& dmg);
  void TakeGroupHeal(const BBNumber& amount);

  /// Tells the sender's living allies and enemies of a critical hit, a skill, a death or crowd control.
  void BroadcastTrigger(const CombatUnit& sender, Morvek::CheckTrigger trigger);
  /// Ends the battle when `unit` was the last.
  void ProcUnitDie(const CombatUnit& unit);
  bool CheckGroupAllDie();

  /// Marks the empty party slots, where the player may fill them.
  void UpdatePartyAlarm();
  void StopEmptyCellAlarm();

 private:
  static uint64_t NewAurasVersion();
  void ResetWaveEffects(const RefList<CombatUnitInfo>& infoList);
  void PlaceUnit(CombatUnit& unit);
  void ReleaseUnits();
  void ApplyEffects(const RefList<CombatEffectData>& effects, CombatTargetModel::TargetBase targetBase);
  void CheckTrigger(const CombatUnit& sender, Morvek::CheckTrigger trigger);
  BBNumber GetUnitTotalMaxHp() const;
  bool AbsorbEnemyHit();
  void PlayEmptyCellAlarm(int unlockCount);

  BBNumber m_groupMaxHp;
  BBNumber m_groupCurHp;
  std::map<StatType, RefList<CombatAura>> m_auraStatDict;
  uint64_t _aurasVersion = NewAurasVersion();
  RefList<CombatGroupCycleEffect> m_reservedCycleEffectList;
  RefList<CombatGroupCycleEffect> m_cycleEffectList;
  int salvationCount = 0;
  float salvationHpRatio = 0;
};
