/*
 * Holds the idle reward constants, the player's records and the last reward list in one state, and
 * computes what a stretch of time is worth. InitModel replaces that whole state, so the setters
 * have to run after it. CalculateIdleRewardBase uses the time as given and does not apply
 * MaxRewardTime.
 */
#include "game/data_set/IdleRewardDataSet.h"

#include "game/data/Table.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/logic/IdleRewardLogic.h"
#include "util/MM.h"

namespace IdleRewardDataSet {
namespace {

struct State {
  Ref<IdleRewardConstModel> constModel;
  Ref<OfflineRewardData> offlineReward;
  Ref<PlayerIdleRewardBase> player;
  RefList<ResultItem> baseRewardList;
  MM::Subscription dailyReset;
} state;

}  // namespace

void InitModel(const Json& json) {
  // Ended first, because the next line overwrites the handle.
  MM::unsub(state.dailyReset);
  // Only the first member is given, so the others, player data included, become empty.
  state = {Bean::makeBean<IdleRewardConstModel>(json.at("idle_reward_model_set").at("const"))};
  state.dailyReset = MM::sub(MM::Key::DailyTimerComplete, [] { IdleRewardLogic::Page(); });
}

Ref<IdleRewardConstModel> GetConstModel() { return state.constModel; }

void SetOfflineRewardData(const Json& json) { replaceFrom(state.offlineReward, json); }

void InitOfflineRewardData() { state.offlineReward = nullptr; }

Ref<OfflineRewardData> offlineRewardData() { return state.offlineReward; }

void SetPlayerIdleRewardBase(const Json& json) { replaceFrom(state.player, json); }

Ref<PlayerIdleRewardBase> playerIdleRewardBase() { return state.player; }

void SetBaseRewardList(RefList<ResultItem> rewardList) { state.baseRewardList = std::move(rewardList); }

const RefList<ResultItem>& BaseRewardList() { return state.baseRewardList; }

int64_t MaxRewardTime() {
  return FeatureTypeManager::getResultValue(FeatureType::IncIdleRewardBaseMaxTime, GetConstModel()->base_reward_time);
}

BaseReward CalculateIdleRewardBase(int64_t rewardTime, int level, bool isUseFeatureType) {
  if (rewardTime <= 0) return {};
  const int64_t tick = EngineCoreDataSet::GetConstModel()->earn_mana_tick;
  // 100 seconds give 200 at level 1 and 220 at level 2, before the bonus.
  const BBNumber magicite = BBNumber(2 * rewardTime) * BBNumber::Pow(1.1f, level - 1);
  // Mana counts full ticks only: 25 seconds with a tick of 10 make 2, and a tick of 0 pays none
  // instead of dividing by zero. Essence drops its fraction: 3600 seconds at level 1 give 9.02, so
  // 9.
  return {
      .mana = EngineCoreDataSet::GetManaEarnAll(isUseFeatureType) * (tick == 0 ? 0 : rewardTime / tick),
      .magicite = FeatureTypeManager::getResultValue(FeatureType::IncMagiciteEarn, magicite),
      .essence = static_cast<int>((static_cast<float>(level) * 0.000006f + 0.0025f) * static_cast<float>(rewardTime))};
}

}  // namespace IdleRewardDataSet
