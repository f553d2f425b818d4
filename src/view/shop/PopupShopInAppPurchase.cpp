// The confirmations before a catalogue entry is bought: a diamond pack's, and a package's with its contents. Both only
// show; their buy button runs what the opener handed over, and closes.

#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/pass/PassModel.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Shop.h"
#include "game/services/StoreManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/InAppRoad.h"

namespace {

// Compared with an entry's buy_type. On a match the price is the entry's own `price` number with
// the red diamond image shown; otherwise the store's price text is used.
constexpr int ForRedDiamonds = 1;

// The text is asked of the store service for the entry's provider model, so the entry's own
// `price` number plays no part in it.
std::string priceOf(const ShopInAppModel& entry) { return StoreManager::GetPriceText(entry.inappProviderModel()); }

/// One row of a package's contents. `is_bonus`: 0 plain, 1 daily, 2 the reward of one of a pass's levels, `level`,
/// which it names as the pass page does.
class SlotShopInAppItemInfo final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The keys must stay the same as those OnActivate reads. All three are written even for a plain
  // row, whose level is 0, because OnActivate asks for them without a fallback.
  static Param MakeParam(Ref<ShopInAppProductItemModel> item, int bonusType, int level = 0) {
    return {{"shopInAppModelItem", std::move(item)}, {"is_bonus", bonusType}, {"level", level}};
  }

  // Each activation overwrites all three fields, and Build switches the bonus label both on and
  // off, so nothing of an earlier row remains if the slot is used again.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _item = param.get<Ref<ShopInAppProductItemModel>>("shopInAppModelItem");
    _bonusType = param.get<int>("is_bonus");
    _level = param.get<int>("level");
    Build();
  }

 private:
  void Build() {
    _rewardBtn->BuildInfo(_item->rewardType, _item->reward_id, BBNumber(_item->reward_value));
    _infoText.set(ResultItemUtil::getNameAmount(_item->rewardType, _item->reward_id, BBNumber(_item->reward_value)));
    // Type 0 hides the label, so its old text need not be cleared. Type 2 with level 12 shows
    // PASS.RANK filled with 12; type 1 shows a fixed text and ignores the level.
    _bonusText.setActive(_bonusType == 1 || _bonusType == 2);
    if (_bonusType == 2) _bonusText.set(Locale::getValue("PASS.RANK", ZUtil::commaNotation(_level)));
    if (_bonusType == 1) _bonusText.set(Locale::get("INAPP.REWARD_DAILY"));
  }

  ui::Nested<SlotResultRewardBtn> _rewardBtn = child("rewardBtn");
  ui::Text _infoText = child("infoText");
  ui::Text _bonusText = child("bonusText");
  Ref<ShopInAppProductItemModel> _item;
  int _bonusType = 0;
  int _level = 0;
};

// The opener passes the id of an entry, and onActivate looks up the entry and its product anew.
// BuildInApp then fills the whole popup in one go, and after that only the callback is needed.
class PopupShopInAppPurchaseDia final : public UIBase, public PopupShopInAppPurchaseScreen {
 public:
  using UIBase::UIBase;

  // The sprite is the same for any entry, so it is set once here; BuildInApp only decides whether
  // it is seen.
  void onCreate() override {
    UIBase::onCreate();
    _buyBtn.onClick(this, &PopupShopInAppPurchaseDia::OnClickBuyBtn);
    _redDiaImage.set(ResultItemUtil::getResultItemSprite(ResultItem::Target::RCash));
  }

  // An id without an entry gives a null `_entry` and so a null `_product`, and nothing is built. A
  // product of a type other than Cash is left unbuilt too, as the layout and its sentence are for
  // diamonds alone.
  void onActivate(const Param& param) override {
    _entry = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
    _product = _entry ? _entry->shopInAppProductModel() : nullptr;
    _buyCb = param.get("buyCb", Callback<>{});
    if (_product && _product->productType == InAppProductType::Cash) BuildInApp();
  }

 private:
  // Reads `_entry` and `_product` without a check, so it may run only after onActivate has found
  // both.
  void BuildInApp() {
    _iconImage.set(ResourceManager::getSpriteFromAtlas(AtlasName::INAPP, _product->new_banner_key));
    _mileageText.set(ZUtil::commaNotation(_entry->mileage));
    // The terms promise the first purchase's double, which a pack bought before no longer pays.
    _infoText.set(InAppDataSet::IsFirstPurchaseDouble(*_entry)
                      ? Locale::get(fmt::format("INAPP.PURCHASE_DESC_{}", _product->terms_type))
                      : Locale::get("INAPP.PURCHASE_DESC_BOUGHT"));
    // What comes, as name and amount in one text. It is worked out before the branch because both
    // forms of the sentence end with it.
    const auto reward =
        ResultItemUtil::getNameAmount(_product->rewardType, _product->reward_id, BBNumber(_product->reward_value));
    const bool isRed = _entry->buy_type == ForRedDiamonds;
    _redDiaImage.setActive(isRed);
    // Diamonds bought with rubies pay double the first time too, and the terms say so as a pouch's do.
    if (isRed) {
      // This branch writes both texts itself and returns, so the store's price below never
      // replaces them. A price of 500 puts " 500" on the button, and the sentence gets the name
      // under REWARD.NAME_60000 followed by 500.
      _priceText.set(" " + std::to_string(_entry->price));
      return _descText.set(Locale::getValue(
          "INAPP.PURCHASE_DIA_DESC", Locale::get("REWARD.NAME_60000") + " " + std::to_string(_entry->price), reward));
    }
    _priceText.set(priceOf(*_entry));
    _descText.set(Locale::getValue("INAPP.PURCHASE_DIA_DESC", priceOf(*_entry), reward));
  }

  /// The purchase starts while the popup is still open; it closes after.
  void OnClickBuyBtn() {
    _buyCb();
    onBack();
  }

  ui::Image _iconImage = child("iconImage");
  ui::Text _priceText = child("buyBtn/costText");
  ui::Text _descText = child("descText");
  ui::Text _mileageText = child("mileageText");
  ui::Text _infoText = child("infoText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Image _redDiaImage = child("redDiaImage");
  // The opener's purchase, replaced at each activation. The popup doesn't learn how it ends.
  Callback<> _buyCb;
  Ref<ShopInAppModel> _entry;
  Ref<ShopInAppProductModel> _product;
};

// Shows a package, a pass or a claimable offer in one layout. onActivate picks a builder by
// product type; each builder writes the head, gathers its rows in the order they are to be shown,
// and hands them to BuildList.
class PopupShopInAppPurchasePackage final : public UIBase, public PopupShopInAppPurchaseScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _buyBtn.onClick(this, &PopupShopInAppPurchasePackage::OnClickBuyBtn);
    _redDiaImage.set(ResultItemUtil::getResultItemSprite(ResultItem::Target::RCash));
  }

  // Everything past the null check reads `_entry` and `_product` freely, SaleRefusal included, so
  // the check has to stay ahead of it.
  void onActivate(const Param& param) override {
    _entry = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
    _product = _entry ? _entry->shopInAppProductModel() : nullptr;
    _buyCb = param.get("buyCb", Callback<>{});
    if (!_product) return;
    // Only the look, off as the card's is: a tap still answers, so that the player hears why not.
    _buyBtn.EnableSettingActive(InAppLogic::SaleRefusal(*_entry) == nullptr);
    // The first six types list their items as they are, with one row more for RemoveAd. Premium
    // adds daily rows and Pass lists the rewards of its levels. Any other type, Cash among them,
    // builds nothing here.
    switch (_product->productType) {
      case InAppProductType::Package:
      case InAppProductType::RemoveAd:
      case InAppProductType::Chain:
      case InAppProductType::Skin:
      case InAppProductType::Free:
      case InAppProductType::Ad:
        return BuildInApp(false);
      case InAppProductType::Premium:
        return BuildPremium(false);
      case InAppProductType::Pass:
        return BuildPass(false);
      default:
        return;
    }
  }

 private:
  // The part that the three builders share. They differ in the key of the second description,
  // which is why the caller passes it.
  void BuildHead(const std::string& secondDescKey) {
    const bool isRed = _entry->buy_type == ForRedDiamonds;
    _redDiaImage.setActive(isRed);
    const auto type = _product->productType;
    const bool isClaimed = type == InAppProductType::Free || type == InAppProductType::Ad;
    // The order of the tests matters: a Free or Ad product shows its claim text even if its
    // buy_type is 1. After that a red diamond price of 300 gives "  300", and everything else gets
    // the store's text.
    _priceText.set(isClaimed ? InAppRoad::claimText(*_entry)
                   : isRed   ? "  " + std::to_string(_entry->price)
                             : priceOf(*_entry));
    _titleText.set(Locale::get(fmt::format("SHOP_IN_APP_{}", _product->id)));
    _mileageText.set(ZUtil::commaNotation(_entry->mileage));
    // The terms are shown for buy_type 0 alone. Other values write an empty text, so that no
    // earlier sentence stays.
    _descText.set(_entry->buy_type != 0 ? ""
                                        : Locale::get(fmt::format("INAPP.PURCHASE_DESC_{}", _product->terms_type)));
    // The child is optional in the layout, so it is tested before it is written.
    if (_descText2) _descText2.set(Locale::get(secondDescKey));
  }

  // The second description is keyed by the product's own id here, while the premium and pass
  // builders key theirs by terms_type. A new package therefore needs a text of its own.
  void BuildInApp(bool isRefresh) {
    BuildHead(fmt::format("INAPP.PURCHASE_DESC_NEW_{}", _product->id));
    std::vector<Param> rows;
    // This product's main reward stands in its own fields and not in its item list, so a row is
    // made from them and put ahead of the items.
    if (_product->productType == InAppProductType::RemoveAd) {
      rows.push_back(SlotShopInAppItemInfo::MakeParam(
          ShopInAppProductItemModel::makePassModel(_product->id, _product->rewardType, _product->reward_id,
                                                   _product->reward_value),
          0));
    }
    for (const auto& item : _product->itemModelList()) rows.push_back(SlotShopInAppItemInfo::MakeParam(item, 0));
    BuildList(std::move(rows), isRefresh);
  }

  // The product's own items come first and are plain; the premium items follow, marked as daily.
  // With two items and three premium ones the list has five rows, and the last three carry
  // INAPP.REWARD_DAILY.
  void BuildPremium(bool isRefresh) {
    BuildHead(fmt::format("INAPP.PURCHASE_DESC_NEW_{}", _product->terms_type));
    std::vector<Param> rows;
    for (const auto& item : _product->itemModelList()) rows.push_back(SlotShopInAppItemInfo::MakeParam(item, 0));
    for (const auto& item : InAppDataSet::GetInAppPremiumItemModelList(_product->id)) {
      rows.push_back(SlotShopInAppItemInfo::MakeParam(item, 1));
    }
    BuildList(std::move(rows), isRefresh);
  }

  // The product's reward type tells which level table to read, and reward_id which pass in it; the
  // GVG table needs no id. Just the gold reward of each level is listed. If no season is found for
  // the id, the list is built empty.
  void BuildPass(bool isRefresh) {
    BuildHead(fmt::format("INAPP.PURCHASE_DESC_NEW_{}", _product->terms_type));
    std::vector<Param> rows;
    // Adds one level's reward as a row of type 2, so that the slot shows the number passed as
    // `level`.
    const auto add = [&](int level, ResultItem::Target type, int id, int64_t value) {
      rows.push_back(SlotShopInAppItemInfo::MakeParam(
          ShopInAppProductItemModel::makePassModel(_product->id, type, id, value), 2, level));
    };
    if (_product->rewardType == ResultItem::Target::PassContents) {
      // A contents pass's rows are named by the count that reaches them, the raid's by their level.
      const int passId = _product->reward_id;
      for (const auto& level : PassDataSet::GetContentsLevelModelList(passId)) {
        // A row with level 3 and condition_value 30 is labelled 3 in the raid pass and 30 in any
        // other contents pass.
        add(passId == PassContentsModel::PASS_RAID ? level->level : level->condition_value, level->gold_reward_type,
            level->gold_reward_id, level->gold_reward_value);
      }
    } else if (_product->rewardType == ResultItem::Target::PassGVG) {
      for (const auto& level : GVGDataSet::GetPassGVGLevelModelList()) {
        add(level->level, level->gold_reward_type, level->gold_reward_id, level->gold_reward_value);
      }
    } else if (const auto season = PassDataSet::GetPlayerPassSeason(_product->reward_id)) {
      // The season's levels are found by pass_id and content_id together, both taken from the
      // season and not from the product.
      for (const auto& level : PassDataSet::GetSeasonLevelModelList(season->pass_id, season->content_id)) {
        add(level->level, level->goldRewardType, level->gold_reward_id, level->gold_reward_value);
      }
    }
    BuildList(std::move(rows), isRefresh);
  }

  void BuildList(std::vector<Param> rows, bool isRefresh) {
    if (isRefresh) return _scroll->refresh(std::move(rows));
    _scroll->build(_source, std::move(rows));
  }

  // Also runs for an entry whose sale is refused, since only the button's look is dimmed. Telling
  // the player why is left to the callback.
  void OnClickBuyBtn() {
    _buyCb();
    onBack();
  }

  ui::Text _titleText = child("titleText");
  ui::Text _priceText = child("buyBtn/costText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _mileageText = child("mileageText");
  ui::Text _descText = child("descText");
  ui::Text _descText2 = optionalChild("descText2");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Image _redDiaImage = child("redDiaImage");
  // Names the same child as `_scroll`; if that child is renamed in the layout, both lines must
  // follow.
  ScrollSlotSource<SlotShopInAppItemInfo> _source{child("scroll")};
  Callback<> _buyCb;
  Ref<ShopInAppModel> _entry;
  Ref<ShopInAppProductModel> _product;
};

// The first catalogue entry with this product type, for the samples below. They read its id at
// once, so the catalogue must hold an entry of the type.
Ref<ShopInAppModel> sampleEntry(InAppProductType type) {
  return firstWhere(InAppDataSet::GetAllInAppModelList(),
                    [type](const auto& entry) { return entry->productType() == type; });
}

// The initializer registers the popup under its UI type as the program starts. The sample is
// passed as a function, so this expression itself reads no catalogue; its empty callback takes the
// place of a purchase.
const auto dia =
    UIMeta::popup<PopupShopInAppPurchaseDia>(UI::Type::ShopInAppPurchaseDia, "shop/PopupShopInAppPurchaseDia")
        .sample([] { return PopupShopInAppPurchaseDia::MakeParam(sampleEntry(InAppProductType::Cash)->id, {}); })
        .add();
const auto package =
    UIMeta::popup<PopupShopInAppPurchasePackage>(UI::Type::ShopInAppPurchasePackage,
                                                 "shop/PopupShopInAppPurchasePackage")
        .sample([] { return PopupShopInAppPurchasePackage::MakeParam(sampleEntry(InAppProductType::Package)->id, {}); })
        .add();

}  // namespace
