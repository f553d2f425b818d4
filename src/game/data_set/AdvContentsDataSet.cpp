/*
 * Holds the tables and the player's state for the fortune wheel and the advert features, and
 * drives the wheel's two countdowns. `InitModel` comes first: it clears everything, loads the
 * tables and wires the timers to published messages. The player setters then store the records,
 * and the wheel's setter starts or stops the countdowns. A daily message refreshes the wheel.
 */
#include "game/data_set/AdvContentsDataSet.h"

#include <algorithm>

#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/Table.h"
#include "game/data/adv/AdvContentsModel.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"

namespace AdvContentsDataSet {
namespace {

struct State {
  Ref<AdvContentsConstModel> constants;
  Ref<AdvStampConstModel> stampConstants;
  Table<FortuneWheelRewardModel, &FortuneWheelRewardModel::id, &FortuneWheelRewardModel::idx> sectors;
  Ref<PlayerFortuneWheel> wheel;
  Ref<PlayerAdv> adv;
} state;

// Kept outside `state`, so clearing that does not lose the handle needed to unsubscribe.
MM::Subscription dailyReset;

void prepare(RemainTimer& timer, MM::Key tick, MM::Key complete) {
  // Stops a countdown left from an earlier load before its callbacks are replaced.
  timer.tickOff();
  timer.tickCall = [tick] { MM::pub(tick); };
  timer.completeCall = [complete] { MM::pub(complete); };
}

void OnCompleteDailyTimer() {
  // The daily message can arrive before a wheel has been set.
  if (state.wheel) state.wheel->Refresh();
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("adv_contents");
  // Drops the player's wheel and adverts along with the tables, so both must be set again after a
  // reload.
  state = {};
  state.constants =
      firstWhere(rowsOf<AdvContentsConstModel>(set["const_model"]), [](const auto& row) { return row->id == 1; });
  state.sectors.load(set["fortune_wheel_reward_model"]);
  replaceFrom(state.stampConstants, set["stamp_model"]);

  prepare(FortuneWheelRefreshTimer(), MM::Key::FortuneWheelTickRefresh, MM::Key::FortuneWheelCompleteRefresh);
  prepare(FortuneWheelAdvRefreshTimer(), MM::Key::FortuneWheelTickAdvRefresh, MM::Key::FortuneWheelCompleteAdvRefresh);
  // Without this, a second load would leave two subscriptions and refresh the wheel twice a day.
  MM::unsub(dailyReset);
  dailyReset = MM::sub(MM::Key::DailyTimerComplete, OnCompleteDailyTimer);
}

Ref<AdvContentsConstModel> GetConstModel() { return state.constants; }

Ref<AdvStampConstModel> GetStampConstModel() { return state.stampConstants; }

RefList<FortuneWheelRewardModel> GetFortuneWheelRewardModelList(int id) { return state.sectors.list(id); }

Ref<PlayerFortuneWheel> playerFortuneWheel() { return state.wheel; }

void SetPlayerFortuneWheel(const Json& json) {
  // An absent record leaves the current wheel and its timers as they are.
  if (!json) return;
  state.wheel = Bean::makeBean<PlayerFortuneWheel>(json);
  FortuneWheelRefreshTimer().setTime(state.wheel->refresh_at);
  // The advert countdown runs just while adverts remain and their refresh time lies ahead;
  // otherwise a countdown from the previous record is stopped.
  if (state.wheel->GetRemainAdvCount() < 1 || TimeControl::nowIsAfter(state.wheel->adv_refresh_at)) {
    FortuneWheelAdvRefreshTimer().tickOff();
  } else {
    FortuneWheelAdvRefreshTimer().setTime(state.wheel->adv_refresh_at);
  }
}

RemainTimer& FortuneWheelRefreshTimer() {
  // Created on the first call and kept for the whole run, so references to it outlive a reload of
  // the tables.
  static RemainTimer timer;
  return timer;
}

RemainTimer& FortuneWheelAdvRefreshTimer() {
  static RemainTimer timer;
  return timer;
}

Ref<PlayerAdv> playerAdv() { return state.adv; }

void SetPlayerAdv(const Json& json) { replaceFrom(state.adv, json); }

void CalcRemoveAdv(const AdvRemovePeriodModel& period, int64_t amount) {
  // A reference, so the result is written straight into the player's record, which must have been
  // set.
  int64_t& finishAt = state.adv->adv_remove_finish_at;
  // Time still left is extended, while an expired period restarts from now. At time 1000, two
  // periods of 50 turn a finish of 1500 into 1600 and one of 400 into 1100.
  finishAt = std::max(finishAt, TimeControl::getCurrentServerTime()) + amount * period.duration;
}

}  // namespace AdvContentsDataSet
