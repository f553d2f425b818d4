/*
 * Confirms an offer paid for with a game currency, whichever shop it comes from. On activation the
 * row found in the parameters is reduced to one Form, a choice made from a box is laid over it,
 * and Build writes every text and the reward slot from that Form. A new kind of offer therefore
 * needs a maker and a key in formOf, but no new layout code. Offers whose reward is chosen first
 * come through ConfirmPick, which opens the picker and then this popup with the pick added.
 */
#include <optional>

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/SlotShopSkin.h"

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

  // Without a known row nothing is written. The Form is a local copy that `choose` changes in
  // place, so it has to run before Build. A pickId of 0, also the fallback, means that nothing was
  // picked.
  void onActivate(const Param& param) override {
    _buyCb = param.get("buyCb", Callback<>{});
    auto form = formOf(param);
    if (!form) return;
    choose(*form, param.get("pickId", 0));
    Build(*form);
  }

 private:
  // The makers fill this with designated initializers, which must name the members in the order
  // declared here. A member that a maker leaves out takes the default given here.
  struct Form {
    ResultItem::Target rewardType;
    int rewardId;
    BBNumber amount;
    ResultItem::Target costType;
    // Kept apart from costIconId because the two can differ: a short event's offer priced in Cash
    // has the event's id here and 0 there.
    int costNameId;
    int64_t cost;
    int costIconId = 0;                                        // the event whose token the price is in
    ResultItem::Target amountType = ResultItem::Target::None;  // how {1} is written, when not as the cost's
    // Kept by the makers that set no title, those for token and skin offers. It is looked up anew
    // for each such Form.
    std::string title = Locale::getValue("STORE.ITEM_PURCHASE");
    std::string extras;  // what comes beside the reward
  };

  void Build(const Form& form) {
    _titleText.set(form.title);
    const auto name = ResultItemUtil::GetName(form.rewardType, form.rewardId);
    _nameText.set(name);
    _extrasText.set(form.extras);
    _slotReward->BuildInfo(form.rewardType, form.rewardId, form.amount);
    _priceText.set(ResultItemUtil::getAmountStr(form.costType, form.costIconId, form.cost, true));
    // None means that the number is written in the manner of the cost's own type. A dungeon offer
    // sets SeasonalEventToken, so its number in the sentence follows that type while the
    // currency's name still follows costType.
    const auto amountType = form.amountType == ResultItem::Target::None ? form.costType : form.amountType;
    // The sentence names how many come, where more than one does.
    const auto bought =
        form.amount > BBNumber(1) ? ResultItemUtil::getNameAmount(form.rewardType, form.rewardId, form.amount) : name;
    // The sentence takes the currency's name, then how much of it, then what comes. An amount of 1
    // gives the bare name for the last, an amount of 5 the name with its number.
    _descText.set(Locale::getValue("STORE.PURCHASE_DESC", ResultItemUtil::GetName(form.costType, form.costNameId),
                                   ResultItemUtil::getAmountStr(amountType, form.cost), bought));
  }

  /// The form of the offer that the parameters name, if its row is there.
  static std::optional<Form> formOf(const Param& param) {
    std::optional<Form> form;
    // Row is deduced from the maker's parameter, so key and maker must belong together. A null row
    // counts as absent, and once a form is made the later keys are passed over: with both a
    // seasonal and a token row, the seasonal one is shown.
    const auto of = [&]<class Row>(const char* key, Form (*make)(const Row&)) {
      if (const auto row = param.get(key, Ref<Row>{}); row && !form) form = make(*row);
    };
    // Tested first and apart from the rest because SkinForm also needs the skin's item. A skin row
    // without one gives no form at all, whatever other keys are there.
    if (const auto skin = param.get("shopSkinModel", Ref<ShopSkinModel>{}))
      return skin->getSkinItemModel() ? std::optional(SkinForm(*skin)) : std::nullopt;
    of("eventSeasonalShopModel", &SeasonalForm);
    of("eventDungeonShopModel", &DungeonForm);
    of("eventShortShopModel", &ShortForm);
    of("eventShortMiniGameTradingModel", &TradingForm);
    of("holidayEventShopModel", &HolidayForm);
    of("gvgShopModel", &GVGForm);
    of("shopTokenModel", &TokenForm);
    return form;
  }

  /// A knight chosen from a letter is what comes, and one who is had already comes as souls. Any other choice is
  /// named by its box, whose list the player has just chosen from.
  static void choose(Form& form, int pickId) {
    const bool isHeroPick =
        form.rewardType == ResultItem::Target::PickHero || form.rewardType == ResultItem::Target::PickHeroCondition;
    if (!isHeroPick || pickId == 0) return;
    // Only the reward side changes; the price stays the row's. Pick 12 gives Hero, id 12 and
    // amount 1, so that Build names the knight without a number.
    form.rewardType = ResultItem::Target::Hero;
    form.rewardId = pickId;
    form.amount = BBNumber(1);
    const auto rules = HeroDataSet::GetConstModel();
    if (HeroDataSet::IsActiveHero(pickId) && rules)
      form.extras = Locale::getValue("STORE.OWNED_HERO_SOULS", rules->duplicate_souls);
  }

  // One event id serves three ends: the token's name, its icon and the title's key.
  static Form SeasonalForm(const EventSeasonalShopModel& row) {
    const int id = row.seasonal_event_id;
    return {.rewardType = row.rewardType,
            .rewardId = row.reward_id,
            .amount = row.rewardAmount,
            .costType = ResultItem::Target::SeasonalEventToken,
            .costNameId = id,
            .cost = row.cost,
            .costIconId = id,
            .title = Locale::get(fmt::format("EVENT.SEASONAL_TITLE_{}", id))};
  }

  // The currency is the row's own here and not a fixed token, while the event's id still goes
  // along for name, icon and title.
  static Form DungeonForm(const EventDungeonShopModel& row) {
    const int id = row.dungeon_event_id;
    return {.rewardType = row.rewardType,
            .rewardId = row.reward_id,
            .amount = row.rewardAmount,
            .costType = row.costType,
            .costNameId = id,
            .cost = row.cost,
            .costIconId = id,
            .amountType = ResultItem::Target::SeasonalEventToken,
            .title = Locale::get(fmt::format("EVENT.DUNGEON_TITLE_{}", id))};
  }

  // A cost type other than Cash is shown as the event's token, though amountType keeps the row's
  // own type for the number. For event 7, a Cash price has icon id 0 and a token price icon id 7;
  // the title key is EVENT.SHORT_TITLE_7 in both cases.
  static Form ShortForm(const EventShortShopModel& row) {
    const int id = row.short_event_id;
    const bool isCash = row.cost_type == ResultItem::Target::Cash;
    return {.rewardType = row.reward_type,
            .rewardId = row.reward_id,
            .amount = BBNumber(row.reward_amount),
            .costType = isCash ? ResultItem::Target::Cash : ResultItem::Target::ShortEventToken,
            .costNameId = id,
            .cost = row.cost,
            .costIconId = isCash ? 0 : id,
            .amountType = row.cost_type,
            .title = Locale::get(fmt::format("EVENT.SHORT_TITLE_{}", id))};
  }

  // The event is taken from the short event now running and not from the row. With none running,
  // the id is 0 for name, icon and title alike.
  static Form TradingForm(const EventShortMiniGameTradingModel& row) {
    const auto live = EventDataSet::getNowShortModel();
    const int id = live ? live->id : 0;
    return {.rewardType = row.reward_type,
            .rewardId = row.reward_id,
            .amount = BBNumber(row.reward_value),
            .costType = ResultItem::Target::ShortEventToken,
            .costNameId = id,
            .cost = row.cost,
            .costIconId = id,
            .title = Locale::get(fmt::format("EVENT.SHORT_TITLE_{}", id))};
  }

  // The title is the same for all holiday events; the id only picks the token's name and icon.
  static Form HolidayForm(const HolidayEventShopModel& row) {
    const int id = row.holiday_event_id;
    return {.rewardType = row.rewardType,
            .rewardId = row.reward_id,
            .amount = BBNumber(row.reward_value),
            .costType = ResultItem::Target::HolidayEventToken,
            .costNameId = id,
            .cost = row.cost,
            .costIconId = id,
            .title = Locale::get("COMMON.EVENT")};
  }

  // This token belongs to no numbered event, so the name id is 0 and the icon id keeps its default
  // of 0.
  static Form GVGForm(const GVGShopModel& row) {
    return {.rewardType = row.reward_type,
            .rewardId = row.reward_id,
            .amount = BBNumber(row.reward_value),
            .costType = ResultItem::Target::GVGEventToken,
            .costNameId = 0,
            .cost = row.cost,
            .title = Locale::get("GVG.SHOP_TITLE")};
  }

  static Form TokenForm(const ShopTokenModel& row) {
    int rewardId = row.reward_id;
    // A skin offered in a token shop names its hero; the skin is that hero's ghost look.
    if (row.rewardType == ResultItem::Target::HeroSkin) {
      const auto constants = SoulDungeonDataSet::constModel();
      const auto skin = HeroDataSet::getHeroSkin(row.reward_id, constants ? constants->ghost_skin_id : 0);
      // The slot needs the skin's idx, not the hero's id. If the row names hero 12 and the skin
      // found has idx 340, the reward becomes 340; if none is found, the row's id stays.
      if (skin) rewardId = skin->idx;
    }
    return {.rewardType = row.rewardType,
            .rewardId = rewardId,
            .amount = BBNumber(row.reward_value),
            .costType = row.costType,
            .costNameId = row.reward_id,
            .cost = row.cost};
  }

  // The reward comes from the skin's item and the price from the row. The item is read without a
  // check here, since formOf calls this only when there is one.
  static Form SkinForm(const ShopSkinModel& row) {
    const auto item = row.getSkinItemModel();
    return {.rewardType = item->rewardType,
            .rewardId = item->reward_id,
            .amount = BBNumber(item->reward_value),
            .costType = row.costType,
            .costNameId = item->reward_id,
            .cost = row.cost,
            .extras = SlotShopSkin::extrasOf(row)};
  }

  /// The callback runs first, so that its request is under way when the popup closes.
  void OnClickBuyBtn() {
    // The local copy keeps the callable alive while it runs, even if running it leads to `_buyCb`
    // being replaced.
    const auto buy = _buyCb;
    buy();
    onBack();
  }

  ui::Text _titleText = child("titleText");
  ui::Text _nameText = child("nameText");
  ui::Text _extrasText = child("extrasText");
  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  ui::Text _priceText = child("buyBtn/costText");
  ui::Text _descText = child("descText");
  UIButtonUtil _buyBtn = child("buyBtn");
  Callback<> _buyCb;
};

// Takes the first Arena offer, so that table must have a row when the sample is asked for.
Param sample() {
  const auto row = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::Arena).at(0);
  return PopupShopPurchase::MakeParam(row, {});
}

const auto registered =
    UIMeta::popup<PopupShopPurchase>(UI::Type::ShopPurchase, "shop/PopupShopPurchase").sample(sample).add();

}  // namespace

// Lets the player choose from the box before the price is confirmed. The offer and the callback
// are moved into the picker's handler, because they are needed after this call has returned.
void PopupShopPurchaseScreen::ConfirmPick(ResultItem::Target box, int boxId, Param offer, Callback<int> buy) {
  ResultItemUtil::ShowPickItemPopup(box, boxId, [offer = std::move(offer), buy = std::move(buy)](int pickId) {
    // The handler's captures are const, so the pick is written into a copy of the offer.
    Param chosen = offer;
    // The popup calls back without arguments, so the pick is bound in here: after pick 12 the buy
    // button runs buy(12), and pickId 12 makes the popup show the same choice.
    chosen.set("pickId", pickId).set("buyCb", Callback<>([buy, pickId] { buy(pickId); }));
    UIManager::show(UI::Type::ShopPurchase, std::move(chosen));
  });
}
