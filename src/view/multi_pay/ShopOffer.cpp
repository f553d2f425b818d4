/*
 * Turns the parameters of the purchase popup into a `ShopOffer`, so that the popup can sell from
 * any of these shops without knowing which. `from` picks a builder by pay type; the builder looks
 * up the item's row and fills the same fields, with closures for what happens later. `maxCount` is
 * worked out once, while `owned` reads the balance afresh on each call. Most builders pass their
 * offer through `withinBalance`, which lowers the limit to what the balance can pay for.
 */
#include "view/multi_pay/ShopOffer.h"

#include "control/ui/UIManager.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/HolidayEventLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"

namespace {

using Target = ResultItem::Target;
using Delivery = ShopOffer::Delivery;
using ResultItemUtil::MakeResultItem;

// Goes just before the count in each purchase call below, so buying several at once never sends a
// pick.
constexpr int NoPick = 0;
// The most random boxes in one purchase when the shop itself sets no limit.
constexpr int MaxRandomBoxes = 10;

void showRewardList(const RefList<ResultItem>& items) {
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(items));
}

// Fits a purchase call that answers with one item to a `Delivery`, which takes a list. A null item
// becomes an empty list, so the popup is still told that the call has ended.
Callback<Ref<ResultItem>> asList(Delivery deliver) {
  return [deliver](const Ref<ResultItem>& item) { deliver(item ? RefList<ResultItem>{item} : RefList<ResultItem>{}); };
}

/// What the purchases so far leave of an item's limit.
int leftOf(const auto& row, const auto& purchases) {
  // No record means nothing bought yet. With a limit of 150 and 20 bought, 130 are left, which the
  // slider's maximum cuts to 100.
  return std::min(row->max_buy_count - (purchases ? purchases->buy_count : 0), ShopOffer::SLIDER_MAX_VALUE);
}

// At a cost of 30 a balance of 100 pays for 3, so a limit of 5 becomes 3 and a limit of 2 stays. A
// cost of 0 skips the division and gives a count of 0. `owned` is called here, so it has to be set
// in the offer passed in.
ShopOffer withinBalance(ShopOffer offer) {
  const BBNumber affordable = offer.cost > 0 ? BBNumber::Floor(offer.owned() / BBNumber(offer.cost)) : BBNumber(0);
  // Compared as big numbers, and converted only when below `maxCount`, so a huge balance is never
  // squeezed into an int.
  if (affordable < BBNumber(offer.maxCount)) offer.maxCount = affordable.toInt();
  return offer;
}

// Items that are always on sale have no count to run out, so only a cap per purchase applies: 10
// for random boxes, 100 for the rest. `RandomResource` is left out of the boxes and gets the
// higher cap.
int tokenLimit(const ShopTokenModel& row) {
  if (row.refreshType == ShopTokenModel::RefreshType::Always) {
    const bool isBox = ResultItem::IsRandomItem(row.rewardType) && row.rewardType != Target::RandomResource;
    return isBox ? MaxRandomBoxes : ShopOffer::SLIDER_MAX_VALUE;
  }
  const auto purchases = ShopDataSet::GetPlayerShopToken(row.shopType, row.id);
  // This record holds what remains, not what was bought, so nothing is subtracted as in `leftOf`.
  // Without a record the whole `buy_count` is open: 250 becomes 100, while 3 remaining stay 3.
  return std::min(purchases ? purchases->remain_count : row.buy_count, ShopOffer::SLIDER_MAX_VALUE);
}

// The closures outlive this call, so they capture `row` and the ids by value. `currencyId` keeps
// its default of 0, because the balance is looked up by cost type alone.
ShopOffer tokenOffer(ShopTokenModel::ShopTokenType shopType, int id) {
  const auto row = ShopDataSet::GetTokenModel(shopType, id);
  return withinBalance({
      .title =
          Locale::get(shopType == ShopTokenModel::ShopTokenType::Mileage ? "INAPP.MILEAGE_SHOP" : "SHOP.TITLE_TOKEN"),
      .reward = row->toResultItem(),
      .currency = row->costType,
      .cost = row->cost,
      .owned = [row] { return PlayerDataSet::playerResource()->GetResource(row->costType); },
      .maxCount = tokenLimit(*row),
      .buy = [=](int count, Delivery done) { ShopLogic::BuyToken(shopType, id, NoPick, count, done); },
      .present =
          [isBox = ResultItem::IsPickOrRandomItem(row->rewardType)](const RefList<ResultItem>& items) {
            // Boxes show their contents just as they came; other goods are merged first, so that
            // buying several of one item need not fill the list with repeats.
            ResultItemUtil::ShowGetResultItemPopup(isBox ? items : ResultItemUtil::MergeResultItemList(items));
          },
      .boughtKey = MM::Key::ShopTokenRefresh,
  });
}

// The points belong to one event, so `eventId` also serves as the currency's id and picks the
// record that the balance is read from. The purchase answers with a single item, hence `asList`.
ShopOffer holidayOffer(int eventId, int shopId) {
  const auto row = HolidayEventDataSet::GetShopModel(eventId, shopId);
  return withinBalance({
      .title = HolidayEventDataSet::GetTitle(eventId),
      .reward = row->toResultItem(),
      .currency = Target::HolidayEventToken,
      .currencyId = eventId,
      .cost = row->cost,
      .owned = [=] { return BBNumber(HolidayEventDataSet::GetPlayer(eventId)->point); },
      .maxCount = leftOf(row, HolidayEventDataSet::GetPlayerShop(eventId, shopId)),
      .buy = [=](int count, Delivery done) { HolidayEventLogic::Buy(eventId, shopId, NoPick, count, asList(done)); },
      .present = showRewardList,
      .boughtKey = MM::Key::HolidayEventShopBuy,
  });
}

/// The one shop whose slider goes beyond the balance.
ShopOffer gvgOffer(int shopId) {
  // `maxCount` is the purchase limit alone here, so the popup's own balance check has to stop a
  // count that costs too much. At a cost of 50, with 120 tokens and 5 left to buy, the slider
  // reaches 5 but the third is already a lack.
  const auto row = GVGDataSet::GetShopModel(shopId);
  return {
      .title = Locale::get("GVG.SHOP_TITLE"),
      .reward = MakeResultItem(row->reward_type, row->reward_id, row->reward_value),
      .currency = Target::GVGEventToken,
      .cost = row->cost,
      .owned = [] { return BBNumber(GVGDataSet::playerGVG()->token); },
      .maxCount = leftOf(row, GVGDataSet::GetPlayerShop(shopId)),
      .buy = [=](int count, Delivery done) { GVGLogic::BuyShop(shopId, NoPick, count, done); },
      .present = showRewardList,
      .boughtKey = MM::Key::GVGShopBuy,
  };
}

// The title's key contains the event's id: event 3 needs a text named EVENT.SEASONAL_TITLE_3. The
// balance comes from the player's seasonal record, which is fetched without an id.
ShopOffer seasonalOffer(int eventId, int shopId) {
  const auto row = EventDataSet::GetSeasonalShopModel(eventId, shopId);
  return withinBalance({
      .title = Locale::get(fmt::format("EVENT.SEASONAL_TITLE_{}", eventId)),
      .reward = MakeResultItem(row->rewardType, row->reward_id, row->rewardAmount),
      .currency = Target::SeasonalEventToken,
      .currencyId = eventId,
      .cost = row->cost,
      .owned = [] { return BBNumber(EventDataSet::playerEventSeasonal()->token); },
      .maxCount = leftOf(row, EventDataSet::GetPlayerEventSeasonalShop(eventId, shopId)),
      .buy = [=](int count, Delivery done) { EventLogic::seasonalBuy(eventId, shopId, NoPick, count, done); },
      .present = showRewardList,
      .boughtKey = MM::Key::EventSeasonalShopBuy,
  });
}

// Rows of this shop can cost either of two tokens, so the currency comes from the row, and `owned`
// has to choose the matching balance.
ShopOffer dungeonOffer(int eventId, int shopId) {
  const auto row = EventDataSet::GetDungeonShopModel(eventId, shopId);
  return withinBalance({
      .title = Locale::get(fmt::format("EVENT.DUNGEON_TITLE_{}", eventId)),
      .reward = MakeResultItem(row->rewardType, row->reward_id, row->rewardAmount),
      .currency = row->costType,
      .currencyId = eventId,
      .cost = row->cost,
      .owned =
          [row] {
            const auto player = EventDataSet::playerEventDungeon();
            // Any cost type other than `DungeonEventTokenA` is paid from `token2`, so a third
            // token would need a case of its own.
            return BBNumber(row->costType == Target::DungeonEventTokenA ? player->token1 : player->token2);
          },
      .maxCount = leftOf(row, EventDataSet::GetPlayerEventDungeonShop(eventId, shopId)),
      .buy = [=](int count, Delivery done) { EventLogic::dungeonBuy(eventId, shopId, NoPick, count, done); },
      .present = showRewardList,
      .boughtKey = MM::Key::EventDungeonShopBuy,
  });
}

// Sells for cash or for the event's token. Cash belongs to no event, so its `currencyId` is 0.
ShopOffer shortOffer(int eventId, int shopId) {
  const auto row = EventDataSet::GetShortShopModel(eventId, shopId);
  // Decides the currency, its id and the balance together, so that the three agree. Any cost type
  // that is not cash is treated as the event's token.
  const bool isCash = row->cost_type == Target::Cash;
  return withinBalance({
      .title = Locale::get(fmt::format("EVENT.SHORT_TITLE_{}", eventId)),
      .reward = MakeResultItem(row->reward_type, row->reward_id, row->reward_amount),
      .currency = isCash ? Target::Cash : Target::ShortEventToken,
      .currencyId = isCash ? 0 : eventId,
      .cost = row->cost,
      .owned =
          [=] {
            return BBNumber(isCash ? PlayerDataSet::playerCash()->totalCash()
                                   : EventDataSet::playerEventShort()->token);
          },
      .maxCount = leftOf(row, EventDataSet::GetPlayerEventShortShop(eventId, shopId)),
      .buy = [=](int count, Delivery done) { EventLogic::ShortBuy(eventId, shopId, NoPick, count, asList(done)); },
      .present = showRewardList,
      .boughtKey = MM::Key::EventShortShopBuy,
  });
}

}  // namespace

// Reads just the keys that belong to the chosen shop, so the parameters need not carry the others.
// A new pay type needs a case here and a builder above.
ShopOffer ShopOffer::from(const Param& param) {
  using PayType = PopupMultiPayItemScreen::PayType;
  const auto id = [&](const char* key) { return param.get<int>(key); };
  switch (param.get("payType", PayType::NONE)) {
    case PayType::Token:
      return tokenOffer(param.get<ShopTokenModel::ShopTokenType>("shopTokenType"), id("shopTokenId"));
    case PayType::HolidayEvent:
      return holidayOffer(id("holidayEventId"), id("shopId"));
    case PayType::GVG:
      return gvgOffer(id("shopId"));
    case PayType::EventSeasonal:
      return seasonalOffer(id("eventSeasonalId"), id("shopId"));
    case PayType::EventDungeon:
      return dungeonOffer(id("eventDungeonId"), id("shopId"));
    case PayType::EventShort:
      return shortOffer(id("eventShortId"), id("shopId"));
    // Parameters without a `payType` end up here too, as it is the default. There is no `default:`
    // label, which lets a compiler warn when a new pay type has no case.
    case PayType::NONE:
      break;
  }
  // Also reached by a value that matches no case, so a caller never gets a half-filled offer.
  throw Error("The parameters name no shop");
}
