/*
 * Shows the offers that open by themselves. `checkViewPopup` starts a routine that takes the
 * holiday package and then the catalogue's unseen entries one by one, using the `InAppFlow` lock
 * as the sign that an offer is still up. Choosing the shop during that walk is remembered in
 * `state` and carried out at its end, after which the waiting callbacks run. The two later kinds,
 * the ad remover and the timed reminders, open outside the walk and are held back by
 * `isAbleInduce` until it is over.
 */
#include <array>
#include <optional>
#include <utility>

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "engine/core/Routine.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/event/GameEventType.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/Operation.h"
#include "game/scene/GameMain.h"
#include "game/screens/Shop.h"
#include "util/CSave.h"
#include "util/Lock.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace InAppLogic {

using namespace Operation;

namespace {

constexpr int INAPP_ID_ADREMOVER = 200;
// The ad remover is offered when the count of watched ads is a multiple of this.
constexpr int AdsBetweenOffers = 50;
// Reminding and forgetting both go through this list, so an id added here is covered by both.
constexpr std::array contentsInappIdList{500, 501, 502, 503, 504, 505, 507};
constexpr int FirstReminderHours = 8;
constexpr int SecondReminderHours = 16;

// Shared by the walk and the popups' callbacks. `afterWalk` holds everyone waiting for the current
// walk, and `chosenShop` is set once the player has asked for the shop during it.
struct State {
  engine::RoutineHandle walk;
  std::vector<Callback<>> afterWalk;
  std::optional<ShopInAppModel::ShopInAppType> chosenShop;
  bool isAbleInduce = false;
  Callback<> _viewCb;
} state;

// `reminderKey(8, 500)` gives "INAPP_CONTENTS_IS_VIEW8_500". These keys live in the local save, so
// a changed format would bring back reminders already shown.
std::string reminderKey(int hours, int id) { return fmt::format("INAPP_CONTENTS_IS_VIEW{}_{}", hours, id); }

/// As if the offer had opened and closed at once: a special one lets the next special one come.
void giveUpOffer(bool isSpecialInduce) {
  Lock::end(Lock::Key::InAppFlow);
  if (isSpecialInduce) state.isAbleInduce = true;
}

void openShop(ShopInAppModel::ShopInAppType shop) {
  // The shop opens after the catalogue is reloaded, and not at all if that fails.
  Page([shop] { UIManager::show(UI::Type::ShopInApp, PageNewShopInAppScreen::MakeParam(shop)); });
}

void offerHolidayPackage() {
  const auto event = EventDataSet::GetEventByType(GameEventType::HolidayEvent);
  if (!event || !event->CanView()) return;
  const auto holiday = HolidayEventDataSet::GetModel(event->content_id);
  const auto player = HolidayEventDataSet::GetPlayer(event->content_id);
  // A player without a record for the event counts as not having seen the package.
  if (!holiday || holiday->is_package < 1 || (player && player->is_popup_view != 0)) return;
  // Taken before the popup opens, so that the walk's next wait holds until the popup is done. If
  // the popup cannot open, the lock is ended at once, or the walk would never go on.
  Lock::start(Lock::Key::InAppFlow);
  if (!UIManager::show(UI::Type::HolidayEventPackage, PopupEventInAppPackageScreen::MakeParam(holiday->id)))
    Lock::end(Lock::Key::InAppFlow);
}

engine::Routine InducePopupEnumerator() {
  offerHolidayPackage();
  // Passes straight on when no package was offered, since the lock is then free.
  co_await Lock::released(Lock::Key::InAppFlow);

  for (const auto& entry : InAppDataSet::GetAllInAppModelList()) {
    if (!entry->isAvailable() || !entry->isInducePopup()) continue;
    // With the shop chosen, the remaining offers are reported as seen without being opened.
    if (state.chosenShop) {
      ViewPopup(entry->id);
    } else {
      Lock::start(Lock::Key::InAppFlow);
      showViewPopupUI(entry, callbackBuy, callbackShop, false);
    }
    co_await engine::nextFrame();
    co_await Lock::released(Lock::Key::InAppFlow);
  }

  if (state.chosenShop) openShop(*state.chosenShop);
  // A callback may ask for the walk again, and is then called back by this one.
  while (!state.afterWalk.empty()) {
    // The list is swapped out before it is run, because a callback that calls `checkViewPopup`
    // appends to `afterWalk` while the walk still counts as running. The outer loop then picks up
    // the newcomer.
    for (const auto& cb : std::exchange(state.afterWalk, {})) cb();
  }
  state.isAbleInduce = true;
}

}  // namespace

void checkViewPopup(Callback<> cb) {
  // With the shop switched off there is no walk, and the caller goes on at once.
  if (Setting::GetInteger("is_inapp_shop_open") <= 0) return cb();
  if (state.walk.isRunning()) return state.afterWalk.push_back(std::move(cb));
  state.afterWalk = {std::move(cb)};
  state.chosenShop.reset();
  // Keeps the special offers away until the walk's last line allows them again.
  state.isAbleInduce = false;
  state.walk = GameMain::startRoutine(InducePopupEnumerator());
}

static void AfterViewPopup(const Response& res) {
  // Stored before the callback, which lets the walk move on to the next entry.
  InAppDataSet::updateInappUser(res.json);
  finishEndFirst(state._viewCb);
}

void ViewPopup(int id, Callback<> cb) {
  state._viewCb = std::move(cb);
  send("in_app/view_popup", {{"id", id}}, AfterViewPopup, {.afterFailure = [] { Lock::end(Lock::Key::InAppFlow); }});
}

void showViewPopupUI(Ref<ShopInAppModel> entry, Callback<Ref<ShopInAppModel>> buyCb,
                     Callback<Ref<ShopInAppModel>> shopCb, bool isSpecialInduce) {
  const auto popup = entry->productType() == InAppProductType::Skin ? UI::Type::ShopInAppInducePurchaseSkin
                                                                    : UI::Type::ShopInAppInducePurchase;
  // The popup gets the id, so it can look the entry up in the catalogue that `Page` has just
  // reloaded.
  const auto param =
      PopupNewInAppInducePurchaseScreen::MakeParam(entry->id, std::move(buyCb), std::move(shopCb), isSpecialInduce);
  const auto giveUp = [isSpecialInduce] { giveUpOffer(isSpecialInduce); };
  // A failed reload and a popup that does not open both end in `giveUp`; otherwise the walk would
  // wait on a lock that no popup will release.
  Page(
      [=] {
        if (!UIManager::show(popup, param)) giveUp();
      },
      giveUp);
}

void showViewPopupOne(Ref<ShopInAppModel> entry) {
  if (entry->isAvailable() && entry->isView() && entry->is_banner > 0)
    showViewPopupUI(entry, callbackBuy, callbackShop, false);
}

void callbackShop(Ref<ShopInAppModel> entry) {
  if (!state.walk.isRunning()) return openShop(entry->shopType);
  // During a walk the choice is just noted; the walk reads it before its next entry and opens the
  // shop at its end.
  state.chosenShop = entry->shopType;
}

bool isAbleInduce() { return state.isAbleInduce; }

void changeIsAbleInduce(bool isAble) { state.isAbleInduce = isAble; }

void ShowInducePopupAdRemover() {
  if (!state.isAbleInduce || AdvContentsDataSet::playerAdv()->isAdvRemoved()) return;
  const auto entry = InAppDataSet::GetInAppModel(INAPP_ID_ADREMOVER);
  const int64_t watched = MissionDataSet::getMissionTotalCount(MissionModel::Objective::WatchAds);
  // Counts of 50 and 100 qualify, 51 does not. Zero needs its own test because 0 % 50 is also 0.
  if (entry && entry->isAvailable() && watched > 0 && watched % AdsBetweenOffers == 0)
    showViewPopupUI(entry, callbackBuy, callbackShop, true);
}

void ShowInducePopupContents(int id) {
  const auto entry = InAppDataSet::GetInAppModel(id);
  const auto counter = InAppDataSet::GetInappUser(id);
  if (!state.isAbleInduce || !entry || !counter || !counter->isWindowOpen() || !entry->isAvailable() ||
      !entry->isView())
    return;
  // The remaining time to a past start is negative, so the negation gives the seconds elapsed.
  // Integer division rounds down: 30000 seconds make 8 hours, and 28740 make 7, which is too
  // early.
  const int hours = -TimeControl::getRemainTime(counter->start_at) / 3600;
  if (hours < FirstReminderHours) return;
  // Hours 8 to 15 use the first reminder's key, 16 and later the second's. A player who first
  // comes back after 20 hours gets the second reminder alone.
  const std::string key = reminderKey(hours < SecondReminderHours ? FirstReminderHours : SecondReminderHours, id);
  if (CSave::GetLong(key) != 0) return;
  CSave::SetLong(key, TimeControl::getCurrentServerTime());
  // Lowered while this offer is loading or open, so the other ids of the same
  // `ShowInducePopupContentsAll` pass stop at the first test.
  state.isAbleInduce = false;
  showViewPopupUI(entry, callbackBuy, callbackShop, true);
}

void ShowInducePopupContentsAll() {
  for (const int id : contentsInappIdList) ShowInducePopupContents(id);
}

void deleteInduceCheck() {
  CSave::DelData("INAPP_PICKUP_VIEW_TIME");
  for (const int id : contentsInappIdList) {
    CSave::DelData(reminderKey(FirstReminderHours, id));
    CSave::DelData(reminderKey(SecondReminderHours, id));
  }
}

}  // namespace InAppLogic
