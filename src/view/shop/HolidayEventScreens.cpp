// The holiday event's shop, and the popups that push in-app offers from the stage: the holiday package and the
// special recommendations.

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/BannerName.h"
#include "game/data/event/GameEvent.h"
#include "game/data/event/GameEventType.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/HolidayEventLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Shop.h"
#include "game/services/WebBannerManager.h"
#include "util/DateTime.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/SlotShopInAppPackage.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;

/// The event's period on the device's clock, as the notices give it, with the zone that it is read in.
std::string periodOfEvent(int64_t start, int64_t end) {
  return fmt::format("{} ~ {} ({})", TimeControl::getTimeToStrUntilEndNotice(start),
                     TimeControl::getTimeToStrUntilEndNotice(end), TimeControl::getDeviceZoneStr());
}

/// The event's banner with today's tokens and its period.
class SlotHolidayEvent final : public ui::View {
 public:
  using View::View;

  void OnActivate(int holidayEventId) {
    _model = HolidayEventDataSet::GetModel(holidayEventId);
    // Raised before BuildBanner, which copies the number into its callback; loads begun by earlier
    // activations no longer match it.
    ++_generation;
    BuildInfo();
    BuildBanner();
    setActive(true);
  }

  void OnDeactivate() { setActive(false); }

 private:
  void BuildInfo() {
    if (!_model) return;
    const auto player = HolidayEventDataSet::GetPlayer(_model->id);
    // Without a row for the player there are no daily points to show. The texts are blanked
    // because those of an earlier activation may still stand in them.
    if (!player) {
      for (const auto& text : {_titleText, _descText, _pointText}) text.set("");
      return;
    }
    _titleText.set(HolidayEventDataSet::GetTokenTitle(_model->id));
    _descText.set(HolidayEventDataSet::GetTokenDesc(_model->id));
    // A player with 30 daily points under a model that gives 100 reads 30/100.
    _pointText.set(ZUtil::commaNotation(player->daily_point) + "/" + ZUtil::commaNotation(_model->daily_point));
    const auto event = EventDataSet::getHolidayEvent(_model->id);
    if (!event) return;
    // After the end a notice takes the place of the period. The colour is set in both cases, since
    // the text keeps the one it was last given.
    if (TimeControl::nowIsAfter(event->end_at)) {
      _periodText.set(Locale::get("COMMON.EVENT_END_DESC"));
      return _periodText.setColor(HolidayEventDataSet::GetEndEventColor());
    }
    _periodText.set(periodOfEvent(event->start_at, event->end_at));
    _periodText.setColor(HolidayEventDataSet::GetOngoingEventColor());
  }

  void BuildBanner() {
    if (!_model || _model->banner_url.empty()) return;
    // `wanted` is copied when the load starts, while _generation is read when the image arrives.
    // If the view is activated as generation 4 and then 5, the sprite requested under 4 is
    // dropped, however late it comes.
    const auto show = [this, wanted = _generation](engine::Sprite sprite) {
      if (wanted == _generation) _bannerImg.set(std::move(sprite));
    };
    WebBannerManager::ImageLoad(BannerName::url(_model->banner_url), {this, show});
  }

  ui::Text _titleText = child("titleText");
  ui::Text _pointText = child("pointText");
  ui::Text _descText = child("descText");
  ui::Text _periodText = child("periodText");
  ui::Image _bannerImg = child("bannerImg");
  Ref<HolidayEventModel> _model;
  int _generation = 0;
};

// One row of the event shop: the item, its cost in event tokens and how many more can be bought.
// The player's points and purchases are looked up on activation, so the row has to be activated
// again to show the effect of a purchase.
class SlotHolidayEventShop final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<HolidayEventShopModel> row) { return {{"shopModel", std::move(row)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotHolidayEventShop::OnClickBuyBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _shopModel = param.get<Ref<HolidayEventShopModel>>("shopModel");
    _player = HolidayEventDataSet::GetPlayer(_shopModel->holiday_event_id);
    _playerShop = HolidayEventDataSet::GetPlayerShop(_shopModel->holiday_event_id, _shopModel->shop_id);
    BuildInfo();
    BuildStock();
  }

 private:
  // Either of the player's records may be absent. They then count as nothing bought and no points,
  // so the row can still be drawn.
  int BuyCount() const { return _playerShop ? _playerShop->buy_count : 0; }
  int point() const { return _player ? _player->point : 0; }

  void BuildInfo() {
    const auto& row = *_shopModel;
    _nameText.set(ResultItemUtil::GetName(row.rewardType, row.reward_id));
    _slotReward->BuildInfo(row.rewardType, row.reward_id, BBNumber(row.reward_value));
    // The cost is in tokens of this very event, which is why the event's id goes in as the item's
    // id.
    _costText.set(ResultItemUtil::getAmountStr(Target::HolidayEventToken, row.holiday_event_id, row.cost, true));
    // The same comparison as in OnClickBuyBtn, so the button's colour and the message on a tap
    // agree.
    _buyBtn.SetLackResourceColor(point() < row.cost);
  }

  void BuildStock() {
    const int max = _shopModel->max_buy_count;
    // With a limit of 5 and 2 bought this reads 3/5; once 5 are bought it reads 0/5 and the line
    // below switches the slot's setting.
    _buyCountText.set(ZUtil::commaNotation(max - BuyCount()) + "/" + ZUtil::commaNotation(max));
    _stockType.active(BuyCount() >= max);
  }

  void OnClickBuyBtn() {
    // A copy of the reference, which the callbacks below capture in place of the slot: the
    // purchase keeps to the row that was tapped even if the slot is activated for another row
    // meanwhile.
    const auto row = _shopModel;
    // Both tests come before a popup opens, and a lack of points is reported ahead of a used-up
    // limit.
    if (point() < row->cost) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    if (BuyCount() >= row->max_buy_count) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    // An item that leaves nothing to choose goes to the multi-pay popup, which is given just the
    // event and the row. A pick item goes through ConfirmPick instead, because its purchase needs
    // the id of the choice.
    if (!ResultItem::isPickItem(row->rewardType)) {
      UIManager::show(UI::Type::MultiPayItem,
                      PopupMultiPayItemScreen::MakeHolidayEventParam(row->holiday_event_id, row->shop_id));
      return;
    }
    PopupShopPurchaseScreen::ConfirmPick(
        row->rewardType, row->reward_id, PopupShopPurchaseScreen::MakeParam(row, {}), [row](int pickId) {
          // Buys one piece with the chosen id. The reward popup needs an item to have come back,
          // but the message is published either way, so the page reads the player's data again
          // even without one.
          HolidayEventLogic::Buy(row->holiday_event_id, row->shop_id, pickId, 1, [](Ref<ResultItem> item) {
            if (item) ResultItemUtil::ShowGetResultItemPopup(item);
            MM::pub(MM::Key::HolidayEventShopBuy);
          });
        });
  }

  ui::Text _nameText = child("nameText");
  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  ui::Text _buyCountText = child("buyCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("buyBtn/costText");
  UITypeSetting _stockType = root();
  Ref<HolidayEventShopModel> _shopModel;
  Ref<PlayerHolidayEvent> _player;
  Ref<PlayerHolidayEventShop> _playerShop;
};

// The page of the event shop. Without an event model it is emptied; with one it shows the banner,
// the tokens, the time left and the rows. Purchases and point changes reach it as messages, upon
// which it reads the player's row again and refreshes what depends on it.
class PageHolidayEventShop final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _eventTimer.setTickCallback({this, &PageHolidayEventShop::OnTickEventTimer});
    // When the time runs out, the text becomes the same dash that BuildEventTime sets for an event
    // already over.
    _eventTimer.setCompleteCallback({this, [this] { _timeText.set("-"); }});
  }

  void onActivate(const Param&) override {
    _titleText.set(Locale::get("COMMON.EVENT"));
    const auto event = EventDataSet::GetEventByType(GameEventType::HolidayEvent);
    // The event's content_id is the id of the holiday model. Either lookup may come back empty, so
    // it is the model that is tested next.
    _holidayEventModel = event ? HolidayEventDataSet::GetModel(event->content_id) : nullptr;
    // Leaves before the message handlers are registered, as they use the model without a check.
    if (!_holidayEventModel) {
      _slotHolidayEvent->OnDeactivate();
      _scroll->build(_source, {});
      return _timeText.set("-");
    }
    _enumObj->OnCreate(Target::HolidayEventToken, _holidayEventModel->id, false);
    // The player's row has to be read first: BuildEnum takes the points from it and BuildEventTime
    // the end.
    UpdatePlayerHolidayEvent();
    BuildEnum();
    BuildScroll(false);
    BuildEventTime();
    listen(MM::Key::HolidayEventShopBuy, &PageHolidayEventShop::AfterShopBuy);
    listen(MM::Key::HolidayEventPointChange, &PageHolidayEventShop::AfterPointChange);
  }

 private:
  void UpdatePlayerHolidayEvent() { _player = HolidayEventDataSet::GetPlayer(_holidayEventModel->id); }
  void BuildEnum() { _enumObj->BuildValue(BBNumber(_player ? _player->point : 0)); }

  // Activates the banner as well, so its daily points are read again together with the rows. The
  // first call builds the list from the slot source; later ones hand new items to the list that
  // already stands.
  void BuildScroll(bool isRefresh) {
    _slotHolidayEvent->OnActivate(_holidayEventModel->id);
    auto items = mapped(HolidayEventDataSet::GetShopModelList(_holidayEventModel->id),
                        [](const auto& row) { return SlotHolidayEventShop::MakeParam(row); });
    if (isRefresh) return _scroll->refresh(std::move(items));
    _scroll->build(_source, std::move(items));
  }

  /// The shop sells until the event ends, the end that its banner gives; a player without a row of the event has no
  /// time left to show.
  void BuildEventTime() {
    if (!_player || TimeControl::nowIsAfter(_player->end_at)) {
      // Stopped as well, or a tick left from an earlier activation would write over the dash.
      _eventTimer.tickOff();
      return _timeText.set("-");
    }
    _eventTimer.setTime(_player->end_at);
    // Called directly so that the remaining time shows at once and not only from the first tick.
    OnTickEventTimer();
  }

  void OnTickEventTimer() {
    // The text is worked out anew from the end time rather than counted down, so a late tick
    // doesn't make it drift.
    _timeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _eventTimer.end_time()));
  }

  void AfterShopBuy() {
    UpdatePlayerHolidayEvent();
    BuildEnum();
    BuildScroll(true);
  }

  void AfterPointChange() {
    AfterShopBuy();
    _slotHolidayEvent->OnActivate(_holidayEventModel->id);
  }

  ui::Text _titleText = child("titleText");
  ui::Text _timeText = child("timeText");
  ui::Nested<UIObjEnum> _enumObj = child("enumObj");
  ui::Nested<SlotHolidayEvent> _slotHolidayEvent = child("slotHolidayEvent");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotHolidayEventShop> _source{child("scroll")};
  Ref<HolidayEventModel> _holidayEventModel;
  Ref<PlayerHolidayEvent> _player;
  RemainTimer _eventTimer;
};

/// The holiday event's package, leading to the shop. Closing it marks it seen, which lets a waiting walk go on.
class PopupEventInAppPackage final : public UIBase, public PopupEventInAppPackageScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _shopBtn.onClick(this, &PopupEventInAppPackage::OnClickShopBtn);
  }

  void onActivate(const Param& param) override {
    _model = HolidayEventDataSet::GetModel(param.get<int>("holidayEventId"));
    // Optional: without it the shop button opens the in-app shop by itself.
    _shopCb = param.get("shopCb", Callback<>{});
    // Has to precede buildBanner, which copies the number into its load callback.
    ++_generation;
    build();
    buildBanner();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // The lock ends in ViewPopup's callback, not at the moment of closing, so what waits on it
    // goes on only after that call has answered. The callback captures nothing and so doesn't
    // depend on the popup still being there.
    if (_model) HolidayEventLogic::ViewPopup(_model->id, [] { Lock::end(Lock::Key::InAppFlow); });
  }

 private:
  void build() {
    _titleText.set(Locale::get("EVENT.HOLIDAY_TITLE"));
    // Without a model the id is 0, and the texts and the icon are looked up with that. An id of 3
    // gives the keys INAPP.HOLIDAY_PACK_DESC_3_1 and INAPP.HOLIDAY_PACK_DESC_3_2.
    const int id = _model ? _model->id : 0;
    _descText1.set(Locale::get(fmt::format("INAPP.HOLIDAY_PACK_DESC_{}_1", id)));
    _descText2.set(Locale::get(fmt::format("INAPP.HOLIDAY_PACK_DESC_{}_2", id)));
    _iconImage.set(ResultItemUtil::getResultItemSprite(Target::HolidayEventToken, id));
  }

  void buildBanner() {
    // Hidden until a sprite arrives, so the picture of an earlier activation doesn't show in the
    // meantime. It stays hidden when the model has no package_key.
    _bannerImage.setActive(false);
    if (!_model || _model->package_key.empty()) return;
    const auto show = [this, wanted = _generation](engine::Sprite sprite) {
      // A sprite requested by an earlier activation must neither replace the picture nor make the
      // image visible.
      if (wanted != _generation) return;
      _bannerImage.set(std::move(sprite));
      _bannerImage.setActive(true);
    };
    WebBannerManager::ImageLoad(BannerName::url(_model->package_key), {this, show});
  }

  void OnClickShopBtn() {
    // The caller's own way to the shop comes first, and the popup closes after it has run. The
    // local copy keeps the callback alive even if the call leads to _shopCb being replaced.
    if (const auto shop = _shopCb) {
      shop();
      return onBack();
    }
    // Opening the shop and closing the popup both wait for Page's callback, so the popup stays up
    // until then.
    InAppLogic::Page({this, [this] {
                        UIManager::show(UI::Type::ShopInApp,
                                        PageNewShopInAppScreen::MakeParam(ShopInAppModel::ShopInAppType::Limit));
                        onBack();
                      }});
  }

  ui::Text _titleText = child("titleText");
  ui::Text _descText1 = child("descText1");
  ui::Text _descText2 = child("descText2");
  ui::Image _iconImage = child("iconImage");
  ui::Image _bannerImage = child("bannerImage");
  UIButtonUtil _shopBtn = child("shopBtn");
  Callback<> _shopCb;
  Ref<HolidayEventModel> _model;
  int _generation = 0;
};

/// The limited offers that can be bought now; one bought out leaves the list.
class PopupSpecialRecommend final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    // The message runs the same Build as the activation does, so the filter is applied again and
    // offers that no longer pass it drop out.
    listen(MM::Key::ShopInAppRefresh, &PopupSpecialRecommend::Build);
    Build();
  }

 private:
  void Build() {
    // Build also runs while the popup is open, so the cells of the former list are cleared before
    // the new one is built.
    _scroll->ClearCells();
    const auto entries =
        filtered(InAppDataSet::GetInAppModelList(ShopInAppModel::ShopInAppType::Limit), [](const auto& entry) {
          // Of the Chain entries only those with a step_up_id of 0 are listed, so one with 2, for
          // example, gets no cell of its own. They return here, before the tests of availability
          // and remaining purchases that the other entries go through.
          if (entry->tabType == ShopInAppModel::ShopInAppTabType::Chain)
            return entry->step_up_id == 0 && entry->isView();
          return entry->isAvailable() && entry->isView() && InAppDataSet::IsRemainBuyCount(*entry);
        });
    _scroll->build(_source,
                   mapped(entries, [](const auto& entry) { return SlotShopInAppPackage::MakeParam(entry->id); }));
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotShopInAppPackage> _source{child("scroll")};
};

// Parameters for opening the package popup as a sample: those of the event found by type, or id 1
// when there is none.
Param holidaySample() {
  const auto event = EventDataSet::GetEventByType(GameEventType::HolidayEvent);
  return PopupEventInAppPackage::MakeParam(event ? event->content_id : 1);
}

// These three constants exist for their initialisers, which run at program start-up and tie each
// screen to its UI type and layout.
const auto shop = UIMeta::page<PageHolidayEventShop>(UI::Type::HolidayEventShop, "shop/PageHolidayEventShop").add();
const auto package = UIMeta::popup<PopupEventInAppPackage>(UI::Type::HolidayEventPackage, "shop/PopupEventInAppPackage")
                         .sample(holidaySample)
                         .add();
const auto recommend =
    UIMeta::popup<PopupSpecialRecommend>(UI::Type::ShopInAppSpecialRecommend, "shop/PopupSpecialRecommend").add();

}  // namespace
