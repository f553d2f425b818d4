#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventModel.h"
#include "game/data/event/GameEventType.h"
#include "view/reward/SlotResultReward.h"

struct EventShortMiniGameTradingModel;
struct PlayerEventShort;
struct PlayerEventShortTrading;

/// An item of an event's token shop, as its family sells it.
struct EventShopOffer {
  GameEventType family = GameEventType::SeasonalEvent;
  Ref<EventShopModel> row;
  Ref<ResultItem> reward;
  int eventId = 0;
  ResultItem::Target currency = ResultItem::Target::None;
  int currencyId = 0;
  /// Of the currency that pays.
  int64_t owned = 0;
  /// False for a short-event price in neither cash nor its token, which the client does not test.
  bool isPriced = true;
  int bought = 0;
  /// Bought one at a time after the purchase confirmation, rather than with the multi-buy popup.
  bool isConfirmed = false;

  /// From a slot's "shopModel".
  static EventShopOffer of(GameEventType family, const Param& param);
};

/// An item of an event's token shop: its reward, price, purchases left and state. Looks: 0 on sale, 1 sold out, 2
/// locked by its objective. Layout: event/SlotEventShopToken.
class SlotEventShopToken : public CustomSlotInterface {
 public:
  SlotEventShopToken(ui::Node root, GameEventType family) : CustomSlotInterface(std::move(root)), _family(family) {}

  template <class Row>
  static Param MakeParam(Ref<Row> shopModel) {
    return {{"shopModel", std::move(shopModel)}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

  /// The reward is a one-time look that the player owns already.
  bool skinSoldOut = false;

 private:
  bool isLocked() const;
  void OnClickBuyBtn();
  Param purchaseParam(Callback<> confirmed) const;
  void buy(int pickId, bool isPick);

  const GameEventType _family;
  ui::Text _nameText = child("nameText");
  ui::Text _buyCountText = child("buyCountText");
  ui::Text _costText = child("buyBtn/costText");
  ui::Text _objectiveText = child("objectiveText");
  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  UIButtonUtil _buyBtnText = child("buyBtn");
  UITypeSetting _stockType = root();
  EventShopOffer _offer;
};

class SlotSeasonalEventShopToken final : public SlotEventShopToken {
 public:
  explicit SlotSeasonalEventShopToken(ui::Node root)
      : SlotEventShopToken(std::move(root), GameEventType::SeasonalEvent) {}
};

class SlotDungeonEventShopToken final : public SlotEventShopToken {
 public:
  explicit SlotDungeonEventShopToken(ui::Node root)
      : SlotEventShopToken(std::move(root), GameEventType::DungeonEvent) {}
};

class SlotShortEventShopToken final : public SlotEventShopToken {
 public:
  explicit SlotShortEventShopToken(ui::Node root) : SlotEventShopToken(std::move(root), GameEventType::ShortEvent) {}
};

/// One of the three offers of a floor of the short event's trading game, taken once each. Looks: 1 for a special
/// offer, plus 2 once traded. Layout: event/SlotShortEventShopTokenTrading.
class SlotShortEventShopTokenTrading final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  /// `id` is the trading table's, the short event's `mini_game_content_id`; `idx` is 1 to 3.
  static Param MakeParam(int id, int floor, int idx, bool isLocked) {
    return {{"id", id}, {"floor", floor}, {"idx", idx}, {"isLocked", isLocked}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  int token() const;
  bool isTraded() const;
  void OnClickTradeBtn();
  void trade(int pickId);

  ui::Text _nameText = child("nameText");
  ui::Text _costText = child("tradeBtn/costText");
  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  UIButtonUtil _tradeBtn = child("tradeBtn");
  UITypeSetting _statusType = root();
  Ref<PlayerEventShort> _playerEventShort;
  Ref<EventShortMiniGameTradingModel> _tradingModel;
  Ref<PlayerEventShortTrading> _playerEventShortTrading;
  int _id = 0;
  int _floor = 0;
  int _idx = 1;
  bool _isLocked = false;
};
