/*
 * Copies the emblem tables from JSON rows into typed fields. The one calculation here picks the
 * crest cost that belongs to a number of locks.
 */
#include "game/data/emblem/EmblemTables.h"

#include "base/Containers.h"

void EmblemConstModel::setdata(const Json& json) {
  BEAN_FILL(json, craft_soul, max_preset_count, max_crest_count, crest_cost_lock_0, crest_cost_lock_1,
            crest_cost_lock_2, crest_cost_lock_3, unlock_preset_cost);
}

int EmblemConstModel::GetCrestCost(int lockCount) const {
  // The index is the number of locks, so 0 picks crest_cost_lock_0 and 3 picks crest_cost_lock_3.
  // A negative count, or four and more, gives 0 instead of reading outside the array.
  const std::array costs{crest_cost_lock_0, crest_cost_lock_1, crest_cost_lock_2, crest_cost_lock_3};
  return lockCount >= 0 && lockCount < countOf(costs) ? costs[lockCount] : 0;
}

void EmblemModel::setdata(const Json& json) {
  BEAN_FILL(json, attribute, sub_stat_value);
  // These fields are named differently from their JSON keys, so each key is spelled out.
  read(json, "main_stat_1", mainStat1);
  read(json, "main_stat_2", mainStat2);
  read(json, "sub_stat", subStat);
  read(json, "reinforce_main_material", reinforceMainMaterial);
  read(json, "reinforce_sub_material", reinforceSubMaterial);
}

void EmblemReinforceModel::setdata(const Json& json) {
  BEAN_FILL(json, reinforce, cost_soul, cost_main_material, cost_sub_material, main_stat_value_1, main_stat_value_2);
}

void EmblemCrestProbModel::setdata(const Json& json) {
  BEAN_FILL(json, id, value, weight, battle_power);
  read(json, "stat_type", statType);
}
