// The shop tabs of the event popups: the in-app packages that the event sells, and its own shop paid in its tokens;
// and the offer cell of the short event's trading game, which sells the same way.

#include <map>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/RewardList.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/event/EventPanels.h"
#include "view/event/EventShopSlots.h"

using Target = ResultItem::Target;

namespace {

// Null when no event of that type is in the list, so callers have to check. The type returned
// follows the argument, and the default branch takes whatever is not seasonal or dungeon as a
// short event.
Ref<EventModel> eventModelOf(GameEventType type) {
  const auto event = EventDataSet::GetEventByType(type);
  if (!event) return nullptr;
  switch (type) {
    case GameEventType::SeasonalEvent:
      return EventDataSet::getSeasonalModel(event->content_id);
    case GameEventType::DungeonEvent:
      return EventDataSet::getDungeonModel(event->content_id);
    default:
      return EventDataSet::getShortModel(event->content_id);
  }
}

/// The one-time looks that a player can own only once.
bool ownsAlready(Target target, int id) {
  // Each lookup that finds nothing counts as not owned, so a missing table row leaves the item on
  // sale.
  switch (target) {
    case Target::Velkor: {
      const auto vessel = VelkorDataSet::playerVelkor();
      return vessel && vessel->IsHaveVelkor(id);
    }
    case Target::HeroSkin: {
      // The reward's id names a row of the skin table. That row leads to the hero, who is then
      // asked by the row's own skin_id and not by the reward's id.
      const auto skin = HeroDataSet::GetHeroSkin(id);
      const auto hero = skin ? HeroDataSet::getHero(skin->hero_id) : nullptr;
      return hero && hero->IsHaveSkin(skin->skin_id);
    }
    case Target::CaptainSkin:
      return PlayerDataSet::playerCaptain()->isHaveSkin(id);
    // Other kinds can be bought again, up to the row's own limit.
    default:
      return false;
  }
}

void showRewards(RefList<ResultItem> rewards) {
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(std::move(rewards)));
}

}  // namespace

// The token shop's slots.

EventShopOffer EventShopOffer::of(GameEventType family, const Param& param) {
  // Brings the three families' rows, which differ in type and field names, into one form that the
  // slot can use without asking for the family again. The row under shopModel must be of the
  // family's own type, as it is read back as exactly that.
  EventShopOffer offer;
  offer.family = family;
  switch (family) {
    case GameEventType::SeasonalEvent: {
      const auto row = param.get<Ref<EventSeasonalShopModel>>("shopModel");
      const auto player = EventDataSet::playerEventSeasonal();
      const auto bought = EventDataSet::GetPlayerEventSeasonalShop(row->seasonal_event_id, row->shop_id);
      offer.row = row;
      offer.eventId = row->seasonal_event_id;
      offer.reward = ResultItemUtil::MakeResultItem(row->rewardType, row->reward_id, row->rewardAmount);
      offer.currency = Target::SeasonalEventToken;
      offer.currencyId = row->seasonal_event_id;
      // Without a progress record the player counts as having no tokens, and without a purchase
      // record below as having bought nothing.
      offer.owned = player ? player->token : 0;
      offer.bought = bought ? bought->buy_count : 0;
      // Marks the rewards that go through a plain confirmation and are bought one at a time,
      // instead of through the multi-pay popup.
      offer.isConfirmed =
          row->rewardType == Target::RandomEquipment || row->rewardType == Target::RandomEquipmentCondition;
      break;
    }
    case GameEventType::DungeonEvent: {
      const auto row = param.get<Ref<EventDungeonShopModel>>("shopModel");
      const auto player = EventDataSet::playerEventDungeon();
      const auto bought = EventDataSet::GetPlayerEventDungeonShop(row->dungeon_event_id, row->shop_id);
      offer.row = row;
      offer.eventId = row->dungeon_event_id;
      offer.reward = ResultItemUtil::MakeResultItem(row->rewardType, row->reward_id, row->rewardAmount);
      // The dungeon event has two tokens, so the currency comes from the row and is not fixed as
      // in the seasonal branch.
      offer.currency = row->costType;
      offer.currencyId = row->cost_id;
      // Any price other than the first token is paid in the second.
      offer.owned = !player ? 0 : row->costType == Target::DungeonEventTokenA ? player->token1 : player->token2;
      offer.bought = bought ? bought->buy_count : 0;
      offer.isConfirmed =
          row->rewardType == Target::RandomEquipment || row->rewardType == Target::RandomEquipmentCondition;
      break;
    }
    default: {
      const auto row = param.get<Ref<EventShortShopModel>>("shopModel");
      const auto player = EventDataSet::playerEventShort();
      const auto bought = EventDataSet::GetPlayerEventShortShop(row->short_event_id, row->shop_id);
      const bool isCash = row->cost_type == Target::Cash;
      offer.row = row;
      offer.eventId = row->short_event_id;
      offer.reward = ResultItemUtil::MakeResultItem(row->reward_type, row->reward_id, row->reward_amount);
      offer.currency = isCash ? Target::Cash : Target::ShortEventToken;
      // Cash belongs to no event and takes id 0; the token is named by its event.
      offer.currencyId = isCash ? 0 : row->short_event_id;
      // Cash is read from the player's purse and needs no event progress. Tokens need the progress
      // record and are 0 without it.
      offer.owned = isCash ? PlayerDataSet::playerCash()->totalCash() : player ? player->token : 0;
      // The only branch that sets this flag. OnClickBuyBtn compares the balance with the cost only
      // where it is true.
      offer.isPriced = isCash || row->cost_type == Target::ShortEventToken;
      offer.bought = bought ? bought->buy_count : 0;
      offer.isConfirmed = ResultItem::IsRandomItem(row->reward_type);
      break;
    }
  }
  return offer;
}

void SlotEventShopToken::OnCreate() {
  CustomSlotInterface::OnCreate();
  _buyBtnText.onClick(this, &SlotEventShopToken::OnClickBuyBtn);
  _slotReward->OnCreate();
}

void SlotEventShopToken::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // A snapshot of balance and purchases, taken anew at each activation. The tap works on it too,
  // which is why the panel rebuilds its list when a purchase or a currency change is announced.
  _offer = EventShopOffer::of(_family, param);
  const auto& row = *_offer.row;
  const auto& reward = *_offer.reward;
  // A one-time look that the player already has is sold out for him.
  skinSoldOut = ownsAlready(reward.target, reward.reward_id);
  _nameText.set(ResultItemUtil::GetName(reward.target, reward.reward_id));
  _slotReward->BuildInfo(reward);
  _costText.set(ResultItemUtil::getAmountStr(_offer.currency, _offer.currencyId, row.cost, true));
  // Only the colour changes. The button can still be tapped, and the tap then tells the reason.
  _buyBtnText.SetLackResourceColor(_offer.owned < row.cost);
  // What is left, then the limit: with a limit of 5 and 2 bought it reads 3/5.
  _buyCountText.set(ZUtil::commaNotation(row.max_buy_count - _offer.bought) + "/" +
                    ZUtil::commaNotation(row.max_buy_count));
  // Look 0 is on sale, 1 is sold out and 2 is locked. The lock is tested afterwards and replaces
  // either of the others, so an item both sold out and locked looks locked.
  _stockType.active(skinSoldOut || _offer.bought >= row.max_buy_count ? 1 : 0);
  // Emptied for each item, because a reused slot may still carry the goal of a locked one.
  _objectiveText.set("");
  if (isLocked()) {
    _stockType.active(2);
    // The goal, and what counts towards it.
    _objectiveText.set(Locale::getValue(
        _family == GameEventType::ShortEvent ? "EVENT.SHORT_SHOP_LIMIT_LEVEL" : "EVENT.SEASONAL_SHOP_LIMIT_LEVEL",
        ZUtil::commaNotation(row.objective_value),
        MissionDataSet::GetObjectiveDesc(row.objective, row.objective_value)));
  }
}

// An item without an objective is never locked. With a goal of 10, a count of 7 locks it and 10
// opens it; an objective with no counter yet counts as 0.
bool SlotEventShopToken::isLocked() const {
  const auto& row = *_offer.row;
  const auto counter = MissionDataSet::GetMissionCount(row.objective);
  return row.objective != MissionModel::Objective::NONE && (counter ? counter->total_count : 0) < row.objective_value;
}

// The checks run in a fixed order, and the first that fails gives its message and ends the tap:
// already owned, too little currency, limit reached, locked. What passes them goes one of three
// ways: a pick box, a plain confirmation or the multi-pay popup.
void SlotEventShopToken::OnClickBuyBtn() {
  const auto& row = *_offer.row;
  const auto reward = _offer.reward;
  if (skinSoldOut) return UIManager::playToast(Locale::get("SERVER_already_have_skin"));
  // With 30 tokens against a cost of 50 the tap ends here, even if the limit is reached as well.
  if (_offer.isPriced && _offer.owned < row.cost) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
  if (_offer.bought >= row.max_buy_count) return UIManager::playToast(Locale::get("SERVER_lack_count"));
  if (isLocked()) return UIManager::playToast(Locale::get("SERVER_event_shop_lack_objective_count"));
  // The purchase param gets an empty callback, since the pick popup has its own, which passes the
  // chosen id on to buy.
  if (ResultItem::isPickItem(reward->target)) {
    return PopupShopPurchaseScreen::ConfirmPick(reward->target, reward->reward_id, purchaseParam({}),
                                                {this, [this](int pickId) { buy(pickId, true); }});
  }
  // There is nothing to choose here, so the pick id is simply 1. The cast to void drops what show
  // returns, as this method returns nothing.
  if (_offer.isConfirmed)
    return void(UIManager::show(UI::Type::ShopPurchase, purchaseParam({this, [this] { buy(1, false); }})));
  // The multi-pay popup gets the ids of the event and the shop row and no callback, so buy is not
  // called on this path.
  switch (_family) {
    case GameEventType::SeasonalEvent:
      UIManager::show(UI::Type::MultiPayItem,
                      PopupMultiPayItemScreen::MakeEventSeasonalParam(_offer.eventId, row.shop_id));
      break;
    case GameEventType::DungeonEvent:
      UIManager::show(UI::Type::MultiPayItem,
                      PopupMultiPayItemScreen::MakeEventDungeonParam(_offer.eventId, row.shop_id));
      break;
    default:
      UIManager::show(UI::Type::MultiPayItem,
                      PopupMultiPayItemScreen::MakeEventShortParam(_offer.eventId, row.shop_id));
      break;
  }
}

/// What the confirmation of a purchase shows of this item.
Param SlotEventShopToken::purchaseParam(Callback<> confirmed) const {
  // The row is held under a common type and has to be cast back to the one that EventShopOffer::of
  // stored for the same family. A new family needs a matching case in both places.
  switch (_family) {
    case GameEventType::SeasonalEvent:
      return PopupShopPurchaseScreen::MakeParam(_offer.row.as<EventSeasonalShopModel>(), std::move(confirmed));
    case GameEventType::DungeonEvent:
      return PopupShopPurchaseScreen::MakeParam(_offer.row.as<EventDungeonShopModel>(), std::move(confirmed));
    default:
      return PopupShopPurchaseScreen::MakeParam(_offer.row.as<EventShortShopModel>(), std::move(confirmed));
  }
}

/// One of the item; a pick box shows what was gained by its kind, anything else in the reward list.
void SlotEventShopToken::buy(int pickId, bool isPick) {
  // Both ids are taken out before the request goes off, and the helper below captures nothing but
  // the flag, so showing the rewards does not depend on what the slot holds by then.
  const int eventId = _offer.eventId;
  const int shopId = _offer.row->shop_id;
  const auto present = [isPick](RefList<ResultItem> gained) {
    // An empty result opens no popup, but the purchase is still announced by the callbacks below.
    if (gained.empty()) return;
    if (isPick) return ResultItemUtil::ShowGetResultItemPopup(gained);
    showRewards(std::move(gained));
  };
  switch (_family) {
    case GameEventType::SeasonalEvent:
      // The rewards are shown first and the purchase announced second. PanelEventShopToken listens
      // for that message and rebuilds its list, which brings the new balance and the remaining
      // count into the slots.
      return EventLogic::seasonalBuy(eventId, shopId, pickId, 1, {this, [present](RefList<ResultItem> gained) {
                                                                    present(std::move(gained));
                                                                    MM::pub(MM::Key::EventSeasonalShopBuy);
                                                                  }});
    case GameEventType::DungeonEvent:
      return EventLogic::dungeonBuy(eventId, shopId, pickId, 1, {this, [present](RefList<ResultItem> gained) {
                                                                   present(std::move(gained));
                                                                   MM::pub(MM::Key::EventDungeonShopBuy);
                                                                 }});
    default:
      // The short event answers with a single item, which may be null, and not with a list. It is
      // wrapped in a list of one so that the same helper can show it.
      return EventLogic::ShortBuy(eventId, shopId, pickId, 1, {this, [present](Ref<ResultItem> gained) {
                                                                 if (gained) present({gained});
                                                                 MM::pub(MM::Key::EventShortShopBuy);
                                                               }});
  }
}

// The trading game's offer.

void SlotShortEventShopTokenTrading::OnCreate() {
  CustomSlotInterface::OnCreate();
  _tradeBtn.onClick(this, &SlotShortEventShopTokenTrading::OnClickTradeBtn);
  _slotReward->OnCreate();
}

void SlotShortEventShopTokenTrading::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // These three are required and together name one offer; only the lock has a fallback.
  _id = param.get<int>("id");
  _floor = param.get<int>("floor");
  _idx = param.get<int>("idx");
  _isLocked = param.get("isLocked", false);
  const auto event = EventDataSet::GetEventByType(GameEventType::ShortEvent);
  _playerEventShort = EventDataSet::playerEventShort();
  // With the event gone there is no trade record either, and the offer then counts as not traded.
  _playerEventShortTrading = event ? EventDataSet::GetPlayerEventShortTrading(event->content_id, _floor) : nullptr;
  _tradingModel = EventDataSet::GetEventShortMiniGameTradingModel(_id, _floor, _idx);
  // With no such offer the slot hides itself and leaves its texts as they were. OnClickTradeBtn
  // tests for the same case.
  if (!_tradingModel) return setActive(false);
  const auto& offer = *_tradingModel;
  _nameText.set(ResultItemUtil::GetName(offer.reward_type, offer.reward_id));
  _slotReward->BuildInfo(offer.reward_type, offer.reward_id, BBNumber(offer.reward_value));
  // The look is a sum of two flags, 1 for special and 2 for traded. A plain offer has look 0, a
  // special one 1, and a special one that was traded 3. The callback in trade relies on these
  // values.
  _statusType.active((isTraded() ? 2 : 0) + (offer.is_special ? 1 : 0));
  _costText.set(ResultItemUtil::getAmountStr(Target::ShortEventToken, event ? event->content_id : 0, offer.cost, true));
  _tradeBtn.SetLackResourceColor(token() < offer.cost);
}

int SlotShortEventShopTokenTrading::token() const { return _playerEventShort ? _playerEventShort->token : 0; }

bool SlotShortEventShopTokenTrading::isTraded() const {
  if (!_playerEventShortTrading) return false;
  const auto& trades = *_playerEventShortTrading;
  // Places count from 1, and anything other than 1 or 2 reads the third flag.
  return _idx == 1 ? trades.reward_1 : _idx == 2 ? trades.reward_2 : trades.reward_3;
}

void SlotShortEventShopTokenTrading::OnClickTradeBtn() {
  if (!_tradingModel) return;
  const auto& offer = *_tradingModel;
  // The player must have reached the offer's floor: someone on floor 2 is refused an offer of
  // floor 3. A player without a progress record is refused too.
  if (!_playerEventShort || _playerEventShort->floor < offer.floor)
    return UIManager::playToast(Locale::get("SERVER_invalid_state"));
  if (token() < offer.cost) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
  // No message here, as the slot's look already shows that the offer is taken.
  if (isTraded()) return;
  // A pick box passes the chosen id straight to trade; other offers are confirmed first and traded
  // with id 1.
  if (ResultItem::isPickItem(offer.reward_type)) {
    return PopupShopPurchaseScreen::ConfirmPick(offer.reward_type, offer.reward_id,
                                                PopupShopPurchaseScreen::MakeParam(_tradingModel, {}),
                                                {this, &SlotShortEventShopTokenTrading::trade});
  }
  UIManager::show(UI::Type::ShopPurchase,
                  PopupShopPurchaseScreen::MakeParam(_tradingModel, {this, [this] { trade(1); }}));
}

void SlotShortEventShopTokenTrading::trade(int pickId) {
  // Looked up again and not kept from the activation, because the event can end while the
  // confirmation is open.
  const auto event = EventDataSet::GetEventByType(GameEventType::ShortEvent);
  if (!event) return UIManager::playToast(Locale::get("SERVER_event_end"));
  EventLogic::ShortTrade(event->content_id, _floor, _idx, pickId, {this, [this](RefList<ResultItem> gained) {
                                                                     if (!gained.empty())
                                                                       showRewards(std::move(gained));
                                                                     // Sets the traded flag and keeps the special one:
                                                                     // look 0 becomes 2, 1 becomes 3, and a look that has
                                                                     // it already does not change. The slot thus shows
                                                                     // the trade without being activated again.
                                                                     _statusType.active(_statusType.currentId() | 2);
                                                                     MM::pub(MM::Key::EventShortMiniGame, true);
                                                                   }});
}

// The time that the shops have left.

void EventShopCountdown::start(GameEventType eventType) {
  const auto event = EventDataSet::GetEventByType(eventType);
  // Less than a second counts as over. The timer is stopped before the dash is written, or a time
  // left from an earlier start could tick on and write over it.
  if (!event || TimeControl::getRemainTime(event->view_end_at) < 1) {
    _timer.tickOff();
    return _text.set("-");
  }
  // The time must be set before show is called, since show reads the end back from the timer. The
  // direct call fills the text at once instead of at the first tick.
  _timer.setTime(event->view_end_at);
  show();
}

void EventShopCountdown::show() const {
  _text.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _timer.end_time()));
}

// The token shop.

void PanelEventShopToken::OnCreate() {
  UIPanel::OnCreate();
  _countdown.create(this);
  // The flag has to be set before the build, which filters the rows by it. The toggle that goes
  // off is ignored, so a switch builds the list once.
  _cashToggle.onChange(this, [this](bool isOn) {
    if (!isOn) return;
    _is_cash = true;
    BuildScroll(false);
  });
  _tokenToggle.onChange(this, [this](bool isOn) {
    if (!isOn) return;
    _is_cash = false;
    BuildScroll(false);
  });
}

void PanelEventShopToken::OnActivate() {
  UIPanel::OnActivate();
  // Drops the subscriptions of the last activation before listen adds them again below, so that
  // opening the tab repeatedly does not multiply the rebuilds.
  stopListening();
  const auto model = eventModelOf(_eventType);
  const bool isShort = _eventType == GameEventType::ShortEvent;
  const auto shortModel = isShort ? model.as<EventShortModel>() : nullptr;
  // The short event sells for cash and for tokens, on two switches while it digs, and for cash alone while it trades.
  _toggleGroup.setActive(shortModel && shortModel->shortMiniGameType == ShortMiniGameType::Mining);
  if (isShort) {
    // The short shop opens on cash each time, whatever was chosen before. If the cash toggle is on
    // already, setting it would bring no change, so the list is built directly.
    _is_cash = true;
    _cashToggle.isOn() ? BuildScroll(false) : _cashToggle.set(true);
  } else {
    BuildScroll(false);
  }
  _countdown.start(_eventType);
  // Seasonal and dungeon lists are refreshed in place when a message comes; the short event's list
  // is built anew.
  const bool isRefresh = !isShort;
  // The flag is captured by value because this function will have returned by the time a message
  // arrives.
  const auto rebuild = [this, isRefresh] { BuildScroll(isRefresh); };
  // Each family listens for its own purchases and its own currency, the two things that the slots'
  // snapshots depend on. Cash concerns the short event alone.
  switch (_eventType) {
    case GameEventType::SeasonalEvent:
      return listen({MM::Key::EventSeasonalShopBuy, MM::Key::ChangeSeasonalToken}, rebuild);
    case GameEventType::DungeonEvent:
      return listen({MM::Key::EventDungeonShopBuy, MM::Key::ChangeDungeonToken}, rebuild);
    default:
      return listen({MM::Key::EventShortShopBuy, MM::Key::ChangeShortToken, MM::Key::ChangeCash}, rebuild);
  }
}

void PanelEventShopToken::OnDeactivate() {
  UIPanel::OnDeactivate();
  _countdown.stop();
}

/// An event without shop rows, or one that has left the list, has an empty shop.
void PanelEventShopToken::BuildScroll(bool isRefresh) {
  const auto model = eventModelOf(_eventType);
  std::vector<Param> items;
  const int id = model ? model->id : 0;
  switch (_eventType) {
    case GameEventType::SeasonalEvent:
      for (const auto& row : EventDataSet::GetSeasonalShopModelList(id))
        items.push_back(SlotEventShopToken::MakeParam(row));
      break;
    case GameEventType::DungeonEvent:
      for (const auto& row : EventDataSet::GetDungeonShopModelList(id))
        items.push_back(SlotEventShopToken::MakeParam(row));
      break;
    default:
      for (const auto& row : EventDataSet::GetShortShopModelList(id)) {
        // Each row is on the side of its currency. A row priced in anything else appears on
        // neither.
        if (row->cost_type == (_is_cash ? Target::Cash : Target::ShortEventToken))
          items.push_back(SlotEventShopToken::MakeParam(row));
      }
      break;
  }
  // An empty list has nothing to refresh and is built instead. The items are moved away only when
  // this line returns, so the builds below still have them.
  if (isRefresh && !_scroll->paramList().empty()) return _scroll->refresh(std::move(items));
  // The slot class chosen here decides how the row is read back, so it must belong to the same
  // family as the rows collected above.
  switch (_eventType) {
    case GameEventType::SeasonalEvent:
      return _scroll->build<SlotSeasonalEventShopToken>(std::move(items));
    case GameEventType::DungeonEvent:
      return _scroll->build<SlotDungeonEventShopToken>(std::move(items));
    default:
      return _scroll->build<SlotShortEventShopToken>(std::move(items));
  }
}

// The packages.

void PanelEventShopPackage::OnCreate() {
  UIPanel::OnCreate();
  _countdown.create(this);
}

void PanelEventShopPackage::OnActivate() {
  UIPanel::OnActivate();
  stopListening();
  // Built once directly, as the message below only reports later changes to the packages.
  Build();
  listen(MM::Key::ShopInAppRefresh, &PanelEventShopPackage::Build);
}

void PanelEventShopPackage::OnDeactivate() {
  UIPanel::OnDeactivate();
  _countdown.stop();
}

/// Entries of the event's list go into groups by `group_id`, each holding the newest step it has unlocked. A group
/// left with nothing to show is dropped.
void PanelEventShopPackage::Build() {
  // Emptied first, so that the count at the end covers this pass alone.
  _eventSlotPool.clear();
  const auto model = eventModelOf(_eventType);
  // The two containers share the same lists: this one keeps the order in which groups first
  // appear, the map finds a group by its id. What is added through the map therefore shows up here
  // as well.
  std::vector<Ref<RefList<ShopInAppModel>>> groups;
  std::map<int, Ref<RefList<ShopInAppModel>>> byGroup;
  for (const auto& entry : InAppDataSet::GetAllInAppModelList()) {
    // Without an event model each entry is skipped, which leads to the empty sign below.
    if (!model || !entry->isAvailable() || !entry->isView() || entry->is_banner < 1 ||
        entry->tabType != ShopInAppModel::ShopInAppTabType::Event || !model->isTargetShopInApp(entry->id))
      continue;
    // An entry without a group index stands alone, as a group of one that the map does not know.
    if (entry->getGroupIdx() < 1) {
      groups.push_back(makeRef<RefList<ShopInAppModel>>(RefList<ShopInAppModel>{entry}));
      continue;
    }
    // The first entry of a group finds a null list here, creates it and adds it to the order once.
    // This happens even if the entry is then held back, which is how a group can stay empty.
    auto& group = byGroup[entry->group_id];
    if (!group) groups.push_back(group = makeRef<RefList<ShopInAppModel>>());
    if (entry->step_up_id >= 1) {
      // A step opens when the package it follows has been bought often enough. If the entry's
      // buy_count is 2, one purchase of the earlier package keeps it back and two let it in; a
      // missing record keeps it back too.
      const auto before = InAppDataSet::GetInappUser(entry->step_up_id);
      if (!before || entry->buy_count < 1 || before->buy_count < entry->buy_count) continue;
      // The opened step replaces what the group held, and the group keeps its place. This needs
      // the steps to come in ascending order, since an earlier one that came later would be added
      // beside it.
      group->clear();
    }
    group->push_back(entry);
  }
  for (const auto& group : groups) {
    if (!group->empty()) _eventSlotPool.show(group);
  }
  _emptyObj.setActive(_eventSlotPool.count() == 0);
  // Started again at each build, so a package refresh also picks up a changed end time, or writes
  // the dash if the event is over.
  _countdown.start(_eventType);
}
