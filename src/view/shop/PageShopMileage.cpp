// The mileage shop: token offers for mileage in groups, and the roulette that spends it.

#include <map>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UIRouletteWheel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ObjectPool.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/SlotShopToken.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;
// The spin request carries only a flag for the multiple spin, so this number serves the price
// shown, the balance test and the limit test on this side.
constexpr int MultiSpins = 10;

// Read anew at each call, so that comparisons made after a spin or a purchase use the current
// balance.
int64_t mileage() { return PlayerDataSet::playerResource()->GetResource(Target::Mileage).toLong(); }

/// The offers of one `group_id`, under its title.
class SlotShopTokenGroup final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(RefList<ShopTokenModel> rows) { return {{"token_list", std::move(rows)}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _rows = param.get<RefList<ShopTokenModel>>("token_list");
    Build();
  }

  // Rebuilds from the rows kept at the last OnActivate; the offers themselves are not fetched
  // again here.
  void Refresh() override { Build(); }

 private:
  void Build() {
    // The title key comes from the first row, as the rows share one group_id: group 3 reads
    // SHOP.MILEAGE_GROUP_3. An empty list has no first row, hence the separate case.
    _titleText.set(_rows.empty() ? "" : Locale::get(fmt::format("SHOP.MILEAGE_GROUP_{}", _rows.front()->group_id)));
    ClearList();
    for (const auto& row : _rows) {
      SlotShopToken& slot = _pool.getObj();
      slot.OnActivate(SlotShopToken::MakeParam(row));
      _shown.push_back(&slot);
    }
  }

  // Runs before each build, so a box taken from the pool again first gives back the offers it
  // still holds from its previous use.
  void ClearList() {
    for (const auto* slot : _shown) _pool.returnObj(*slot);
    _shown.clear();
  }

  ui::Text _titleText = child("titleText");
  SlotPool<SlotShopToken> _pool{child("grid")};
  std::vector<SlotShopToken*> _shown;
  RefList<ShopTokenModel> _rows;
};

// Lists the mileage offers in one box per group and leads to the roulette. The boxes are built at
// each showing; a token refresh, which a spin also publishes, updates the balance and the existing
// boxes in place.
class PageShopMileage final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _mileageEnum->OnCreate(Target::Mileage);
    _rouletteBtn.onClick([] { UIManager::show(UI::Type::MileageRoulette); });
  }

  void onActivate(const Param&) override {
    _mileageEnum->BuildValue(BBNumber(mileage()));
    // Boxes of the previous showing go back before new ones are taken; otherwise they would stay
    // on the page beside the new ones.
    for (const auto* box : _slotList) _slotPool.returnObj(*box);
    _slotList.clear();
    const auto rows = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::Mileage);
    _emptyObj.setActive(rows.empty());
    // Grouping through a map shows the boxes in ascending group_id, while the rows within a group
    // keep the order of the list.
    std::map<int, RefList<ShopTokenModel>> groups;
    for (const auto& row : rows) groups[row->group_id].push_back(row);
    for (const auto& [groupId, group] : groups) {
      SlotShopTokenGroup& box = _slotPool.getObj();
      box.OnActivate(SlotShopTokenGroup::MakeParam(group));
      _slotList.push_back(&box);
    }
    listen(MM::Key::ShopTokenRefresh, [this] {
      _mileageEnum->BuildValue(BBNumber(mileage()));
      for (auto* box : _slotList) box->Refresh();
    });
  }

 private:
  ui::Nested<UIObjEnum> _mileageEnum = child("mileageEnum");
  SlotPool<SlotShopTokenGroup> _slotPool{child("groups")};
  std::vector<SlotShopTokenGroup*> _slotList;
  ui::Node _emptyObj = child("emptyObj");
  UIButtonUtil _rouletteBtn = child("rouletteBtn");
};

/// The eight-sector wheel. The server draws the sector; the wheel only turns to it, then the rewards show.
class PopupMileageRoulette final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _rateBtn.onClick([] { UIManager::show(UI::Type::MileageRouletteRate); });
    _confirmBtn.onClick(this, [this] { OnClickSpin(false); });
    _multiBtn.onClick(this, [this] { OnClickSpin(true); });
  }

  void onActivate(const Param&) override {
    // Closing the popup in mid-turn releases the touch guard but leaves this flag set, so it is
    // cleared here; otherwise the next showing would refuse both spinning and going back.
    _isDirection = false;
    const auto constants = ShopDataSet::GetConst();
    _costText.set("<sprite name=icon_resultitem_1300_s> " + ZUtil::commaNotation(cost()));
    // The multiple spin has no discount: at a cost of 300 the two buttons read 300 and ten times
    // that, 3000.
    _multiCostText.set("<sprite name=icon_resultitem_1300_s> " + ZUtil::commaNotation(cost() * MultiSpins));
    BuildCount();
    const auto rows = ShopDataSet::GetMileageRouletteModelList(constants->mileage_roulette_id);
    // Sectors without a row are hidden: with eight sectors and six rows, indices 0 to 5 are filled
    // and 6 and 7 disappear. Rows beyond the number of sectors are not shown.
    for (int i = 0; i < countOf(_rewardSlotList); ++i) {
      _rewardSlotList[i]->setActive(i < countOf(rows));
      if (i < countOf(rows))
        _rewardSlotList[i]->BuildInfo(rows[i]->rewardType, rows[i]->reward_id, BBNumber(rows[i]->reward_value));
    }
    BuildConfirmBtn();
  }

  void onBack() override {
    // Going back is ignored while the wheel turns, as the rewards are shown only once it stops.
    if (!_isDirection) UIBase::onBack();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Closing by another way than onBack can happen in mid-turn, and the guard must not outlast
    // the popup.
    _spinVeil.reset();
  }

 private:
  static int64_t cost() { return ShopDataSet::GetConst()->mileage_roulette_cost; }
  static int used() {
    // A player without a record has spun 0 times, so the whole limit is still left.
    const auto record = ShopDataSet::GetPlayerShopMileageRoulette();
    return record ? record->count : 0;
  }

  /// At every showing too, so that a count that started over reads right.
  void BuildCount() {
    _countText.set(Locale::getValue("MILEAGE_ROULETTE.TRIAL",
                                    ZUtil::commaNotation(ShopDataSet::GetConst()->mileage_roulette_limit - used())));
  }

  void BuildConfirmBtn() {
    // Each button is judged by its own price: at a cost of 300 and a balance of 1000, the single
    // spin is affordable and the multiple one, at 3000, is marked as lacking. The spin limit plays
    // no part here; OnClickSpin tests it.
    for (const auto& [button, price] : {std::pair(_confirmBtn, cost()), {_multiBtn, cost() * MultiSpins}}) {
      button.SetLackResourceColor(mileage() < price);
      button.EnableSettingActive(mileage() >= price);
    }
  }

  void OnClickSpin(bool isMulti) {
    // Its overlay holds the buttons while the wheel turns, but another screen may lift it: a second spin would take
    // the place of the first, whose rewards would then never show.
    if (_isDirection) return;
    const int spins = isMulti ? MultiSpins : 1;
    if (mileage() < cost() * spins) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    // A multiple spin needs room for all of its spins and is not cut down to what is left: with a
    // limit of 100 and 95 used, ten are refused as 105, while a single one passes as 96.
    if (used() + spins > ShopDataSet::GetConst()->mileage_roulette_limit) {
      return UIManager::playToast(Locale::get("SERVER_lack_count"));
    }
    BuildConfirmBtn();
    ShopLogic::MileageRoulette({this, &PopupMileageRoulette::AfterMileageRoulette}, isMulti);
  }

  // Takes the server's answer. Rewards and sector are stored before the wheel starts, since the
  // wheel reads the sector at once and AfterWheelStop reads the rewards later. The count is
  // updated right away, but the buttons wait until the wheel stops. The two messages let the shop
  // screens redraw their balances and offers.
  void AfterMileageRoulette(RefList<ResultItem> items, int sector) {
    _rewardList = std::move(items);
    _rewardId = sector;
    BuildCount();
    WheelDirection();
    MM::pub(MM::Key::ShopTokenRefresh);
    MM::pub(MM::Key::ShopInAppRefresh);
  }

  void WheelDirection() {
    // Flag and touch guard are both in place before the wheel starts, and both last until it
    // stops: 4 turns of 0.5 seconds and a 2 second stop make 4 seconds.
    _isDirection = true;
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_fortunewheel");
    _spinVeil = LoadingManager::holdTransparent();
    _wheel.Spin(_rewardId, {this, &PopupMileageRoulette::AfterWheelStop});
  }

  void AfterWheelStop() {
    // Moving the guard into a local empties the member but keeps the guard until this method
    // returns, so touches stay held while the reward popup is opened and the buttons are rebuilt.
    const auto veil = std::move(_spinVeil);
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(_rewardList));
    BuildConfirmBtn();
    _isDirection = false;
  }

  UIButtonUtil _confirmBtn = child("confirmBtn");
  UIButtonUtil _multiBtn = child("multiBtn");
  ui::Button _rateBtn = child("rateBtn");
  ui::Text _costText = child("confirmBtn/costText");
  ui::Text _multiCostText = child("multiBtn/costText");
  ui::Text _countText = child("countText");
  /// Four turns of half a second, then two seconds' stop.
  UIRouletteWheel _wheel{child("wheel"), {.turnSeconds = 0.5, .turns = 4, .stopSeconds = 2}};
  std::vector<ui::Nested<SlotResultReward>> _rewardSlotList = childrenOf("sectors");
  RefList<ResultItem> _rewardList;
  int _rewardId = 0;
  // True from the server's answer until the wheel has stopped; meanwhile it blocks a new spin and
  // going back.
  bool _isDirection = false;
  /// The touch guard while the wheel turns.
  std::shared_ptr<const void> _spinVeil;
};

/// Each sector's reward and its chance.
class SlotMileageRouletteRate final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(std::string name, float rate) { return {{"name", std::move(name)}, {"rate", rate}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _nameText.set(param.get<std::string>("name"));
    // The rate arrives as a fraction of 1: 0.125 becomes 12.5 before the percent sign.
    _rateText.set(ZUtil::commaNotation(param.get<float>("rate") * 100, 2) + "%");
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _rateText = child("rateText");
};

// Lists the chance of each reward on the wheel. Rows and total weight are read once, at creation,
// for the same roulette id, and every later showing of this instance reuses them.
class PopupMileageRouletteRate final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    const int id = ShopDataSet::GetConst()->mileage_roulette_id;
    _modelList = ShopDataSet::GetMileageRouletteModelList(id);
    _totalWeight = static_cast<float>(ShopDataSet::GetMileageRouletteTotalWeight(id));
  }

  /// A wheel whose weights sum to nothing shows every chance as 0.
  void onActivate(const Param&) override {
    _scroll->build(_source, mapped(_modelList, [this](const auto& row) {
                     // A row's chance is its weight over the total: 5 of 40 gives 0.125. The casts
                     // keep the division from being done in integers, which would round nearly
                     // every chance down to 0.
                     const float rate = _totalWeight > 0 ? static_cast<float>(row->weight) / _totalWeight : 0.f;
                     return SlotMileageRouletteRate::MakeParam(
                         ResultItemUtil::getNameAmount(row->rewardType, row->reward_id, BBNumber(row->reward_value)),
                         rate);
                   }));
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotMileageRouletteRate> _source{child("scroll")};
  RefList<MileageRouletteModel> _modelList;
  float _totalWeight = 0;
};

// The three screens know each other only by these types: the page opens the roulette, and the
// roulette opens its list of chances.
const auto page = UIMeta::page<PageShopMileage>(UI::Type::ShopInAppMileage, "shop/PageShopMileage").add();
const auto roulette = UIMeta::popup<PopupMileageRoulette>(UI::Type::MileageRoulette, "shop/PopupMileageRoulette").add();
const auto rate =
    UIMeta::popup<PopupMileageRouletteRate>(UI::Type::MileageRouletteRate, "shop/PopupMileageRouletteRate").add();

}  // namespace
