/*
 * Collects the separate parts of one stat into a StatInputs, and builds the map of main stats for
 * display. gather looks the parts up but does not combine them; that is left to whoever receives
 * the inputs. The unit supplies the party's side of the bonuses, while level, grade and awakening
 * come in as arguments.
 */
#include "game/data/hero/StatSources.h"

#include "game/data/captain/CaptainCombatData.h"
#include "game/data/hero/BaseStats.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/CollectionDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/HeroDataSet.h"

namespace StatSources {

// A range test on the enumerators, so it depends on their declared order: a stat inserted between
// Atk and SkillProb becomes a main stat.
bool isMainStat(StatType type) { return type >= StatType::Atk && type <= StatType::SkillProb; }

// ResistChaos lies inside the range and has to be taken out by name.
bool isResist(StatType type) {
  return type >= StatType::ResistAll && type <= StatType::ResistCC && type != StatType::ResistChaos;
}

StatType bonusTypeOf(StatType type) { return type == StatType::AtkSpd ? StatType::AtkSpdRatio : type; }

StatInputs gather(StatType type, const BaseStats& row, int level, int grade, int awake, const CombatUnitInfo& unit,
                  const CaptainCombatData* captain) {
  using CarryType = CarryingEffectModel::CarryType;
  // Some sources are asked for this type and others for the plain `type`. For AtkSpd the first
  // group is asked for AtkSpdRatio and the second for AtkSpd, so swapping the two changes attack
  // speed alone and leaves the other stats as they were.
  const StatType bonusType = bonusTypeOf(type);

  StatInputs inputs;
  inputs.baseStat = row.getBaseStat(type);
  inputs.levelBonus = CombatUnitInfo::CalcHeroLevelBonus(level);
  inputs.gradeBonus = HeroDataSet::GetHeroPromoteBonus(grade, type);
  inputs.awakeBonus = HeroDataSet::GetHeroAwakeBonus(awake, type);
  inputs.gradeCarryBonus = CombatUnitInfo::GetCarryBonus(unit, CarryType::grade, bonusType);
  inputs.awakeCarryBonus = CombatUnitInfo::GetCarryBonus(unit, CarryType::awaken, bonusType);
  inputs.familiarCarryBonus = CombatUnitInfo::GetCarryBonus(unit, CarryType::familiar, type);
  inputs.captainGradeBonus = CaptainDataSet::GetCaptainGradeEffect(unit, unit.m_captainGrade, bonusType);
  inputs.equipCollectionBonus = CombatUnitInfo::GetEquipCollectionBonusStat(unit, type);
  inputs.revealBonus = CombatUnitInfo::GetHeroRevealLevelBonus(unit, type);
  inputs.relicBonus = CombatUnitInfo::GetRelicStatBonus(unit, type);
  // Without a captain both equipment bonuses keep the initial values of StatInputs.
  if (captain) {
    inputs.captainEquipOwnBonus =
        CombatUnitInfo::GetCaptainEquipOwnBonus(unit, captain->GetCaptainOwnEquipList(), type);
    inputs.captainEquipWearBonus =
        CombatUnitInfo::GetCaptainEquipWearBonus(unit, captain->GetCaptainWearEquipList(), bonusType);
  }
  // These three are the player's own, even for an arena opponent.
  inputs.captainCostumeCarryBonus = CaptainDataSet::GetCaptainCostumeStatBonus(type);
  inputs.relationBonus = CollectionDataSet::GetRelationStatBonus(type);
  inputs.familiarTranscendBonus = FamiliarDataSet::getTranscendStatBonus(type);
  return inputs;
}

StatMap indoorStats(const CombatUnitInfo& unit, const std::function<BBNumber(StatType)>& statOf) {
  StatMap stats;
  // statOf is called once for each main stat and for no other, so the map handed to MakeIndoorStat
  // has no resistances in it.
  for (const StatType type : filtered(enumValues<StatType>(), isMainStat)) stats[type] = statOf(type);
  return unit.MakeIndoorStat(stats);
}

}  // namespace StatSources
