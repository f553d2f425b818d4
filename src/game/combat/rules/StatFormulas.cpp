/*
 * Works out the base value of each combat stat, and gathers several of the bonuses a unit has.
 * CalcBaseStat picks the formula by stat type: attack, max HP, defence and penetration grow the
 * hero's own stat, add flat parts and compound the bonuses, attack speed compounds them on a plain
 * sum, and the rest are sums or the base alone. Where a bonus depends on the side, the getters
 * read the player's data or the arena opponent's.
 */
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/captain/CaptainEquipment.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroRevealModel.h"
#include "game/data/stage/CombatValue.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/TrainingDataSet.h"
#include "util/Log.h"

namespace {

/// The inputs as they count in the current mode. The arena leaves out most of what an account has collected.
StatInputs counted(StatInputs in) {
  if (!CombatMain::IsArenaMode()) return in;
  // Zero is neutral both as a factor 1 + 0 and as a term of a sum, so the formulas need no arena
  // branch for these. Fields not cleared here, such as captainGradeBonus and heroSkinBonus, still
  // count.
  in.gradeCarryBonus = in.awakeCarryBonus = in.familiarCarryBonus = in.captainEquipOwnBonus = 0;
  in.equipCollectionBonus = in.revealBonus = in.relicBonus = in.relationBonus = in.familiarTranscendBonus = 0;
  return in;
}

// Bonuses compound instead of adding up: 100 with 0.1 and 0.2 gives 100 * 1.1 * 1.2 = 132, not
// 130.
BBNumber raised(BBNumber value, std::initializer_list<BBNumber> bonuses) {
  for (const BBNumber& bonus : bonuses) value *= 1 + bonus;
  return value;
}

// These three rates act on the hero's own stat alone; callers add equipment and reveal stats
// afterwards, so those parts do not grow with them.
BBNumber grown(const StatInputs& in) { return raised(in.baseStat, {in.gradeBonus, in.awakeBonus, in.passiveBonus}); }

// Here the crest is a flat term, while attack, defence and penetration take the same field as a
// rate.
BBNumber flatSum(const StatInputs& in) { return in.baseStat + in.revealBaseStat + in.equipStat + in.crestStat; }

// Holds only while the elements stand side by side in the enum, fire first and earth last.
bool targetsElement(CombatTargetModel::TargetBase base) {
  return base >= CombatTargetModel::TargetBase::FireAttribute && base <= CombatTargetModel::TargetBase::EarthAttribute;
}

}  // namespace

// Level 1 gives the factor to the power 0, which is 1, and level 3 gives its square. The result is
// a whole multiplier, not a rate to add to 1.
BBNumber CombatUnitInfo::CalcHeroLevelBonus(int level) {
  return BBNumber::Pow(CombatValue::HERO_LEVEL_FACTOR(), level - 1);
}

BBNumber CombatUnitInfo::CalcBaseStat(StatType type, const StatInputs& inputs) {
  switch (type) {
    case StatType::Atk:
      return CalcBaseAtk(inputs);
    case StatType::MaxHp:
      return CalcBaseMaxHp(inputs);
    case StatType::Def:
      return CalcBaseDef(inputs);
    case StatType::Penetration:
      return CalcBasePen(inputs);
    case StatType::AtkSpd:
      return CalcBaseAtkSpd(inputs);
    case StatType::Threat:
      return CalcBaseThreat(inputs);
    case StatType::CritProb:
      return CalcBaseCritProb(inputs);
    case StatType::CritMag:
      return CalcBaseCritMag(inputs);
    case StatType::CritRes:
      return CalcBaseCritRes(inputs);
    case StatType::SkillProb:
      return CalcBaseSkillProb(inputs);
    case StatType::ResistDebuff:
    case StatType::ResistCC:
      return CalcBaseBBCResist(inputs);
    // A stat without a case of its own lands here, so a new StatType gets this sum without any
    // warning.
    default:
      return CalcBaseResist(inputs);
  }
}

BBNumber CombatUnitInfo::CalcBaseAtk(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  const BBNumber core = grown(in) + in.equipStat + in.revealBaseStat;
  // With 100 grown, equipment 50, reveal base 10, crest 0.1 and levelBonus 2, this starts from 160
  // * 1.1 * 2 = 352. levelBonus multiplies as it stands, so its neutral value is 1, and 0 would
  // wipe out the stat.
  return raised(
      core * (1 + in.crestStat) * in.levelBonus,
      {in.equipOwnBonus, in.gradeCarryBonus, in.awakeCarryBonus, in.captainGradeBonus, in.captainEquipOwnBonus,
       in.captainEquipWearBonus, in.captainCostumeCarryBonus, in.familiarCarryBonus, in.equipCollectionBonus,
       in.revealBonus, in.relicBonus, in.relationBonus, in.familiarTranscendBonus, in.heroSkinBonus});
}

BBNumber CombatUnitInfo::CalcBaseMaxHp(const StatInputs& inputs) {
  StatInputs in = inputs;
  // Only the hero's own stat takes the factor: were it 3, a base of 100 with equipment 50 would
  // count as 350, not 450. CalcBaseAtk then filters the bonuses itself.
  if (CombatMain::IsArenaMode()) in.baseStat *= CombatValue::ARENA_MAX_HP_FACTOR();
  return CalcBaseAtk(in);
}

// Unlike attack, this has no level factor and leaves out worn captain equipment, familiar carry,
// relics and hero skin.
BBNumber CombatUnitInfo::CalcBaseDef(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  return raised(grown(in) + in.revealBaseStat + in.equipStat,
                {in.crestStat, in.equipOwnBonus, in.gradeCarryBonus, in.awakeCarryBonus, in.captainGradeBonus,
                 in.captainEquipOwnBonus, in.captainCostumeCarryBonus, in.equipCollectionBonus, in.revealBonus,
                 in.relationBonus, in.familiarTranscendBonus});
}

BBNumber CombatUnitInfo::CalcBasePen(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  return raised(grown(in) + in.revealBaseStat + in.equipStat,
                {in.crestStat, in.gradeCarryBonus, in.awakeCarryBonus, in.captainEquipOwnBonus,
                 in.captainCostumeCarryBonus, in.revealBonus, in.relationBonus, in.familiarTranscendBonus});
}

BBNumber CombatUnitInfo::CalcBaseAtkSpd(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  return raised(flatSum(in), {in.gradeCarryBonus, in.captainGradeBonus, in.awakeCarryBonus, in.captainEquipWearBonus,
                              in.captainCostumeCarryBonus});
}

// The raw inputs will do, since no term of flatSum is cleared in the arena. The result never falls
// below 1.
BBNumber CombatUnitInfo::CalcBaseThreat(const StatInputs& inputs) { return BBNumber::Max(1, flatSum(inputs)); }

// Bonuses are added as points, not multiplied: 0.5 with two bonuses of 0.1 makes 0.7, not 0.605.
BBNumber CombatUnitInfo::CalcBaseCritMag(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  return flatSum(in) + in.gradeCarryBonus + in.awakeCarryBonus + in.captainCostumeCarryBonus + in.relicBonus +
         in.familiarTranscendBonus;
}

// The next two keep their reveal bonus in the arena.

BBNumber CombatUnitInfo::CalcBaseCritProb(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  return flatSum(in) + in.gradeCarryBonus + in.awakeCarryBonus + in.captainGradeBonus + in.captainEquipWearBonus +
         in.captainCostumeCarryBonus + inputs.revealBonus;
}

BBNumber CombatUnitInfo::CalcBaseCritRes(const StatInputs& inputs) {
  const StatInputs in = counted(inputs);
  // revealBaseStat does not count here, which is why the terms are written out instead of calling
  // flatSum.
  return in.baseStat + in.equipStat + in.crestStat + in.gradeCarryBonus + in.awakeCarryBonus +
         in.captainEquipWearBonus + in.captainCostumeCarryBonus + inputs.revealBonus;
}

BBNumber CombatUnitInfo::CalcBaseSkillProb(const StatInputs& inputs) {
  return flatSum(inputs) + inputs.captainGradeBonus + inputs.captainCostumeCarryBonus;
}

BBNumber CombatUnitInfo::CalcBaseResist(const StatInputs& inputs) {
  return flatSum(inputs) + inputs.captainEquipWearBonus;
}

BBNumber CombatUnitInfo::CalcBaseBBCResist(const StatInputs& inputs) { return inputs.baseStat; }

float CombatUnitInfo::GetCarryBonus(const CombatUnitInfo& info, CarryingEffectModel::CarryType carryType,
                                    StatType type) {
  if (info.isPlayerParty()) return CarryingEffectDataSet::GetCarryingEffectStat(info, carryType, type);
  if (!info.isArenaEnemyParty()) return 0;
  return CarryingEffectDataSet::GetCarryingEffectStat(ArenaDataSet::battleEnemyInfo().effectList, info, carryType,
                                                      type);
}

BBNumber CombatUnitInfo::GetCaptainEquipOwnBonus(const CombatUnitInfo& info,
                                                 const RefList<CaptainEquipment>& captainEquipList, StatType type) {
  BBNumber sum;
  for (const auto& equipment : captainEquipList) sum += equipment->GetEquipOwnBonusStat(info, type);
  return sum;
}

BBNumber CombatUnitInfo::GetCaptainEquipWearBonus(const CombatUnitInfo& info,
                                                  const RefList<CaptainEquipment>& wearEquipList, StatType type) {
  BBNumber sum;
  for (const auto& equipment : wearEquipList) sum += equipment->GetEquipWearBonusStat(info, type);
  return sum;
}

BBNumber CombatUnitInfo::GetEquipCollectionBonusStat(const CombatUnitInfo& info, StatType type) {
  if (info.isPlayerParty()) return EquipmentDataSet::GetCollectionBonusStatValue(type);
  return info.isArenaEnemyParty() ? ArenaDataSet::battleEnemyInfo().GetEquipCollectionBonusStat(type) : 0;
}

// Unlike the carry and collection bonuses, this has no zero case: a unit outside the player party
// reads the arena opponent's data.
BBNumber CombatUnitInfo::GetHeroRevealLevelBonus(const CombatUnitInfo& unitInfo, StatType type) {
  if (unitInfo.isPlayerParty()) return HeroDataSet::getHeroRevealStatBonus(type);
  return ArenaDataSet::battleEnemyInfo().getEnemyRevealStatBonus(type);
}

BBNumber CombatUnitInfo::GetRelicStatBonus(const CombatUnitInfo& unitInfo, StatType type) {
  const auto relics =
      unitInfo.isPlayerParty() ? RelicDataSet::GetPlayerRelic() : ArenaDataSet::battleEnemyInfo().relicList;
  return RelicDataSet::GetRelicBonusStat(relics, unitInfo, type);
}

// Gives one rate. For attack and max HP, trainings aimed at an element form a group apart:
// elemental 0.1 + 0.2 and general 0.5 give 1.3 * 1.5 - 1 = 0.95. For other stats they all simply
// add up.
float CombatUnitInfo::GetTrainingBonus(const CombatUnitInfo& info, const RefList<PlayerTraining>& trainingList,
                                       StatType type) {
  const bool multipliesElements = type == StatType::Atk || type == StatType::MaxHp;
  float elemental = 0;
  float general = 0;
  for (const auto& training : trainingList) {
    const auto model = TrainingDataSet::getModel(training->id);
    if (!model || model->stat_type != type) continue;
    (multipliesElements && targetsElement(model->targetBase) ? elemental : general) +=
        training->GetTrainingStatValue(info);
  }
  return multipliesElements ? (1 + elemental) * (1 + general) - 1 : general;
}

FloatStatMap CombatUnitInfo::CalcHeroRevealStatBonus(const RefList<Hero>& heroList) {
  FloatStatMap sums;
  for (const auto& hero : heroList) {
    // Id 0 is passed over without a log, unlike a hero whose row or reveal cannot be found. None
    // of these cases stops the sum for the remaining heroes.
    if (hero->hero_id == 0) continue;
    const auto model = hero->heroModel();
    if (!model) {
      Log::w(fmt::format("hero {} has no row. check this out", hero->hero_id));
      continue;
    }
    const int revealId = model->reveal_id;
    if (const auto reveal = HeroDataSet::getHeroRevealModel(revealId)) {
      for (const auto& [type, value] : reveal->GetRevealStatBonus(hero->GetApplyRevealLevel())) sums[type] += value;
    } else {
      Log::w(fmt::format("hero {} - {} is invalid Reveal ID!! check this out!!", hero->hero_id, revealId));
    }
  }
  return sums;
}
