#pragma once

#include <memory>

#include "base/Ref.h"
#include "game/data/StatMap.h"

class CombatUnitInfo;
struct CaptainEquipment;
struct PlayerCaptain;
struct PlayerCaptainPreset;
struct PlayerCaptainTrait;

/// A captain in one preset, as the stat model sees it. Always made with `makeRef`.
struct CaptainCombatData : std::enable_shared_from_this<CaptainCombatData> {
  CaptainCombatData(Ref<PlayerCaptain> captain, Ref<PlayerCaptainPreset> preset, RefList<PlayerCaptainTrait> traits);

  Ref<PlayerCaptain> playerCaptain;
  Ref<PlayerCaptainPreset> PlayerPreset;

  const RefList<PlayerCaptainTrait>& traitList() const { return _captainTraitList; }

  void UpdateData();
  void UpdateEquipStat();
  /// The worn pieces' stats as they are at a grade, which a preview of another grade asks for.
  void UpdateEquipStat(int grade);
  void UpdateTrait();

  bool IsMountCaptainEquip(int equipmentId) const;
  /// Looks the part's piece up among those of the player's own captain.
  Ref<CaptainEquipment> GetMountCaptainEquip(Morvek::EquipPart part) const;
  Ref<CaptainEquipment> GetCaptainEquip(int equipId) const;
  RefList<CaptainEquipment> GetCaptainOwnEquipList() const;
  RefList<CaptainEquipment> GetCaptainWearEquipList() const { return _wearEquipList; }
  BBNumber GetEquipStat(StatType type) const { return valueOr(_equipStatDic, type); }
  BBNumber GetPassiveStat(StatType type) const { return valueOr(_traitPassiveStatDic, type); }

  /// The captain as a unit of the player's side, for the calls below: without one, each call first builds one, which
  /// costs a pass over all stats, so a caller that wants several figures builds it once.
  Ref<CombatUnitInfo> displayUnit();
  BBNumber CalcBaseAtk(int level, const CombatUnitInfo* unit = nullptr) { return calc(StatType::Atk, level, unit); }
  BBNumber CalcBaseMaxHp(int level, const CombatUnitInfo* unit = nullptr) { return calc(StatType::MaxHp, level, unit); }
  BBNumber CalcBaseDef(const CombatUnitInfo* unit = nullptr) { return calc(StatType::Def, unit); }
  BBNumber CalcBasePen(const CombatUnitInfo* unit = nullptr) { return calc(StatType::Penetration, unit); }
  BBNumber CalcBaseAtkSpd(const CombatUnitInfo* unit = nullptr) { return calc(StatType::AtkSpd, unit); }
  BBNumber CalcBaseThreat(const CombatUnitInfo* unit = nullptr) { return calc(StatType::Threat, unit); }
  BBNumber CalcBaseCritProb(const CombatUnitInfo* unit = nullptr) { return calc(StatType::CritProb, unit); }
  BBNumber CalcBaseCritMag(const CombatUnitInfo* unit = nullptr) { return calc(StatType::CritMag, unit); }
  BBNumber CalcBaseCritRes(const CombatUnitInfo* unit = nullptr) { return calc(StatType::CritRes, unit); }
  BBNumber CalcBaseSkillProb(const CombatUnitInfo* unit = nullptr) { return calc(StatType::SkillProb, unit); }
  BBNumber CalcBaseResist(StatType type, const CombatUnitInfo* unit = nullptr) { return calc(type, unit); }
  BBNumber CalcBaseBBCResist(StatType type, const CombatUnitInfo* unit = nullptr) { return calc(type, unit); }

  /// A main stat at the captain's level.
  BBNumber GetStatValue(StatType type, const CombatUnitInfo* unit = nullptr);
  /// Any stat of the captain's stat sheet.
  BBNumber GetPlayerCaptainStat(StatType type) { return calc(type, nullptr); }
  /// The main stats with the vessel's bonuses.
  StatMap GetIndoorStatValue();

 private:
  BBNumber calc(StatType type, const CombatUnitInfo* unit);
  BBNumber calc(StatType type, int level, const CombatUnitInfo* unit);

  RefList<PlayerCaptainTrait> _captainTraitList;
  RefList<CaptainEquipment> _wearEquipList;
  StatMap _equipStatDic;
  StatMap _traitPassiveStatDic;
};
