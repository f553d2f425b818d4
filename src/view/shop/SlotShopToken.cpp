/*
 * Draws one token shop offer and picks the way in which it is bought. OnActivate reads the offer
 * and the player's row for it, then sets the reward picture, count and price. A tap checks price,
 * stock and skin ownership in that order, then goes to the pick popup, a single confirmation or
 * the multi-buy popup. The first two end in BuyOne, whose answer shows the reward and announces
 * the change.
 */
#include "view/shop/SlotShopToken.h"

#include "control/ui/UIManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"

namespace {

using Target = ResultItem::Target;

/// The hero's ghost look, which a hero-skin offer of a token shop sells; null when the tables lack it.
Ref<HeroSkinModel> ghostSkinOf(int heroId) {
  // The ghost skin id is one constant for all heroes, so the hero id is what tells the rows apart.
  const auto constants = SoulDungeonDataSet::constModel();
  return constants ? HeroDataSet::getHeroSkin(heroId, constants->ghost_skin_id) : nullptr;
}

}  // namespace

// Cash is read from the player's cash record, every other currency from the resources. The costume
// card asks here too, so both compare prices against the same amounts.
BBNumber SlotShopToken::owned(Target currency) {
  if (currency == Target::Cash) return BBNumber(PlayerDataSet::playerCash()->totalCash());
  return PlayerDataSet::playerResource()->GetResource(currency);
}

void SlotShopToken::OnCreate() {
  CustomSlotInterface::OnCreate();
  _buyBtn.onClick(this, &SlotShopToken::OnClickBuyBtn);
  // Captain equipment has its own button in place of the reward slot. The handler is set once but
  // reads the offer at the tap, so it follows whatever the slot shows by then.
  _slotCaptainEquipmentBtn.onClick(this, [this] {
    UIManager::show(UI::Type::RewardInfo,
                    PopupResultRewardInfoScreen::MakeParam(_shopTokenModel->rewardType, _shopTokenModel->reward_id));
  });
}

void SlotShopToken::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // The offer is dereferenced two lines on, so the parameter must carry one.
  _shopTokenModel = param.get<Ref<ShopTokenModel>>("shop_token_model");
  _firstItem = nullptr;
  _playerShopToken = ShopDataSet::GetPlayerShopToken(_shopTokenModel->shopType, _shopTokenModel->id);
  const auto& row = *_shopTokenModel;
  _refreshTypeSetting.active(row.refreshType);
  _nameText.set(ResultItemUtil::GetName(row.rewardType, row.reward_id));
  const bool isCaptainEquipment = row.rewardType == Target::CaptainEquipment;
  _slotReward->setActive(!isCaptainEquipment);
  _slotCaptainEquipmentBtn.setActive(isCaptainEquipment);
  if (isCaptainEquipment) {
    // Three ways to draw the reward. Captain equipment gets its icon. A hero-skin offer holds a
    // hero id in reward_id, so it is turned into that hero's ghost skin, and the name set above is
    // replaced. The rest, and a hero skin that the tables lack, is drawn from the row as it
    // stands.
    _imageCaptainEquipment.set(CaptainDataSet::GetEquipIcon(row.reward_id));
  } else if (const auto skin = row.rewardType == Target::HeroSkin ? ghostSkinOf(row.reward_id) : nullptr) {
    _slotReward->BuildInfo(Target::HeroSkin, skin->idx, BBNumber(1));
    _nameText.set(ResultItemUtil::GetName(Target::HeroSkin, skin->idx));
  } else {
    _slotReward->BuildInfo(row.rewardType, row.reward_id, BBNumber(row.reward_value));
  }
  const int remain = remainCount();
  // Owned and sold out share one look here, since the flag is only true or false.
  _cantBuyTypeSetting.active(isSkinOwned() || remain < 1);
  const bool showsCount = isSkinOwned() || row.refreshType != ShopTokenModel::RefreshType::Always;
  // With 2 left of a buy_count of 5 this reads "(2/5)".
  _buyCountText.set(showsCount ? fmt::format("({}/{})", remain, row.buy_count) : "");
  _costText.set(ResultItemUtil::getAmountStr(row.costType, 0, row.cost, true));
  _buyBtn.SetLackResourceColor(owned(row.costType) < BBNumber(row.cost));
}

/// An offer that the player has no row of yet is whole.
int SlotShopToken::remainCount() const {
  return _playerShopToken ? _playerShopToken->remain_count : _shopTokenModel->buy_count;
}

// The reward id is a hero id here. Without the hero or the ghost skin's row the answer is false.
bool SlotShopToken::isSkinOwned() const {
  if (_shopTokenModel->rewardType != Target::HeroSkin) return false;
  const auto hero = HeroDataSet::getHero(_shopTokenModel->reward_id);
  const auto skin = ghostSkinOf(_shopTokenModel->reward_id);
  return hero && skin && hero->IsHaveSkin(skin->skin_id);
}

void SlotShopToken::OnClickBuyBtn() {
  const auto& row = *_shopTokenModel;
  if (owned(row.costType) < BBNumber(row.cost)) {
    if (row.costType == Target::Cash) return UIManager::showPurchaseInducement();
    return UIManager::playToast(Locale::get("SERVER_lack_resource"));
  }
  if (remainCount() <= 0) return UIManager::playToast(Locale::get("SERVER_lack_count"));
  if (isSkinOwned()) return UIManager::playToast(Locale::get("SERVER_already_have_skin"));
  // The pick popup hands the chosen id to BuyOne; the other confirmation below passes 0.
  if (ResultItem::isPickItem(row.rewardType)) {
    return PopupShopPurchaseScreen::ConfirmPick(row.rewardType, row.reward_id,
                                                PopupShopPurchaseScreen::MakeParam(_shopTokenModel, {}),
                                                {this, &SlotShopToken::BuyOne});
  }
  const bool isRandomEquipment =
      row.rewardType == Target::RandomEquipment || row.rewardType == Target::RandomEquipmentCondition;
  // Random equipment is bought singly whatever its limit. A limited offer with a buy_count of 1 is
  // too, as there is no amount to choose. With a buy_count of 5, or with no limit, the multi-buy
  // popup opens.
  if (isRandomEquipment || (row.refreshType != ShopTokenModel::RefreshType::Always && row.buy_count == 1)) {
    UIManager::show(UI::Type::ShopPurchase,
                    PopupShopPurchaseScreen::MakeParam(_shopTokenModel, {this, [this] { BuyOne(0); }}));
    return;
  }
  UIManager::show(UI::Type::MultiPayItem, PopupMultiPayItemScreen::MakeTokenParam(row.shopType, row.id));
}

/// The answer may come after the list has given this slot another offer, so it works from the bought one.
void SlotShopToken::BuyOne(int pickId) {
  const auto row = _shopTokenModel;
  ShopLogic::BuyToken(row->shopType, row->id, pickId, 1,
                      [row](const RefList<ResultItem>& items) { AfterBuyOneItem(row, items); });
}

void SlotShopToken::AfterBuyOneItem(const Ref<ShopTokenModel>& row, const RefList<ResultItem>& items) {
  if (items.empty()) return Log::e("[SlotShopToken] AfterBuyOneItem firstItem is null");
  // Only the first item is shown, and the check for further popups waits for this popup's
  // callback.
  ResultItemUtil::ShowGetResultItemPopup(items.front(), [] { InAppLogic::checkViewPopup(); });
  MM::pub(MM::Key::ShopTokenRefresh);
  const auto type = row->rewardType;
  // These three costume rewards also change the captain's costume red dot, which listens to its
  // own message.
  if (type == Target::CaptainHair || type == Target::CaptainColor || type == Target::CaptainFace) {
    MM::pub(MM::Key::ChangeCaptainCostumeRedDot);
  }
}
