#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "view/reward/SlotResultReward.h"

namespace {

/// The confirmation before an offer is bought with a game currency: what comes, what it costs, and one sentence that
/// says both. It checks and sends nothing; its buy button runs the opener's callback, then closes.
class PopupShopPurchase final : public UIBase, public PopupShopPurchaseScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _buyBtn.onClick(this, &PopupShopPurchase::OnClickBuyBtn);
  }

  void onActivate(const Param& param) override {
    if (param.has("shopSkinModel")) return BuildSkin(param);
    BuildToken(param);
  }

 private:
  struct Form {
    ResultItem::Target rewardType;
    int rewardId;
    int64_t amount;
    ResultItem::Target costType;
    int costNameId;
    int64_t cost;
  };

  void Build(const Form& form) {
    _titleText.set(Locale::getValue("STORE.ITEM_PURCHASE"));
    const auto name = ResultItemUtil::GetName(form.rewardType, form.rewardId);
    _nameText.set(name);
    _slotReward->BuildInfo(form.rewardType, form.rewardId, BBNumber(form.amount));
    _priceText.set(ResultItemUtil::getAmountStr(form.costType, 0, form.cost, true));
    _descText.set(Locale::getValue("STORE.PURCHASE_DESC", ResultItemUtil::GetName(form.costType, form.costNameId),
                                   ResultItemUtil::getAmountStr(form.costType, form.cost), name));
  }

  void BuildToken(const Param& param) {
    const auto row = param.get("shopTokenModel", Ref<ShopTokenModel>{});
    if (!row) return;
    _buyCb = param.get("buyCb", Callback<>{});
    int rewardId = row->reward_id;
    // A skin offered in a token shop names its hero; the skin is that hero's ghost look.
    if (row->rewardType == ResultItem::Target::HeroSkin) {
      const auto constants = SoulDungeonDataSet::constModel();
      const auto skin = HeroDataSet::getHeroSkin(row->reward_id, constants ? constants->ghost_skin_id : 0);
      if (skin) rewardId = skin->idx;
    }
    Build({row->rewardType, rewardId, row->reward_value, row->costType, row->reward_id, row->cost});
  }

  void BuildSkin(const Param& param) {
    const auto row = param.get("shopSkinModel", Ref<ShopSkinModel>{});
    const auto item = row ? row->getSkinItemModel() : nullptr;
    if (!item) return;
    _buyCb = param.get("buyCb", Callback<>{});
    Build({item->rewardType, item->reward_id, item->reward_value, row->costType, item->reward_id, row->cost});
  }

  /// The callback runs first, so that its request is under way when the popup closes.
  void OnClickBuyBtn() {
    const auto buy = _buyCb;
    buy();
    onBack();
  }

  ui::Text _titleText = child("titleText");
  ui::Text _nameText = child("nameText");
  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  ui::Text _priceText = child("buyBtn/costText");
  ui::Text _descText = child("descText");
  UIButtonUtil _buyBtn = child("buyBtn");
  Callback<> _buyCb;
};

Param sample() {
  const auto row = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::Arena).at(0);
  return PopupShopPurchase::MakeParam(row, {});
}

const auto registered =
    UIMeta::popup<PopupShopPurchase>(UI::Type::ShopPurchase, "shop/PopupShopPurchase").sample(sample).add();

}  // namespace
