/*
 * Reads the engine tables and the player's engine, and sums its progress through the grades into
 * one total.
 */
#include "game/data/engine/PlayerEngine.h"

#include "base/Saturated.h"
#include "game/data_set/EngineDataSet.h"

void EngineConstModel::setdata(const Json& json) {
  BEAN_FILL(json, get_mana_time, metal_charge_max_count, metal_charge_tick, mana_twice_multiple, mana_twice_count,
            mana_twice_free_count, mana_twice_time);
}

void EngineModel::setdata(const Json& json) { BEAN_FILL(json, grade, reinforce_count); }

void PlayerEngine::setdata(const Json& json) {
  BEAN_FILL(json, grade, reinforce);
  Model = EngineDataSet::GetEngineModel(grade);
  TotalReinforce = Model ? reinforce : 0;
  // Each lower grade adds its steps plus one for the grade-up. With 10 steps in each of grades 1
  // and 2, step 4 of grade 3 totals 4 + 11 + 11 = 26.
  for (const auto& row : EngineDataSet::GetModelList()) {
    if (row->grade < grade) addSaturated(TotalReinforce, int64_t{row->reinforce_count} + 1);
  }
}

// Needs Model, so the grade must have a row in the table.
bool PlayerEngine::isGradeUpNext() const { return reinforce == Model->reinforce_count; }

int PlayerEngine::GetNextGrade() const { return isGradeUpNext() ? grade + 1 : grade; }
