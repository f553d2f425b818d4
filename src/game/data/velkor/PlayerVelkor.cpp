/*
 * Keeps the vessels that the player owns, the sum of their effects, and the finish times of the
 * running research and training. Filling rebuilds the owned list and the sum together through
 * `addVelkor`, which keeps the two in step; it needs the vessel table loaded to find the effects.
 */
#include "game/data/velkor/PlayerVelkor.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "game/data_set/VelkorDataSet.h"
#include "util/TimeControl.h"

void VelkorConstModel::setdata(const Json& json) {
  BEAN_FILL(json, research_division, research_multiple, steel_mill_time, familiar_fusion_count);
}

void VelkorModel::setdata(const Json& json) {
  BEAN_FILL(json, id, acquire_value, stat_value, is_active, active_time);
  read(json, "acquire_type", acquireType);
}

bool VelkorModel::isActive() const { return is_active && TimeControl::nowIsAfter(active_time); }

void VelkorBonusModel::setdata(const Json& json) { BEAN_FILL(json, velkor_id, facility_level, facility_type); }

void PlayerVelkor::setdata(const Json& json) {
  BEAN_FILL(json, velkor_id, laboratory_id, laboratory_level_up_at, training_id, training_level_up_at);
  // Both are reset before the ids are added again, or a second fill would keep old vessels and
  // their effects.
  have_velkor_id.clear();
  TotalEffectValue = 0;
  for (int id : text::splitInts(json["have_velkor_list"].text(""))) addVelkor(id);
}

Ref<VelkorModel> PlayerVelkor::GetModel() const { return VelkorDataSet::getVelkorModel(velkor_id); }

bool PlayerVelkor::IsHaveVelkor(int velkorId) const { return contains(have_velkor_id, velkorId); }

void PlayerVelkor::addVelkor(int velkorId) {
  // Guards the sum against duplicates: ids 3, 5 and 3 add the effects of 3 and 5 once each.
  if (IsHaveVelkor(velkorId)) return;
  have_velkor_id.push_back(velkorId);
  // An id without a row still counts as owned but adds no effect.
  if (const auto model = VelkorDataSet::getVelkorModel(velkorId)) TotalEffectValue += model->stat_value;
}

bool PlayerVelkor::IsLaboratoryLevelingFinish() const {
  // False while nothing runs, whatever the stored time says. A running research is done once less
  // than a second remains.
  return IsLaboratoryLeveling() && TimeControl::getRemainTime(laboratory_level_up_at) < 1;
}

bool PlayerVelkor::IsTrainingLevelingFinish() const {
  return IsTrainingLeveling() && TimeControl::getRemainTime(training_level_up_at) < 1;
}
