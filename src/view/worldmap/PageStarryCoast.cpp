/*
 * Drives the starry coast page, which lies over a board kept in a scene of its own, and offers
 * buying shovels, sweeping, changing the map and aiming the gun. Small Build methods draw the
 * figures from the data sets; onActivate runs them once and then ties them to change messages, and
 * AfterTileSelect redraws what a tile affects. Whether the gun is aimed is kept on the board, not
 * in the page, so a missing board has to be allowed for. Leaving by the home or back button must
 * also unload the board's scene.
 */
#include "control/ui/SceneManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/logic/PassLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/logic/StarryCoastLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/StarryCoastMain.h"
#include "game/screens/Common.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "game/screens/StarryCoast.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using LoadingManager::LoadingType;
using ResearchType = StarryCoastDataSet::ResearchType;
using Target = ResultItem::Target;
using UI::Type;

constexpr int RelicPass = 4;

// May be null, as may the map below; callers fall back to 0 or an empty text, or refuse the
// action.
Ref<PlayerStarryCoast> coast() { return StarryCoastDataSet::player(); }
Ref<PlayerStarryCoastMap> coastMap() { return StarryCoastDataSet::PlayerMap(); }
int64_t totalCash() { return PlayerDataSet::playerCash()->totalCash(); }
/// All that a sweep paid: what lay buried, and the coins of each relic piece that the player held already.
RefList<ResultItem> sweepRewards(const RefList<RelicTileGetView>& relics, const RefList<RewardTileGetView>& rewards) {
  RefList<ResultItem> items;
  for (const auto& view : rewards)
    items.push_back(ResultItemUtil::MakeResultItem(view->rewardType, 0, view->reward_value));
  // A new piece adds nothing here, as AfterSweep shows the pieces in a popup of their own. Of
  // three pieces with one held already, a single coin item is added. A relic id without a model is
  // skipped.
  for (const auto& view : relics) {
    const auto model = RelicDataSet::GetRelicModel(view->relic_id);
    if (view->is_already_get && model)
      items.push_back(ResultItemUtil::MakeResultItem(Target::CoastCoin, 0, model->dup_coast_coin));
  }
  // Several duplicates each add their own coin item, so the list is merged before it is handed on.
  return ResultItemUtil::MergeResultItemList(items);
}

// The tests run from left to right, so CanSweepDifficulty is asked only when a map and its model
// exist. The button, the tap and the confirmation share this one rule.
bool canSweepDifficulty() { return coastMap() && coastMap()->mapModel && coastMap()->CanSweepDifficulty(); }

/// The starry coast's page, over its board.
class PageStarryCoast final : public PageWorldmapContents, public PageStarryCoastScreen {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    // The page is hidden first, and the unloading of the board is handed over as a callback
    // instead of being done on the spot.
    _homeBtn.onClick(this, [this] {
      UIManager::hide(this);
      _worldmapHome.OnClickHomeBtn({this, &PageStarryCoast::SceneUnload});
    });
    _coastCoin->OnCreate(Target::CoastCoin);
    _powerStar->OnCreate(Target::PowerStar);
    _cash->OnCreate(Target::Cash);
    _passBtn.onClick([] {
      PassLogic::SeasonPage([] { UIManager::show(Type::Pass, PagePassScreen::MakeParam(false, RelicPass), true); });
    });
    _researchBtn.onClick([] { UIManager::show(Type::StarryCoastResearch); });
    _relicBtn.onClick([] { UIManager::show(Type::RelicList, {}, true); });
    _shopTokenBtn.onClick([] {
      ShopLogic::Page([] {
        using Shop = ShopTokenModel;
        UIManager::show(Type::ShopToken,
                        PageShopTokenScreen::MakeParam(Shop::ShopTokenType::StarryCoast, Shop::ShopTypeBase::WorldMap1),
                        true);
      });
    });
    _buyShovelBtn.onClick(this, &PageStarryCoast::OnClickBuyShovelBtn);
    _sweepBtn.onClick(this, &PageStarryCoast::OnClickSweepBtn);
    _changeBtn.onClick(this, &PageStarryCoast::OnClickChangeBtn);
    _coastGunBtn.onClick(this, &PageStarryCoast::OnClickCoastGunBtn);
    _shovelTimer.setTickCallback({this, &PageStarryCoast::OnTickShovelTimer});
    _shovelTimer.setCompleteCallback({this, &PageStarryCoast::OnCompleteShovelTimer});
  }

  // The first block draws the whole page once, and the listeners then redraw single parts. The
  // Build methods take no arguments and read the current data, so one of them can serve several
  // keys, as BuildPassReddot does. A figure that can change while the page is open needs a place
  // in both blocks.
  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    BuildCoastCoin();
    BuildPowerStar();
    BuildCash();
    BuildPassReddot();
    BuildRelicReddot();
    BuildSweep();
    BuildShovel();
    BuildMapInfo();
    BuildGun();
    listen(MM::Key::StarryCoastCreateMap, &PageStarryCoast::AfterCreateMap);
    listen(MM::Key::ChangeCoastCoin, &PageStarryCoast::BuildCoastCoin);
    listen(MM::Key::ChangeCoastShovel, &PageStarryCoast::BuildShovel);
    listen(MM::Key::ChangeCoastGun, &PageStarryCoast::BuildGun);
    listen(MM::Key::ChangePowerStar, &PageStarryCoast::BuildPowerStar);
    listen(MM::Key::ChangeCash, &PageStarryCoast::BuildCash);
    listen(MM::Key::RelicRestore, &PageStarryCoast::BuildRelicReddot);
    listen({MM::Key::PassSeasonUpdate, MM::Key::PassContentsUpdate}, &PageStarryCoast::BuildPassReddot);
    listen(MM::Key::StarryCoastResearch, &PageStarryCoast::BuildSweep);
  }

  // The white cover is taken away here rather than in onActivate, where the parts of the page are
  // still being filled.
  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    LoadingManager::endLoading(LoadingType::CommonWhite);
  }

  /// The board goes, and with it back to the world map behind a fade.
  void onBack() override {
    if (isBlockBack) return;
    // Both steps wait in the callback of the loading cover, so that the board is not seen to
    // vanish. The scene is unloaded before the base class leaves the page.
    LoadingManager::startLoading(LoadingType::Common, {this, [this] {
                                                         SceneUnload();
                                                         PageWorldmapContents::onBack();
                                                       }});
  }

  // Redraws strength, relic pieces and guns. Shovels and coins have listeners of their own and
  // need no call here.
  void AfterTileSelect() override {
    BuildHp();
    BuildRelic();
    BuildGun();
  }

 private:
  // A borrowed pointer that StarryCoastMain::instance owns. It is null when there is no board, so
  // test it at each use and do not store it.
  static StarryCoastMain* board() { return StarryCoastMain::instance.get(); }
  static void SceneUnload() { SceneManager::unload(SceneManager::Type::starry_coast); }

  void BuildCoastCoin() { _coastCoin->BuildValue(coast() ? coast()->coast_coin : 0); }
  void BuildPowerStar() { _powerStar->BuildValue(PlayerDataSet::playerResource()->power_star); }
  void BuildCash() { _cash->BuildValue(totalCash()); }
  void BuildPassReddot() { _passBtn.setRedDot(PassDataSet::CanGetRewardPass()); }
  void BuildRelicReddot() { _relicBtn.setRedDot(RelicDataSet::CanLevelUpRelic()); }
  void BuildSweep() { _sweepBtn.EnableSettingActive(canSweepDifficulty()); }

  /// At the cap the countdown stops, so that no later tick writes its text back.
  void BuildShovel() {
    const auto record = coast();
    const auto rules = StarryCoastDataSet::GetConst();
    const int shovels = record ? record->coast_shovel : 0;
    _shovelCountText.set(ResultItemUtil::getAmountStr(Target::CoastShovel, shovels) + " / " +
                         ResultItemUtil::getAmountStr(Target::CoastShovel, rules->max_coast_shovel));
    // A missing record stops the countdown as well, since there is no last time to count from.
    if (!record || shovels >= rules->max_coast_shovel) {
      _shovelTimer.tickOff();
      return _shovelTimeText.set("");
    }
    // The next shovel is due one tick after the last: with a last time of 1000 and a tick of 600
    // the timer ends at 1600. The end is set first because OnTickShovelTimer reads it back.
    _shovelTimer.setTime(record->last_coast_shovel_at + rules->coast_shovel_tick);
    _shovelTimer.tickOn();
    OnTickShovelTimer();
  }

  void OnTickShovelTimer() {
    _shovelTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _shovelTimer.end_time()));
  }

  // The record is brought up to date before BuildShovel, which takes the count and the last time
  // from it to start the next countdown or, at the cap, to leave the timer off. With the old time
  // the new countdown would already be over.
  void OnCompleteShovelTimer() {
    _shovelTimer.tickOff();
    if (const auto record = coast()) record->UpdateCoastShovel();
    BuildShovel();
  }

  void BuildMapInfo() {
    const auto map = coastMap();
    _mapNameText.set(map ? StarryCoastDataSet::GetMapName(map->map_id) : "");
    BuildHp();
    BuildRelic();
  }

  // Without a map both figures are 0. The bar runs from 0 to 1, so a strength of 30 out of 120
  // gives 0.25. The casts matter: dividing the two integers would give 0 for anything below full.
  void BuildHp() {
    const auto map = coastMap();
    const int current = map ? map->current_hp : 0, full = map ? map->max_hp : 0;
    _hpSlider.setText(ZUtil::commaNotation(current) + " / " + ZUtil::commaNotation(full));
    _hpSlider.setRange(0, 1);
    // A map without strength shows an empty bar rather than a division by nothing.
    _hpSlider.set(full > 0 ? static_cast<float>(current) / static_cast<float>(full) : 0.f);
  }

  // Pieces are lit from the first onwards by the number found, not by which tile was dug. With 3
  // relic tiles and 2 found, the first two are in state 1, the third in state 0 and the last two
  // hidden. Tiles beyond the five pieces are not drawn.
  void BuildRelic() {
    BuildRelicReddot();
    const auto tiles = StarryCoastDataSet::GetPlayerRelicTileList();
    const int total = countOf(tiles);
    const int found = StarryCoastDataSet::GetRelicCount();
    for (int i = 0; i < countOf(_relicList); ++i) {
      _relicList[i].setActive(i < total);
      if (i < total) _relicList[i].active(i < found ? 1 : 0);
    }
  }

  // Aiming counts only while a board exists. In that mode the button's text offers to cancel, and
  // the number of guns stays visible on the in-use label instead.
  void BuildGun() {
    const auto record = coast();
    const std::string guns = ResultItemUtil::getAmountStr(Target::CoastGun, record ? record->coast_gun : 0);
    const bool isAiming = board() && board()->isCoastGunState;
    _inUseText.set(guns);
    UITypeSetting(_coastGunBtn).active(isAiming ? 1 : 0);
    _coastGunText.set(isAiming ? Locale::get("COAST.GUN_USE_CANCEL") : guns);
    _inUseObj.setActive(isAiming);
  }

  // Aiming is ended before BuildGun reads it, or the button would go on offering to cancel on the
  // new map. Without a board just the page is redrawn.
  void AfterCreateMap() {
    if (board()) {
      board()->StartGenerateTiles();
      board()->isCoastGunState = false;
    }
    BuildMapInfo();
    BuildGun();
    BuildSweep();
  }

  // The purchase limit is tested before the cash, so a player short of both hears about the limit.
  // With a limit of 5 and 2 bought, the popup says that 3 remain.
  void OnClickBuyShovelBtn() {
    const auto rules = StarryCoastDataSet::GetConst();
    const int bought = coast() ? coast()->buy_coast_shovel_count : 0;
    if (bought >= rules->buy_coast_shovel_count)
      return UIManager::playToast(Locale::get("SERVER_coast_lack_shovel_buy_count"));
    if (totalCash() < rules->buy_coast_shovel_cost) return UIManager::playToast(Locale::get("SERVER_lack_cash"));
    UIManager::show(
        Type::CommonPopupPay,
        PopupCommonPayScreen::MakeParam(
            Locale::get("COAST.SHOVEL_BUY_DESC"), Target::Cash, totalCash(), rules->buy_coast_shovel_cost, {},
            {this,
             [this] {
               // Runs from the popup's callback, not from the first tap. Shovels and cash are not
               // redrawn here; that is left to the listeners for their change keys.
               StarryCoastLogic::BuyCoastShovel({this, [](Ref<ResultItem> item) {
                                                   UIManager::show(Type::RewardList,
                                                                   PopupRewardListScreen::MakeParam(item));
                                                 }});
             }},
            Locale::get("COMMON.REMAINING") + " " + ZUtil::commaNotation(rules->buy_coast_shovel_count - bought)));
  }

  // The price is the stat_value of the current level of the SweepCost research, or 0 without that
  // research or level. It is looked up at each call, so the popup and the later check both follow
  // the current level.
  int sweepCost() const {
    const auto research = StarryCoastDataSet::GetResearchModel(ResearchType::SweepCost);
    const auto level = research ? StarryCoastDataSet::GetCurrentResearchLevelModel(research->id) : nullptr;
    return level ? level->stat_value : 0;
  }

  // Just the difficulty is tested before the popup opens. Shovels are merely shown beside the
  // price, and ConfirmSweep decides whether they are enough.
  void OnClickSweepBtn() {
    if (!canSweepDifficulty()) return UIManager::playToast(Locale::get("SERVER_coast_sweep_cannot_difficulty"));
    const int price = sweepCost();
    UIManager::show(Type::CommonPopupPay,
                    PopupCommonPayScreen::MakeParam(Locale::getValue("COAST.SWEEP_DESC", ZUtil::commaNotation(price)),
                                                    Target::CoastShovel, coast() ? coast()->coast_shovel : 0, price, {},
                                                    {this, &PageStarryCoast::ConfirmSweep}));
  }

  // Checks again after the popup, since shovels and map may have changed while it was open.
  // Shovels come first, then whether the current map has been cleared, then the difficulty.
  // Without a map the record is asked about id 0.
  void ConfirmSweep() {
    const auto record = coast();
    if (!record || record->coast_shovel < sweepCost())
      return UIManager::playToast(Locale::get("SERVER_lack_coast_shovel"));
    if (!record->IsClear(coastMap() ? coastMap()->map_id : 0))
      return UIManager::playToast(Locale::get("SERVER_coast_sweep_before_clear"));
    if (!canSweepDifficulty()) return UIManager::playToast(Locale::get("SERVER_coast_sweep_cannot_difficulty"));
    StarryCoastLogic::Sweep({this, &PageStarryCoast::AfterSweep});
  }

  void AfterSweep(RefList<RelicTileGetView> relics, RefList<RewardTileGetView> rewards) {
    // The reward list is worked out now and kept by value in the callback, so it no longer depends
    // on the two arguments when that runs. Three screens are chained: the relics, the rewards,
    // then the level.
    UIManager::show(Type::StarryCoastRelicReward,
                    PopupStarryCoastRelicRewardScreen::MakeParam(
                        relics, {this, [items = sweepRewards(relics, rewards)] {
                                   UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(items, "", [] {
                                                     UIManager::show(Type::StarryCoastLevel);
                                                   }));
                                 }}));
  }

  // The page itself is not redrawn here; a new map is drawn when AfterCreateMap hears of it.
  void OnClickChangeBtn() {
    UIManager::showYesnoPopup(Locale::get("COAST.DIFFICULTY_CHANGE_WARNING"),
                              [] { StarryCoastLogic::Finish([] { UIManager::show(Type::StarryCoastFinish); }); });
  }

  void OnClickCoastGunBtn() {
    auto* coastBoard = board();
    if (!coastBoard) return;
    // Cancelling is tested first, so it works even with no guns left. Turning the mode on needs at
    // least one gun but takes none here. The refusal returns without a redraw, as nothing has
    // changed.
    if (coastBoard->isCoastGunState) {
      coastBoard->isCoastGunState = false;
    } else if (!coast() || coast()->coast_gun < 1) {
      return UIManager::playToast(Locale::get("SERVER_lack_coast_gun"));
    } else {
      coastBoard->isCoastGunState = true;
    }
    BuildGun();
  }

  UIWorldmapHome _worldmapHome{Type::StarryCoast, true};
  // Ends when the next shovel is due; BuildShovel runs it only below the cap.
  RemainTimer _shovelTimer;
  ui::Button _homeBtn = child("homeBtn");
  ui::Nested<UIObjEnum> _coastCoin = child("coastCoin");
  ui::Nested<UIObjEnum> _powerStar = child("powerStar");
  ui::Nested<UIObjEnum> _cash = child("cash");
  ui::Button _passBtn = child("passBtn");
  ui::Button _researchBtn = child("researchBtn");
  ui::Button _relicBtn = child("relicBtn");
  ui::Button _shopTokenBtn = child("shopTokenBtn");
  ui::Text _shovelCountText = child("shovelCountText");
  ui::Button _buyShovelBtn = child("buyShovelBtn");
  ui::Text _shovelTimeText = child("shovelTimeText");
  ui::Text _mapNameText = child("mapNameText");
  UIButtonUtil _sweepBtn = child("sweepBtn");
  ui::Button _changeBtn = child("changeBtn");
  ui::Slider _hpSlider = child("hpSlider");
  // The order of the names is the order in which BuildRelic lights the pieces, and it takes the
  // number of pieces from this list.
  std::vector<UITypeSetting> _relicList = children({"piece0", "piece1", "piece2", "piece3", "piece4"});
  ui::Button _coastGunBtn = child("coastGunBtn");
  ui::Text _coastGunText = child("coastGunText");
  ui::Node _inUseObj = child("inUseObj");
  ui::Text _inUseText = child("inUseText");
};

// Runs while the program's static objects are set up, and ties the type to its layout path and to
// StarryCoastLogic::Page.
const auto registered =
    UIMeta::page<PageStarryCoast>(Type::StarryCoast, "worldmap/PageStarryCoast").loadedBy(StarryCoastLogic::Page).add();

}  // namespace
