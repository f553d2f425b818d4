/*
 * Fills a group effect from its row, then parses `data` into effects, so `data` has to be read
 * first.
 */
#include "game/data/combat/CombatGroupEffectModel.h"

#include "game/data/StrictEnum.h"
#include "game/data/combat/CombatEffectData.h"

void CombatGroupEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, interval, data);
  readStrict(json, "base_group", baseGroup);
  readStrict(json, "target_base", targetBase);
  effectDataList = CombatEffectData::MakeCombatEffectData(data);
}
