/*
 * Lists the missions that run on lifetime counters and claims their rewards, singly or together.
 * The page reduces each model to an id and a category, and a slot looks the model up again from
 * these two when it is activated. A single claim publishes MissionChange, which the page answers
 * by refreshing its list; claiming all redraws the list from its own callback.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/DappMissionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "view/mission/SlotMission.h"

namespace {

using MissionState = MissionModel::MissionState;
using Target = ResultItem::Target;

// A mission without a player row counts as Ready, which is drawn as in progress.
MissionState stateOf(int missionId) {
  const auto row = DappMissionDataSet::GetPlayerDappMission(missionId);
  return row ? row->state : MissionState::Ready;
}

/// A mission on a lifetime counter; one that pays a wallet token is claimed in the wallet, not here.
class SlotMissionDapp final : public MissionRow {
 public:
  using MissionRow::MissionRow;

  static Param MakeParam(int missionId, int category) { return {{"mission_id", missionId}, {"category", category}}; }

  void OnCreate() override {
    MissionRow::OnCreate();
    _claimBtn.onClick(this, &SlotMissionDapp::OnClickGetRewardBtn);
    // Hidden once at creation, because nothing in this slot shows it again.
    _passScoreObj.setActive(false);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _missionId = param.get<int>("mission_id");
    _category = param.get<int>("category");
    _model = DappMissionDataSet::GetDappMissionModel(_missionId, _category);
    // Set both ways on each activation: a slot that was hidden for a missing model must reappear
    // when it is reused for a mission that has one.
    root().setActive(bool(_model));
    if (!_model) return Log::w("No dapp mission", _missionId, _category);
    _titleText.set(DappMissionDataSet::GetMissionName(_model->objective));
    _descText.set(MissionDataSet::GetObjectiveDesc(_model->objective, _model->objective_value));
    BuildCount(MissionDataSet::getMissionTotalCount(_model->objective), _model->objective_value);
    BuildState(stateOf(_missionId));
    BuildReward(_model->reward_type, _model->reward_id, _model->reward_value);
  }

 private:
  void OnClickGetRewardBtn() {
    // The model is null if the last activation found none.
    if (!_model) return;
    if (_model->reward_type == Target::Usdt) return UIManager::playToast(Locale::get("MISSION.CANNOT_USDT_RECEIVE"));
    // The callback captures nothing from the slot, which may show another mission by the time the
    // answer comes. The reward list is opened before MissionChange makes the page refresh.
    DappMissionLogic::MissionClear(_missionId, _category, [] {
      UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(DappMissionDataSet::RewardList()));
      MM::pub(MM::Key::MissionChange);
    });
  }

  ui::Node _passScoreObj = child("passScoreObj");
  Ref<MissionDappModel> _model;
  int _missionId = 0;
  int _category = 0;
};

/// The missions on the lifetime counters, claimed one by one or all at once.
class PageDappMission final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _allClearBtn.onClick(this, &PageDappMission::OnClickAllClearBtn);
    _helpBtn.onClick(this, [] { UIManager::show(UI::Type::PopupDappInfo); });
  }

  void onActivate(const Param&) override {
    // Only later changes are handled here; the first build waits for AfterActivate.
    listen(MM::Key::MissionChange, [this] {
      BuildScroll(true);
      BuildAllClearBtn();
    });
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    BuildScroll(false);
    BuildAllClearBtn();
  }

 private:
  /// Each slot finds its model by the model's own category.
  void BuildScroll(bool isRefresh) {
    auto models = DappMissionDataSet::GetModelList();
    // Sorts by the number of the state, which puts claimable (0) before in progress (1) and
    // claimed (2).
    sortBy(models, [](const auto& model) { return static_cast<int>(stateOf(model->id)); });
    auto items =
        mapped(models, [](const auto& model) { return SlotMissionDapp::MakeParam(model->id, model->category); });
    // A refresh hands new items to a list that is already built, so a call with false has to come
    // first.
    if (isRefresh) return _scroll->refresh(std::move(items));
    _scroll->build<SlotMissionDapp>(std::move(items));
  }

  void BuildAllClearBtn() { _allClearBtn.EnableSettingActive(DappMissionDataSet::CanClear()); }

  void OnClickAllClearBtn() {
    if (!DappMissionDataSet::CanClear()) return UIManager::playToast(Locale::get("MISSION.CANNOT_ALL_RECEIVE"));
    DappMissionLogic::MissionAllClear(
        0, {this, [this] {
              // Several missions can pay the same item, so the rewards are merged before they are
              // shown.
              UIManager::show(UI::Type::RewardList,
                              PopupRewardListScreen::MakeParam(
                                  ResultItemUtil::MergeResultItemList(DappMissionDataSet::RewardList())));
              // This path publishes no MissionChange, so the page has to redraw its list and
              // button itself.
              BuildScroll(false);
              BuildAllClearBtn();
            }});
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  UIButtonUtil _allClearBtn = child("allClearBtn");
  ui::Button _helpBtn = child("helpBtn");
};

const auto registered = UIMeta::page<PageDappMission>(UI::Type::Dapp, "mission/PageDappMission").add();

}  // namespace
