/*
 * Fills one card of the costume shop and takes its offer through to the purchase. OnActivate
 * stores the offer, its look and the player's row for it, and the three Build methods draw from
 * those. A tap repeats the checks on price, stock and ownership, and opens the purchase popup only
 * when all pass. The popup's callback sends the purchase, and a filled answer is announced by
 * messages.
 */
#include "view/shop/SlotShopSkin.h"

#include "control/ui/UIManager.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "view/shop/SlotShopToken.h"

using Target = ResultItem::Target;

// A captain look is asked for by its reward id directly. A hero look's reward id names a row of
// the skin table, which gives the hero and the skin id to ask that hero for. A missing row or hero
// counts as not owned.
bool SlotShopSkin::ownsLook(const ShopSkinItemModel& item) {
  if (item.rewardType == Target::CaptainSkin) return PlayerDataSet::playerCaptain()->isHaveSkin(item.reward_id);
  if (item.rewardType != Target::HeroSkin) return false;
  const auto skin = HeroDataSet::GetHeroSkin(item.reward_id);
  const auto hero = skin ? HeroDataSet::getHero(skin->hero_id) : nullptr;
  return hero && hero->IsHaveSkin(skin->skin_id);
}

std::string SlotShopSkin::extrasOf(const ShopSkinModel& offer) {
  const auto look = offer.getSkinItemModel();
  std::string extras;
  for (const auto& item : offer.itemModelList()) {
    if (item == look) continue;
    if (!extras.empty()) extras += ", ";
    extras += ResultItemUtil::getNameAmount(item->rewardType, item->reward_id, BBNumber(item->reward_value));
  }
  return extras.empty() ? "" : Locale::getValue("STORE.SKIN_EXTRAS", extras);
}

void SlotShopSkin::OnCreate() {
  CustomSlotInterface::OnCreate();
  _buyBtn.onClick(this, &SlotShopSkin::OnClickBuyBtn);
}

void SlotShopSkin::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _shopSkinModel = param.get("shop_skin_model", Ref<ShopSkinModel>{});
  _shopSkinItemModel = _shopSkinModel ? _shopSkinModel->getSkinItemModel() : nullptr;
  // The Build methods dereference both models, so nothing is drawn when either is missing.
  if (!_shopSkinModel || !_shopSkinItemModel) return;
  _playerShopSkin = ShopDataSet::GetPlayerShopSkin(_shopSkinModel->id);
  BuildSlot();
  BuildCanBuy();
  BuildCost();
}

// An offer that the player has no row of counts as one left.
int SlotShopSkin::stock() const { return _playerShopSkin ? _playerShopSkin->remain_count : 1; }

void SlotShopSkin::BuildSlot() {
  const auto& item = *_shopSkinItemModel;
  _nameText.set(ResultItemUtil::GetName(item.rewardType, item.reward_id));
  _extrasText.set(extrasOf(*_shopSkinModel));
  _rewardBtn->BuildInfo(item.rewardType, item.reward_id, BBNumber(item.reward_value));
}

/// A look owned is owned, whether this offer or another sold it: none is left to buy then, whatever the stock.
void SlotShopSkin::BuildCanBuy() {
  const bool isOwned = ownsLook(*_shopSkinItemModel);
  _cantBuyType.active(isOwned ? 2 : stock() < 1 ? 1 : 0);
  const bool isAlways = _shopSkinModel->refreshType == ShopSkinModel::SkinRefreshType::Always;
  // With a buy_count of 1, a fresh offer reads "(1/1)" and an owned look "(0/1)". Offers that are
  // always on sale show no count.
  _buyCountText.set(isAlways ? "" : fmt::format("({}/{})", isOwned ? 0 : stock(), _shopSkinModel->buy_count));
}

void SlotShopSkin::BuildCost() {
  _costText.set(ResultItemUtil::getAmountStr(_shopSkinModel->costType, 0, _shopSkinModel->cost, true));
  _buyBtn.SetLackResourceColor(SlotShopToken::owned(_shopSkinModel->costType) < BBNumber(_shopSkinModel->cost));
}

// The first check that fails decides the answer. Too little cash leads to the purchase inducement,
// any other shortage to a toast.
void SlotShopSkin::OnClickBuyBtn() {
  const auto& offer = *_shopSkinModel;
  if (SlotShopToken::owned(offer.costType) < BBNumber(offer.cost)) {
    if (offer.costType == Target::Cash) return UIManager::showPurchaseInducement();
    return UIManager::playToast(Locale::get("SERVER_lack_resource"));
  }
  if (_playerShopSkin && _playerShopSkin->remain_count < 1)
    return UIManager::playToast(Locale::get("SERVER_lack_count"));
  if (ownsLook(*_shopSkinItemModel)) return UIManager::playToast(Locale::get("SERVER_already_have_skin"));
  UIManager::show(UI::Type::ShopPurchase,
                  PopupShopPurchaseScreen::MakeParam(_shopSkinModel, {this, [this] { OnClickPopupShopPurchase(); }}));
}

void SlotShopSkin::OnClickPopupShopPurchase() {
  ShopLogic::BuySkinShop(_shopSkinModel->id, &SlotShopSkin::AfterBuyOneItem);
}

/// Static: the list may have given this slot another offer by the time the answer comes.
void SlotShopSkin::AfterBuyOneItem(RefList<ResultItem> rewards) {
  if (rewards.empty()) return Log::e("[SlotShopSkinVer3] AfterBuyOneItem firstItem is null");
  // Reached only with rewards in hand: an empty answer is logged and refreshes nothing.
  MM::pub(MM::Key::ShopSkinRefresh);
  MM::pub(MM::Key::ShopInAppRefresh);
}
