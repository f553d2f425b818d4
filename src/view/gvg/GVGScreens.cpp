/*
 * Draws the floor battles' pass, their token shop and the season's notice, and registers all three
 * screens. The two pages read `GVGDataSet` each time they draw, so they need the player's record
 * and the mode's tables there before they open; the notice requests them first when they are
 * absent. Claims and purchases go through `GVGLogic`. Single claims and purchases of pick items
 * then publish a message, on which the listening page redraws its cells and totals.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Alchemy.h"
#include "game/screens/MultiPay.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/gvg/GVGSamples.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using UI::Type;
using Target = ResultItem::Target;

/// The pass level that the tokens gathered have reached; a table without a score per level reaches none.
int tokenLevel() {
  const int score = GVGDataSet::GetPassGVGModel()->level_score;
  // Whole division drops the part level: 250 tokens at 100 a level reach level 2.
  return score > 0 ? GVGDataSet::playerGVG()->accumulate_token / score : 0;
}

/// The season's end: "-" once it has passed.
void showRemain(RemainTimer& timer, const ui::Text& text) {
  const int64_t endAt = GVGDataSet::GetConstModel()->end_at;
  if (TimeControl::nowIsAfter(endAt)) {
    timer.tickOff();
    return text.set("-");
  }
  // This function both starts the timer and serves as its tick callback, so the end is read afresh
  // and set again at each tick.
  timer.setTime(endAt);
  text.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, endAt));
}

// One level of the pass, with its free and its gold reward. It keeps only the level number and
// takes rewards and progress from `GVGDataSet`. Looks: 0 not reached, 1 ready to claim, 2 claimed,
// 3 gold track not bought.
class SlotPassGVG final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int level) { return {{"level", level}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _baseRewardSlot->OnCreate();
    _goldRewardSlot->OnCreate();
    // The handlers read `_level` at the moment of the tap, so they stay right when `OnActivate`
    // gives this cell another level.
    _baseRewardBtn.onClick(this, [this] {
      const auto pass = GVGDataSet::playerGVGPass();
      // Only a level in look 1 gets through. `base_level` is the highest level claimed, not a
      // count per level: at 3, levels 1 to 3 all read as claimed.
      if (!pass || pass->base_level >= _level || tokenLevel() < _level) return;
      GVGLogic::ClearBase(_level, {this, &SlotPassGVG::AfterReward});
    });
    _goldRewardBtn.onClick(this, [this] {
      const auto pass = GVGDataSet::playerGVGPass();
      // The gold track adds one condition, the bought pass, and compares with its own claimed
      // level, so the two tracks advance independently.
      if (!pass || !pass->is_gold || pass->gold_level >= _level || tokenLevel() < _level) return;
      GVGLogic::ClearGold(_level, {this, &SlotPassGVG::AfterReward});
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _level = param.get<int>("level");
    const auto row = GVGDataSet::GetPassGVGLevelModel(_level);
    _levelText.set(ZUtil::commaNotation(_level));
    if (row) {
      _baseRewardSlot->BuildInfo(row->base_reward_type, row->base_reward_id, row->base_reward_value);
      _goldRewardSlot->BuildInfo(row->gold_reward_type, row->gold_reward_id, row->gold_reward_value);
    }
    const auto pass = GVGDataSet::playerGVGPass();
    const int reached = tokenLevel();
    // Claimed is tested before reached, because a claimed level normally passes both tests. With
    // level 1 claimed and level 2 reached, levels 1, 2 and 3 get looks 2, 1 and 0.
    _baseRewardType.active(!pass ? 0 : pass->base_level >= _level ? 2 : reached >= _level ? 1 : 0);
    // A pass without the gold track shows look 3 at each level, reached or not.
    _goldRewardType.active(!pass ? 0 : !pass->is_gold ? 3 : pass->gold_level >= _level ? 2 : reached >= _level ? 1 : 0);
  }

 private:
  // The cell does not redraw itself here; the message makes `PageGVGPass` refresh its cells and
  // the claim-all button together.
  void AfterReward(const RefList<ResultItem>& items) {
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(items));
    MM::pub(MM::Key::GVGPassUpdated);
  }

  ui::Text _levelText = child("levelText");
  ui::Nested<SlotResultRewardBtn> _baseRewardSlot = child("baseRewardSlot");
  ui::Nested<SlotResultRewardBtn> _goldRewardSlot = child("goldRewardSlot");
  ui::Button _baseRewardBtn = child("baseRewardBtn");
  ui::Button _goldRewardBtn = child("goldRewardBtn");
  // Shares its node with `_baseRewardBtn`: one handles the tap, the other sets the look. The gold
  // pair works the same way.
  UITypeSetting _baseRewardType = child("baseRewardBtn");
  UITypeSetting _goldRewardType = child("goldRewardBtn");
  int _level = 0;
};

/// The floor battles' pass: tokens make levels, and each level pays on the free track and on the gold one.
class PageGVGPass final : public UIBase {
 public:
  using UIBase::UIBase;

  /// The gold track is sold in the in-app shop.
  static void OnClickPurchaseBtn() {
    const auto entry = InAppDataSet::GetGVGPassInAppModel();
    // Without a pass product on offer the tap does nothing.
    if (!entry || entry->productType() != InAppProductType::Pass) return;
    const auto bought = InAppDataSet::GetInappUser(entry->id);
    // A limit of 0 means no limit, and a missing purchase record counts as nothing bought. With a
    // limit of 1 and one purchase made, the player gets the toast and no purchase starts.
    if (entry->buy_count > 0 && bought && bought->buy_count >= entry->buy_count)
      return UIManager::playToast(Locale::get("SERVER_lack_count"));
    InAppLogic::ShowPopupShopInAppPurchase(entry);
  }

  void onCreate() override {
    UIBase::onCreate();
    _purchaseBtn.onClick(&OnClickPurchaseBtn);
    _allClearBtn.onClick(this, [this] {
      // The reply to claiming everything refreshes this page directly and publishes no message of
      // its own.
      GVGLogic::ClearAll({this, [this](const RefList<ResultItem>& items) {
                            UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(items));
                            _scroll->RefreshCells();
                            BuildScore();
                          }});
    });
    _remainTimer.setTickCallback({this, [this] { showRemain(_remainTimer, _remainTimeText); }});
    _remainTimer.setCompleteCallback({this, [this] { _remainTimeText.set("-"); }});
  }

  void onActivate(const Param&) override {
    BuildScore();
    std::vector<Param> rows;
    // Used only to choose where the list opens; the cells work out their own looks.
    int reached = 0;
    const int tokens = GVGDataSet::playerGVG()->accumulate_token;
    const int score = GVGDataSet::GetPassGVGModel()->level_score;
    for (const auto& row : GVGDataSet::GetPassGVGLevelModelList()) {
      rows.push_back(SlotPassGVG::MakeParam(row->level));
      // At 250 tokens and 100 a level, rows 1 and 2 pass the test and row 3 does not, so `reached`
      // ends at 2. This relies on rows in ascending order of level.
      if (GVGDataSet::playerGVGPass() && tokens >= score * row->level) reached = row->level;
    }
    // The offset is a row index, one less than the level when levels count from 1: level 2 opens
    // the list at row 1. With no level reached it stays at 0 instead of -1.
    _scroll->build<SlotPassGVG>(std::move(rows), {.offset = std::max(reached - 1, 0)});
    showRemain(_remainTimer, _remainTimeText);
    // The in-app shop's message matters here too, since buying the gold track changes the looks of
    // the gold rewards.
    listen({MM::Key::GVGPassUpdated, MM::Key::ShopInAppRefresh}, [this] {
      _scroll->RefreshCells();
      BuildScore();
    });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Stops the countdown, so that it does not keep writing to a page that is no longer shown.
    _remainTimer.tickOff();
  }

 private:
  // Shows progress within the current level, not the total: 250 tokens at 100 a level give rank 2,
  // a bar at 0.5 and "50 / 100". A score of 0 skips both the remainder and the division.
  void BuildScore() {
    const int score = GVGDataSet::GetPassGVGModel()->level_score;
    const int tokens = GVGDataSet::playerGVG()->accumulate_token;
    const int rest = score > 0 ? tokens % score : 0;
    _levelText.set(Locale::getValue("PASS.RANK", ZUtil::commaNotation(tokenLevel())));
    _slider.set(score > 0 ? static_cast<float>(rest) / static_cast<float>(score) : 0.f);
    _tokenText.set(ZUtil::commaNotation(rest) + " / " + ZUtil::commaNotation(score));
    const auto pass = GVGDataSet::playerGVGPass();
    _allClearBtn.EnableSettingActive(pass && pass->CanGetReward());
  }

  RemainTimer _remainTimer;
  ui::Button _purchaseBtn = child("purchaseBtn");
  UIButtonUtil _allClearBtn = child("allClearBtn");
  ui::Text _remainTimeText = child("remainTimeText");
  ui::Text _levelText = child("levelText");
  ui::Text _tokenText = child("tokenText");
  ui::Slider _slider = child("slider");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

// One offer of the token shop: its reward, its price and how many are left. Look 1 marks it as
// sold out.
class SlotGVGShop final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<GVGShopModel> row) { return {{"shopModel", row}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _slotReward->OnCreate();
    _buyBtn.onClick(this, &SlotGVGShop::OnClickBuyBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _shopModel = param.get<Ref<GVGShopModel>>("shopModel");
    const auto& row = *_shopModel;
    _nameText.set(ResultItemUtil::GetName(row.reward_type, row.reward_id));
    _slotReward->BuildInfo(row.reward_type, row.reward_id, row.reward_value);
    _costText.set(ResultItemUtil::getAmountStr(Target::GVGEventToken, row.cost, true));
    // Shows what is left, not what was bought: a limit of 5 with 2 bought reads "3/5".
    _buyCountText.set(fmt::format("{}/{}", ZUtil::commaNotation(row.max_buy_count - bought()),
                                  ZUtil::commaNotation(row.max_buy_count)));
    _stockType.active(bought() >= row.max_buy_count ? 1 : 0);
  }

 private:
  // No purchase record means none bought. The count is looked up at each call, so a redraw after a
  // purchase shows the new stock.
  int bought() const {
    const auto record = GVGDataSet::GetPlayerShop(_shopModel->shop_id);
    return record ? record->buy_count : 0;
  }

  void OnClickBuyBtn() {
    const auto& row = *_shopModel;
    // Price is checked before stock, so a player short of tokens sees that message even when the
    // offer is sold out.
    if (GVGDataSet::playerGVG()->token < row.cost) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    if (bought() >= row.max_buy_count) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    // A reward that holds a choice needs the pick before the purchase, and is bought one at a
    // time. Other rewards go to the popup that handles the payment by shop id.
    if (ResultItem::isPickItem(row.reward_type)) {
      // The id is copied because the pick and the reply come later, when this cell may show
      // another offer. Neither callback touches the cell; the page learns of the purchase from the
      // message.
      const int shopId = row.shop_id;
      return PopupShopPurchaseScreen::ConfirmPick(
          row.reward_type, row.reward_id, PopupShopPurchaseScreen::MakeParam(_shopModel, {}), [shopId](int pickId) {
            GVGLogic::BuyShop(shopId, pickId, 1, [](const RefList<ResultItem>& items) {
              if (!items.empty()) ResultItemUtil::ShowGetResultItemPopup(items.front());
              MM::pub(MM::Key::GVGShopBuy);
            });
          });
    }
    UIManager::enter(Type::MultiPayItem, PopupMultiPayItemScreen::MakeGVGParam(row.shop_id));
  }

  ui::Text _nameText = child("nameText");
  ui::Nested<SlotResultReward> _slotReward = child("slotReward");
  ui::Text _buyCountText = child("buyCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("costText");
  UITypeSetting _stockType = root();
  Ref<GVGShopModel> _shopModel;
};

/// What the floor battles' tokens buy.
class PageGVGShop final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _enumObj->OnCreate(Target::GVGEventToken);
    _eventTimer.setTickCallback({this, [this] { showRemain(_eventTimer, _timeText); }});
    _eventTimer.setCompleteCallback({this, [this] { _timeText.set("-"); }});
  }

  void onActivate(const Param&) override {
    // Two different ends appear on this page: this text gives `view_end_at`, while the countdown
    // runs to `end_at`.
    _durationText.set(
        Locale::getValue("COMMON.EVENT_END", TimeControl::GetTimeStr(TimeControl::TimeStrType::YYYY_MM_DD_HH_mm_ss,
                                                                     GVGDataSet::GetConstModel()->view_end_at)));
    _enumObj->BuildValue(GVGDataSet::playerGVG()->token);
    _scroll->build<SlotGVGShop>(mapped(GVGDataSet::GetShopModelList(), SlotGVGShop::MakeParam));
    showRemain(_eventTimer, _timeText);
    // A purchase changes both the balance and the stock, so both are drawn again.
    listen(MM::Key::GVGShopBuy, [this] {
      _enumObj->BuildValue(GVGDataSet::playerGVG()->token);
      _scroll->RefreshCells();
    });
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _eventTimer.tickOff();
  }

 private:
  RemainTimer _eventTimer;
  ui::Text _timeText = child("timeText");
  ui::Text _durationText = child("durationText");
  ui::Nested<UIObjEnum> _enumObj = child("enumObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

/// The season's notice, four pages with a shortcut each. Its close callback runs once, on every way out.
class PopupGVGPackage final : public UIBase {
 public:
  using UIBase::UIBase;

  static constexpr int PageCount = 4;

  void onCreate() override {
    UIBase::onCreate();
    // Adding `PageCount - 1` steps back without a negative remainder: from page 0 it gives 3 % 4 =
    // 3. Stepping right from page 3 wraps to 0.
    _leftBtn.onClick(this, [this] { turnTo((_curIdx + PageCount - 1) % PageCount); });
    _rightBtn.onClick(this, [this] { turnTo((_curIdx + 1) % PageCount); });
    _confirmBtn.onClick(this, &PopupGVGPackage::OnClickConfirmBtn);
  }

  void onActivate(const Param& param) override {
    _closeCb = param.get("close_cb", Callback<>());
    turnTo(0);
  }

  void onBack() override {
    UIBase::onBack();
    close();
  }

 private:
  // Pages count from 0 inside and from 1 in the number shown.
  void turnTo(int index) {
    _curIdx = index;
    _look.active(index);
    _numText.set(std::to_string(index + 1));
  }

  /// The chain of the start of play goes on, however the popup was left.
  void close() { std::exchange(_closeCb, {})(); }

  void OnClickConfirmBtn() {
    // The lock is tested before the popup is hidden, so a player without Alchemy gets the toast
    // and stays on the notice.
    if (_curIdx == 3 && !AlchemyDataSet::IsAlchemyOpen()) {
      return UIManager::playToast(ContentsDataSet::GetLockToastMessage(ContentsModel::ContentsType::FlyIsland));
    }
    // The pass and the shop read the mode's record, which only its page brings.
    const auto open = [](Type target) {
      // Both the player's record and the pass table must be there; otherwise the screen opens from
      // the reply to the page request.
      if (GVGDataSet::playerGVG() && GVGDataSet::GetPassGVGModel()) return UIManager::enter(target);
      // The target is captured by value, as the reply can arrive after this function has returned.
      GVGLogic::Page([target] { UIManager::enter(target); });
    };
    // Indexed by the page shown, so the order must match the four looks.
    const Type targets[] = {Type::ShopInApp, Type::GVGPass, Type::GVGShop, Type::Alchemy};
    UIManager::hide(this);
    // Runs the callback on this way out as well, before the new screen is entered. `close` empties
    // the stored callback as it takes it, so a later call finds nothing left to run.
    close();
    // Alchemy opens in its festival form here.
    if (_curIdx == 3) return UIManager::enter(Type::Alchemy, PageAlchemyScreen::makeParam(true));
    // Only pages 1 and 2 depend on the mode's record; page 0 opens the in-app shop at once.
    _curIdx == 1 || _curIdx == 2 ? open(targets[_curIdx]) : UIManager::enter(targets[_curIdx]);
  }

  UITypeSetting _look = root();
  ui::Button _leftBtn = child("leftBtn");
  ui::Button _rightBtn = child("rightBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  ui::Text _numText = child("numText");
  Callback<> _closeCb;
  int _curIdx = 0;
};

// Initialising this constant registers the screens. The two pages take `Fill` as their sample
// because they cannot draw without a player record; the notice draws without one.
const auto registered = {
    UIMeta::page<PageGVGPass>(Type::GVGPass, "gvg/PageGVGPass").sample(GVGSamples::Fill).add(),
    UIMeta::page<PageGVGShop>(Type::GVGShop, "gvg/PageGVGShop").sample(GVGSamples::Fill).add(),
    UIMeta::popup<PopupGVGPackage>(Type::GVGPackage, "gvg/PopupGVGPackage").add(),
};

}  // namespace
