/*
 * Reads the captain's equipment tables and works out what one piece gives. A piece stores only its
 * id and refine level: the model row names three stats and two effects, the grade row holds the
 * figures for those stats, and the effect row is found by effect id and refine level. Model and
 * grade rows are matched slot by slot, main with main and sub with sub.
 */
#include "game/data/captain/CaptainEquipment.h"

#include "game/data_set/CaptainDataSet.h"

void CaptainEquipmentModel::setdata(const Json& json) {
  BEAN_FILL(json, id, own_effect, wear_effect, attribute);
  read(json, "equip_part", equipPart);
  // Here stat_main names a stat type; in the grade row the same key holds that stat's figure.
  read(json, "stat_main", statMain);
  read(json, "stat_sub_1", statSub1);
  read(json, "stat_sub_2", statSub2);
}

void CaptainEquipmentGradeModel::setdata(const Json& json) {
  BEAN_FILL(json, equipment_id, grade, stat_main, stat_sub_1, stat_sub_2);
}

void CaptainEquipmentEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, level, value);
  read(json, "stat_type", statType);
  read(json, "target", targetBase);
}

void CaptainEquipment::setdata(const Json& json) { BEAN_FILL(json, equipment_id, refine); }

Ref<CaptainEquipmentModel> CaptainEquipment::GetModel() const {
  return CaptainDataSet::GetEquipmentModel(equipment_id);
}

// The slots are tested in order, main first, and a stat that the piece does not have gives 0.
BBNumber CaptainEquipment::GetEquipStat(int grade, StatType type) const {
  const auto model = GetModel();
  const auto values = CaptainDataSet::GetEquipGradeModel(equipment_id, grade);
  if (type == model->statMain) return values->stat_main;
  if (type == model->statSub1) return values->stat_sub_1;
  return type == model->statSub2 ? values->stat_sub_2 : 0;
}

// Needs a model row for the piece and a grade row for exactly this `grade`, as both are read
// directly.
StatMap CaptainEquipment::GetEquipStats(int grade) const {
  const auto model = GetModel();
  const auto values = CaptainDataSet::GetEquipGradeModel(equipment_id, grade);
  StatMap stats;
  addStat(stats, model->statMain, values->stat_main);
  addStat(stats, model->statSub1, values->stat_sub_1);
  addStat(stats, model->statSub2, values->stat_sub_2);
  return stats;
}

BBNumber CaptainEquipment::GetEquipOwnBonusStat(const CombatUnitInfo& unit, StatType type) const {
  return effectBonus(GetModel()->own_effect, unit, type);
}

BBNumber CaptainEquipment::GetEquipWearBonusStat(const CombatUnitInfo& unit, StatType type) const {
  return effectBonus(GetModel()->wear_effect, unit, type);
}

// Shared by the own and the wear bonus, which differ only in the effect id they pass. The value
// counts only if the effect is for `type` and the unit meets its target condition.
BBNumber CaptainEquipment::effectBonus(int effectId, const CombatUnitInfo& unit, StatType type) const {
  const auto effect = CaptainDataSet::GetEquipEffectModel(effectId, refine);
  // The null test has to stay first, since the other two operands read the row. An effect without
  // a row at this refine level therefore gives 0.
  const bool applies =
      effect && effect->statType == type && CombatTargetModel::CheckTargetBaseSatisfy(unit, effect->targetBase);
  return applies ? effect->value : 0;
}
