/*
 * Draws one in-app product as a compact pooled card, and a titled group of such cards. Activation
 * looks up the catalogue entry and its product by id, blanks the card, then takes the free or the
 * paid path by product type and finishes with the period mark and the sold-out veil. A tap checks
 * the limit again and leads to a direct claim, an ad followed by a claim, or the purchase popup.
 * The group borrows its cards from a pool and gives them back before it draws itself anew.
 */
#include "view/shop/SlotShopInApp.h"

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/services/AdsManager.h"
#include "game/services/StoreManager.h"
#include "util/Locale.h"
#include "util/Setting.h"

namespace {

// The `buy_type` whose price is the entry's own `price` number; for other values the price text
// comes from the store.
constexpr int ForRedDiamonds = 1;

/// The products whose pictures are drawn at `_sizeImageRed`.
constexpr int RedDiamondProducts[] = {50001, 50002, 50003};

/// The period looks of the layout.
enum class Period { Always, Daily, Weekly, Monthly, Limited, FirstPurchase };

}  // namespace

void SlotShopInApp::OnCreate() {
  CustomSlotInterface::OnCreate();
  _redDiaIcon.set(ResultItemUtil::getResultItemSprite(ResultItem::Target::RCash));
  _buyBtn.onClick(this, &SlotShopInApp::OnClickBuyBtn);
}

/// A pooled slot is drawn anew from nothing each time, so that nothing of the entry it showed before is left.
void SlotShopInApp::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _shopInAppModel = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
  // Either lookup may give null. The product is then null too, and the card stays blank with its
  // tap doing nothing.
  _shopInAppProductModel = _shopInAppModel ? InAppDataSet::GetInAppProductModel(_shopInAppModel->product_id) : nullptr;
  for (const auto& text : {_nameText, _costText, _countText, _adText, _redDiaPriceText}) text.set("");
  for (const auto& mark : {_saleObj, _adObj, _dimObj, _redDiaObj}) mark.setActive(false);
  // `buildFree` sets no size, so a card that last showed a larger picture has to be put back to
  // the base size here.
  _iconImage.setSize(_sizeImageBase);
  if (!_shopInAppProductModel) return;
  const auto type = _shopInAppProductModel->productType;
  type == InAppProductType::Free || type == InAppProductType::Ad ? buildFree() : buildInApp();
  buildTypeSetting();
  // Sold out, the card is veiled and its button drawn off: a tap only says that none is left.
  const bool isSoldOut = _shopInAppModel->buy_count > 0 && boughtCount() >= _shopInAppModel->buy_count;
  _dimObj.setActive(isSoldOut);
  _buyBtn.EnableSettingActive(!isSoldOut);
}

// Reads `_shopInAppModel` without a check, so call it only once the entry is known to exist.
int SlotShopInApp::boughtCount() const { return InAppDataSet::GetBuyCount(_shopInAppModel->id); }

/// The new shop draws every product from its own picture. Before it, a diamond pack shows its pile of diamonds, and
/// any other product what it grants: itself, or a package the first of its contents.
void SlotShopInApp::buildIcon(bool isPaid) {
  const auto& product = *_shopInAppProductModel;
  if (Setting::GetInteger("is_inapp_new") >= 1) {
    return _iconImage.set(ResourceManager::getSpriteFromAtlas(AtlasName::INAPP, product.new_banner_key));
  }
  if (isPaid && product.productType == InAppProductType::Cash) {
    return _iconImage.set(
        ResourceManager::getSpriteFromAtlas(AtlasName::BASE_POINT, fmt::format("image_inapp_dia_{}", product.id)));
  }
  const auto items = product.itemModelList();
  // A reward type of `None` marks a product that grants its contents rather than one thing.
  // Without contents it falls through to the last line like a single reward.
  if (product.rewardType == ResultItem::Target::None && !items.empty()) {
    return _iconImage.set(ResultItemUtil::getResultItemSprite(items.front()->rewardType, items.front()->reward_id));
  }
  _iconImage.set(ResultItemUtil::getResultItemSprite(product.rewardType, product.reward_id));
}

void SlotShopInApp::buildInApp() {
  const auto& entry = *_shopInAppModel;
  _nameText.set(Locale::get(fmt::format("SHOP_IN_APP_{}", entry.product_id)));
  const bool isRed = entry.buy_type == ForRedDiamonds;
  _redDiaObj.setActive(isRed);
  // The price goes into one of two texts; the other stays empty from `OnActivate`.
  if (isRed) {
    _redDiaPriceText.set(std::to_string(entry.price));
  } else {
    _costText.set(StoreManager::GetPriceText(entry.inappProviderModel()));
  }
  _iconImage.setSize(contains(RedDiamondProducts, entry.product_id) ? _sizeImageRed : _sizeImageBase);
  buildIcon(true);
  if (entry.buy_count >= 1) {
    // Shows what is left out of the limit: 2 bought of 5 gives 3 and 5. An entry without a limit
    // keeps the text empty.
    _countText.set(Locale::getValue("INAPP.PURCHASE_COUNT", entry.buy_count - boughtCount(), entry.buy_count));
  }
  _saleObj.setActive(entry.is_sale > 0);
}

void SlotShopInApp::buildFree() {
  const auto& entry = *_shopInAppModel;
  _nameText.set(Locale::get(fmt::format("SHOP_IN_APP_{}", entry.product_id)));
  buildIcon(false);
  const int bought = boughtCount();
  if (_shopInAppProductModel->productType == InAppProductType::Ad) {
    _adObj.setActive(true);
    if (entry.buy_count >= 1)
      _adText.set(Locale::getValue("INAPP.AD_REMAIN_COUNT", entry.buy_count - bought, entry.buy_count));
    return;
  }
  // The first claim needs no ad, so the card offers it plainly. A limit of 1 leaves no later claim
  // for an ad, so the same text stays on after it is used.
  if (bought == 0 || entry.buy_count == 1) return _costText.set(Locale::get("INAPP.FREE_COST_TEXT", "수령하기"));
  _adObj.setActive(true);
  if (entry.buy_count >= 1) {
    // The claim made without an ad is left out of the total. With a limit of 4 and 1 claimed, 3 of
    // 3 ads remain; with 2 claimed, 2 of 3.
    _adText.set(Locale::getValue("INAPP.AD_REMAIN_COUNT", entry.buy_count - bought, entry.buy_count - 1));
  }
}

void SlotShopInApp::buildTypeSetting() {
  using Refresh = ShopInAppModel::InappRefreshType;
  // Comes before the refresh type, so a first-purchase bonus hides the daily, weekly or other
  // period mark.
  if (InAppDataSet::IsFirstPurchaseDouble(*_shopInAppModel)) {
    return _periodSetting.active(static_cast<int>(Period::FirstPurchase));
  }
  switch (_shopInAppModel->refreshType) {
    case Refresh::Always:
      return _periodSetting.active(static_cast<int>(Period::Always));
    case Refresh::Daily:
    case Refresh::LimitedDaily:
      return _periodSetting.active(static_cast<int>(Period::Daily));
    case Refresh::Weekly:
    case Refresh::LimitedWeekly:
      return _periodSetting.active(static_cast<int>(Period::Weekly));
    case Refresh::Monthly:
    case Refresh::LimitedMonthly:
      return _periodSetting.active(static_cast<int>(Period::Monthly));
    case Refresh::Limited:
      return _periodSetting.active(static_cast<int>(Period::Limited));
  }
}

void SlotShopInApp::OnClickBuyBtn() {
  if (!_shopInAppModel || !_shopInAppProductModel) return;
  const auto entry = _shopInAppModel;
  const auto user = InAppDataSet::GetInappUser(entry->id);
  // Checked at the tap as well as when drawing, since the count may have changed since then. No
  // purchase record counts as nothing bought.
  if (user && entry->buy_count > 0 && user->buy_count >= entry->buy_count) {
    return UIManager::playToast(Locale::get("SERVER_lack_count"));
  }
  const auto type = _shopInAppProductModel->productType;
  // Must agree with `buildFree`: the first claim of a free product goes straight through, later
  // ones fall to the ad below.
  if (type == InAppProductType::Free && boughtCount() == 0) return InAppLogic::BuyFreeInapp(entry->id, {}, false);
  if (type != InAppProductType::Free && type != InAppProductType::Ad) {
    return InAppLogic::ShowPopupShopInAppPurchase(entry);
  }
  // Captures the id by value and not the slot, which may show another entry by the time the ad
  // ends. The last argument is true for a claim after an ad and false for the direct one.
  AdsManager::Show(AdsManager::AdType::ShopInApp, [id = entry->id] { InAppLogic::BuyFreeInapp(id, {}, true); });
}

// The group.

void SlotNewInAppItemGroup::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _entries = param.get<RefList<ShopInAppModel>>("shopInAppModelList");
  Build();
}

// Draws the same entries again, so that counts and sold-out marks follow the purchases made since.
void SlotNewInAppItemGroup::Refresh() { Build(); }

void SlotNewInAppItemGroup::Build() {
  // Cards go back before new ones are taken, so a redraw can use them again. `_shown` must be
  // cleared with them, or the next build would return the same cards twice.
  for (const auto* slot : _shown) _pool.returnObj(*slot);
  _shown.clear();
  // An empty group has no entry to read the id from and takes the title of group 0.
  const int group = _entries.empty() ? 0 : _entries.front()->group_id;
  _titleText.set(Locale::get(fmt::format("INAPP.GROUP_TITLE_{}", group)));
  for (const auto& entry : _entries) {
    SlotShopInApp& slot = _pool.getObj();
    slot.OnActivate(SlotShopInApp::MakeParam(entry->id));
    _shown.push_back(&slot);
  }
}
