/*
 * Adds two checked lookups to the captain's row: a resistance, which throws for any other stat,
 * and a grade's carrying effect, where effect id 0 means none.
 */
#include "game/data/captain/CaptainModel.h"

#include "base/Error.h"
#include "game/data/hero/StatSources.h"
#include "game/data_set/CarryingEffectDataSet.h"

float CaptainModel::getResistStat(StatType type) const {
  if (!StatSources::isResist(type)) throw Error("{} is not one of the captain's resistances", type);
  return getBaseStat(type);
}

Ref<CarryingEffectModel> CaptainModel::GetCarryingEffectModel(int grade) const {
  const int effectId = gradeEffectId(grade);
  return effectId != 0 ? CarryingEffectDataSet::GetModel(effectId) : nullptr;
}
