/*
 * Reads carrying effects from JSON and works out what one is worth to a unit: its number times the
 * level, or 0 when the unit does not fit the target.
 */
#include "game/data/carrying_effect/CarryingEffect.h"

#include "game/data/StrictEnum.h"
#include "util/ZUtil.h"

void CarryingEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, effect_num, desc, icon, locale_key_title, locale_key_desc);
  readStrict(json, "carry_type", carryType);
  readStrict(json, "feature_type", featureType);
  readStrict(json, "effect_stat", statType);
  targetBase = ZUtil::stringToEnum(json.at("target").text(), CombatTargetModel::TargetBase::None);
}

float CarryingEffectModel::GetCarryingEffect(const CombatUnitInfo& unitInfo, int level) const {
  // An effect_num of 0.5 at level 4 gives 2.
  return CombatTargetModel::CheckTargetBaseSatisfy(unitInfo, targetBase) ? effect_num * static_cast<float>(level) : 0;
}

void PlayerCarryingEffect::setdata(const Json& json) { BEAN_FILL(json, player_id, carrying_effect_id, count); }
