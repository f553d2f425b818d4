/*
 * Holds what the pass panels share, and the raid pass panel built on it. The base binds the two
 * buttons and offers purchase, claimAll and BuildPurchase; a derived panel decides through its
 * click overrides which pass they act on. The raid panel draws its info, list and countdown on
 * activation and afterwards refreshes its list on updates.
 */
#include "view/pass/PanelPassBase.h"

#include "control/ui/UIManager.h"
#include "game/data/pass/PassModel.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/PassLogic.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "view/pass/SlotPass.h"

void PanelPassBase::OnCreate() {
  // The lambda calls the virtual method, so a derived panel overrides the click without binding it
  // again.
  _purchaseBtn.onClick(this, [this] { OnClickPurchaseBtn(); });
  _allClearBtn.onClick(this, [this] { OnClickAllClearBtn(); });
}

void PanelPassBase::purchase(int passId, bool isSeason) {
  const auto entry = InAppDataSet::GetPassInAppModel(passId, isSeason);
  // A pass that the catalogue does not sell cannot be bought, and there is nothing to show for it.
  if (!entry) return Log::e("NOT INAPP", passId);
  if (entry->productType() != InAppProductType::Pass) return Log::e("NOT PASS", entry->id);
  const auto bought = InAppDataSet::GetInappUser(entry->id);
  // A limit of 0 means unlimited here. With a limit of 1 and one purchase made, the click ends in
  // the toast.
  if (bought && entry->buy_count > 0 && bought->buy_count >= entry->buy_count)
    return UIManager::playToast(Locale::get("SERVER_lack_count"));
  if (!UIManager::isRegistered(UI::Type::ShopInAppPurchasePackage))
    return UIManager::enter(UI::Type::ShopInAppPurchasePackage);
  InAppLogic::ShowPopupShopInAppPurchase(entry);
}

void PanelPassBase::claimAll(bool canGetReward, const std::function<void(Claim)>& send) {
  if (!canGetReward) return UIManager::playToast(Locale::get("COMMON.NO_REWARD"));
  // Nothing of the panel is captured, so showing the rewards does not depend on the panel still
  // being open when the answer comes.
  send([](const RefList<ResultItem>& rewards) {
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
  });
}

void PanelPassBase::BuildPurchase(const Ref<PlayerPass>& row) const {
  // A missing row counts as not bought: the button is then visible where passes are sold, but
  // disabled.
  const bool isGold = row && row->is_gold;
  // The china build sells no pass in the game.
  const bool isSold = Setting::buildType != SettingInfo::BuildType::china;
  _purchaseBtn.setActive(isSold && !isGold);
  _purchaseCompleteObj.setActive(isSold && isGold);
  _purchaseBtn.EnableSettingActive(row && !isGold);
}

namespace {

constexpr int RaidPass = PassContentsModel::PASS_RAID;
constexpr int64_t Hour = 3600;

}  // namespace

void PanelPassRaid::OnCreate() {
  PanelPassBase::OnCreate();
  if (Setting::buildType == SettingInfo::BuildType::china) {
    _purchaseBtn.setActive(false);
    _purchaseCompleteObj.setActive(false);
  }
  _remainTimer.setTickCallback(
      {this, [this] {
         _timeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _remainTimer.end_time()));
       }});
  _remainTimer.setCompleteCallback({this, [this] { _timeText.set("-"); }});
}

void PanelPassRaid::OnActivate() {
  PanelPassBase::OnActivate();
  BuildInfo();
  BuildScroll(false);
  BuildRemainTimer();
  // Dropping the old subscription keeps one update from refreshing the list twice after a second
  // activation. The update passes true, so the items are replaced without the opening offset that
  // a build sets.
  stopListening();
  listen(MM::Key::PassContentsUpdate, [this] { BuildScroll(true); });
}

void PanelPassRaid::OnDeactivate() {
  PanelPassBase::OnDeactivate();
  _remainTimer.tickOff();
}

void PanelPassRaid::BuildInfo() {
  const auto row = PassDataSet::GetPlayerPassContents(RaidPass);
  _titleText.set(PassDataSet::GetPassContentsName(RaidPass));
  _descText.set(PassDataSet::GetPassContentsDesc(RaidPass));
  _allClearBtn.EnableSettingActive(row && row->CanGetReward());
}

void PanelPassRaid::BuildScroll(bool isRefresh) {
  const auto row = PassDataSet::GetPlayerPassContents(RaidPass);
  std::vector<Param> items;
  int reached = 0;
  for (const auto& level : PassDataSet::GetContentsLevelModelList(RaidPass)) {
    items.push_back(SlotPassContents::MakeParam(RaidPass, level->level));
    // The highest level whose condition is met; without a row it stays 0 and the list opens at its
    // start.
    if (row && row->Count() >= level->condition_value) reached = std::max(reached, level->level);
  }
  buildLevels<SlotPassContents>(std::move(items), reached, isRefresh);
}

/// One hour before the season starts, or before it ends once it has started.
void PanelPassRaid::BuildRemainTimer() {
  const auto season = RaidDataSet::raidSeason();
  // A season not yet started with start_at 10000 gives 6400; otherwise end_at is used in the same
  // way. With no season the end is 0, which the check below turns into a dash.
  const int64_t end =
      !season ? 0 : (season->state == RaidSeason::SeasonState::notStarted ? season->start_at : season->end_at) - Hour;
  if (TimeControl::getRemainTime(end) < 1) {
    _remainTimer.tickOff();
    return _timeText.set("-");
  }
  _remainTimer.setTime(end);
  _timeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, end));
}

void PanelPassRaid::OnClickPurchaseBtn() { purchase(RaidPass, false); }

void PanelPassRaid::OnClickAllClearBtn() {
  const auto row = PassDataSet::GetPlayerPassContents(RaidPass);
  claimAll(row && row->CanGetReward(), [](Claim done) { PassLogic::ContentsAllClear(RaidPass, std::move(done)); });
}
