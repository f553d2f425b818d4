/*
 * Reads the two conversion counters from JSON and uses each one directly as the key into its
 * table, so the getters describe the conversion that comes next. Nothing is cached: a changed
 * counter changes the answers at once.
 */
#include "game/data/hero/PlayerHeroConvert.h"

#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"

using HeroDataSet::getConvertAwakenStoneModel;
using HeroDataSet::getConvertModel;

void PlayerHeroConvert::setdata(const Json& json) { BEAN_FILL(json, convert_count, awaken_convert_count, refresh_at); }

int PlayerHeroConvert::needCount() const { return getConvertModel(convert_count)->need_count; }
int PlayerHeroConvert::rewardCount() const { return getConvertModel(convert_count)->reward_count; }
int PlayerHeroConvert::awakenNeedCount() const { return getConvertAwakenStoneModel(awaken_convert_count)->need_count; }
int PlayerHeroConvert::awakenRewardCount() const {
  return getConvertAwakenStoneModel(awaken_convert_count)->reward_count;
}
