/*
 * Sends the requests for component boxes and rolls, and runs the automatic picking loop. The
 * single requests keep their callback in a slot, while the loop has none: it reports through
 * published messages and shares its state through the autoPick settings. In each round the loop
 * takes a lock, sends a request and sleeps until one of the two reply handlers ends the lock.
 */
#include "game/logic/VelkorComponentLogic.h"

#include "engine/core/Routine.h"
#include "game/data/feature/FeatureData.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/velkor/VelkorComponent.h"
#include "game/data_set/VelkorComponentDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/GameMain.h"
#include "util/Lock.h"
#include "util/Log.h"
#include "util/MM.h"

namespace VelkorComponentLogic {
namespace {

using namespace Operation;

// In seconds, counted from the reply and not from the request.
constexpr double AutoPickPause = 1.8;
constexpr auto AutoPickLock = Lock::Key::VelkorComponentAuto;

struct Slots {
  Callback<int64_t> _pickCb;
  Callback<RefList<ResultItem>> _selectCb, _sellComponentTempCb;
  Callback<> _levelUpCb;
} slots;

// Kept so that AutoPick can tell whether a loop is still running.
engine::RoutineHandle autoPickLoop;

// The flag is cleared before the message goes out, so a listener that looks at it already finds
// the picking stopped.
void stopAutoPick() {
  VelkorComponentDataSet::autoPick().IsAutoPick = false;
  MM::pub(MM::Key::VelkorComponentAutoResult);
}

void afterAutoPick(const Response& res) {
  Lock::end(AutoPickLock);
  VelkorComponentDataSet::SetComponentTempList(res.json[VelkorComponent::KEY_TEMP]);
  applyResult(res, {.toasts = false});  // an automatic pick plays no mission toasts
  MM::pub(MM::Key::VelkorComponentAutoResult);
}

// Ending the lock alone would let the loop wake and send again. Clearing the flag as well makes it
// leave at its next test.
void afterAutoPickFailed() {
  Lock::end(AutoPickLock);
  stopAutoPick();
}

engine::Routine pickBoxAfterBox() {
  // A reference to the shared settings, so a flag or stop condition changed elsewhere counts from
  // the next round on.
  const auto& settings = VelkorComponentDataSet::autoPick();
  while (settings.IsAutoPick) {
    if (VelkorComponentDataSet::GetPlayerComponent()->box <= 0) {
      Log::i("AutoPick : 박스 수량 부족");
      stopAutoPick();
      co_return;
    }
    // Taken before the request goes out, so that the reply finds a lock to end however soon it
    // comes.
    Lock::start(AutoPickLock);
    send("velkor_component/auto_pick",
         {{"grade", settings.StopAutoGrade}, {"is_battle_power", settings.IsStopWhenBattlePower}}, afterAutoPick,
         {.background = true, .afterFailure = afterAutoPickFailed});
    co_await Lock::released(AutoPickLock);
    co_await engine::seconds(AutoPickPause);
  }
  Log::i("AutoPick : 취소됨");
}

}  // namespace

void Pick(Callback<int64_t> cb) {
  slots._pickCb = std::move(cb);
  send("velkor_component/pick", {}, [](const Response& res) {
    const auto roll = VelkorComponentDataSet::SetComponentTemp(res.json[VelkorComponent::KEY_TEMP]);
    applyResult(res);
    finish(slots._pickCb, roll->id);
  });
}

void Select(int64_t componentId, bool isSelectTemp, Callback<RefList<ResultItem>> cb) {
  slots._selectCb = std::move(cb);
  send("velkor_component/select", {{"component_id", componentId}, {"is_select_temp", isSelectTemp}},
       [componentId](const Response& res) {
         VelkorComponentDataSet::SetComponent(res.json[VelkorComponent::KEY]);
         // Uses the id the caller passed in, so the roll leaves the waiting ones whether it was
         // fitted or sold.
         VelkorComponentDataSet::RemoveComponentTemp(componentId);
         const auto gained = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false});
         FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::VelkorComponent,
                                            res.json["velkor_component_feature_data"]);
         finish(slots._selectCb, gained);
       });
}

void LevelUp(Callback<> cb) {
  slots._levelUpCb = std::move(cb);
  send("velkor_component/level_up", {}, [](const Response& res) {
    VelkorComponentDataSet::SetPlayerComponent(res.json[PlayerVelkorComponent::KEY]);
    applyResult(res);
    finish(slots._levelUpCb);
  });
}

void SellComponentTemp(Callback<RefList<ResultItem>> cb) {
  slots._sellComponentTempCb = std::move(cb);
  send("velkor_component/sell_component_temp", {}, [](const Response& res) {
    VelkorComponentDataSet::ClearComponentTempDic();
    // The result is applied while the arguments are worked out, so the rewards are booked before
    // the callback receives their list.
    finish(slots._sellComponentTempCb,
           applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
  });
}

void AutoPick() {
  if (!autoPickLoop.isRunning()) autoPickLoop = GameMain::startRoutine(pickBoxAfterBox());
}

}  // namespace VelkorComponentLogic
