/*
 * Buys from the holiday event's shop and records that its package popup was seen, storing the
 * player's event state from each reply before the caller's callback runs.
 */
#include "game/logic/HolidayEventLogic.h"

#include "game/data/event/HolidayEventModel.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Lock.h"

namespace HolidayEventLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<Ref<ResultItem>> _buyCb;
  Callback<> _viewCb;
} slots;

}  // namespace

static void AfterBuy(const Response& res) {
  HolidayEventDataSet::SetPlayer(res.json[PlayerHolidayEvent::KEY]);
  HolidayEventDataSet::SetPlayerShop(res.json[PlayerHolidayEventShop::KEY]);
  // `applyResult` is evaluated as an argument, so the purchase is applied before the callback gets
  // the item.
  finish(slots._buyCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
}

void Buy(int holidayEventId, int shopId, int pickId, int count, Callback<Ref<ResultItem>> cb) {
  slots._buyCb = std::move(cb);
  send("holiday_event/buy",
       {{"holiday_event_id", holidayEventId}, {"shop_id", shopId}, {"pick_id", pickId}, {"count", count}}, AfterBuy);
}

static void AfterViewPopup(const Response& res) {
  HolidayEventDataSet::SetPlayer(res.json[PlayerHolidayEvent::KEY]);
  finishEndFirst(slots._viewCb);
}

void ViewPopup(int holidayEventId, Callback<> cb) {
  slots._viewCb = std::move(cb);
  // The walk of offers waits for this lock. On success its release is left to `cb`; after a
  // failure `cb` does not run, so the lock is ended here.
  send("holiday_event/view_popup", {{"holiday_event_id", holidayEventId}}, AfterViewPopup,
       {.afterFailure = [] { Lock::end(Lock::Key::InAppFlow); }});
}

}  // namespace HolidayEventLogic
