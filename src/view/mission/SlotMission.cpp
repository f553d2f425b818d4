/*
 * Fills one row of a mission list and claims its reward. MissionRow draws what the kinds of row
 * have in common: the count, the look for the state and the reward. SlotMission takes a type and
 * ids from its parameters, reads the matching model and player row, and passes the results to
 * those shared methods. A finished claim shows the rewards and publishes MissionChange, so that
 * listeners can redraw.
 */
#include "view/mission/SlotMission.h"

#include "control/ui/UIManager.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data/pass/PassModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/MissionLogic.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

using MissionState = MissionModel::MissionState;
using MissionType = MissionModel::MissionType;
using Target = ResultItem::Target;

void MissionRow::OnCreate() {
  CustomSlotInterface::OnCreate();
  // Set once, but it reads the target and id at the click, so it opens whatever reward BuildReward
  // stored last.
  _equipBtn.onClick(this, [this] {
    UIManager::show(UI::Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(_rewardTarget, _rewardId));
  });
}

void showGoalCount(const ui::Text& text, const ui::Slider& bar, int64_t current, int64_t target) {
  // Progress is capped at the goal: 12 of 10 shows "(10/10)" with a full bar, and 3 of 10 shows
  // "(3/10)" with the bar at 0.3.
  const int64_t counted = std::min(current, std::max<int64_t>(target, 0));
  text.set(fmt::format("({}/{})", ZUtil::commaNotation(counted), ZUtil::commaNotation(target)));
  bar.setRange(0, 1);
  // A goal of 0 or less counts as reached, which also avoids dividing by zero.
  bar.set(target <= 0 ? 1.f : static_cast<float>(static_cast<double>(counted) / static_cast<double>(target)));
}

void MissionRow::BuildCount(int64_t current, int64_t target) const {
  showGoalCount(_countText, _progress, current, target);
}

// Relies on the numeric order of the states: Ready is 1 and selects look 2. The enum and the looks
// must change together.
void MissionRow::BuildState(MissionState state) const {
  // The looks are 1 claimable, 2 in progress and 3 claimed.
  _look.active(static_cast<int>(state) + 1);
}

void MissionRow::BuildReward(Target target, int id, int64_t amount) {
  // Stored before the early return below, because the equipment button needs them most in that
  // case.
  _rewardTarget = target;
  _rewardId = id;
  const bool isEquipment = target == Target::CaptainEquipment;
  // Both parts are switched each time, since a reused row may have shown the other kind of reward
  // before.
  _equipBtn.setActive(isEquipment);
  _rewardSlot->setActive(!isEquipment);
  if (isEquipment) return _equipImage.set(CaptainDataSet::GetEquipIcon(id));
  _rewardSlot->BuildInfo(target, id, BBNumber(amount));
}

void SlotMission::OnCreate() {
  MissionRow::OnCreate();
  _claimBtn.onClick(this, &SlotMission::OnClickClaimBtn);
}

void SlotMission::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _missionType = param.get<MissionType>("mission_type");
  _missionId = param.get<int>("mission_id");
  _passId = param.get<int>("pass_id");
  // Only achievements write a tag, so it is emptied first; a reused row would otherwise keep the
  // old one.
  _tagText.set("");
  switch (_missionType) {
    case MissionType::Daily:
    case MissionType::Weekly:
      return BuildLimit(_missionType == MissionType::Daily);
    case MissionType::Repeat:
      return BuildRepeat();
    case MissionType::Achievement:
      return BuildAchievement();
  }
}

namespace {

MissionState stateOf(const Ref<PlayerMission>& row) { return row ? row->state : MissionState::Ready; }

}  // namespace

void SlotMission::BuildLimit(bool isDaily) {
  const auto model = MissionDataSet::GetModel(_missionId);
  _titleText.set(MissionDataSet::GetMissionName(_missionId));
  _descText.set(MissionDataSet::GetObjectiveDesc(model->objective, 0));
  const auto counter = MissionDataSet::GetMissionCount(model->objective);
  // One counter holds both the daily and the weekly count; without a counter the progress is 0.
  BuildCount(counter ? (isDaily ? counter->daily_count : counter->weekly_count) : 0, model->objective_value);
  BuildState(stateOf(MissionDataSet::GetLimit(_missionId)));
  BuildReward(model->rewardType, model->reward_id, model->reward_value);
  BuildPassScore(true);
}

void SlotMission::BuildRepeat() {
  const auto model = MissionDataSet::GetModel(_missionId);
  const auto row = MissionDataSet::GetRepeat(_missionId);
  _titleText.set(MissionDataSet::GetMissionName(_missionId));
  _descText.set(MissionDataSet::GetObjectiveDesc(model->objective, 0));
  // The counter runs on over all rounds, so the goal grows with each claim. With an objective of
  // 10 and 2 claims the goal is 30, and a counter of 25 shows "(25/30)". Without a row it is 10.
  // Widening first makes the product 64-bit.
  const int64_t target = int64_t{model->objective_value} * (row ? row->clear_count + 1 : 1);
  BuildCount(MissionDataSet::getMissionTotalCount(model->objective), target);
  BuildState(stateOf(row));
  BuildReward(model->rewardType, model->reward_id, model->reward_value);
  BuildPassScore(false);
}

void SlotMission::BuildAchievement() {
  const auto row = MissionDataSet::GetPlayerAchievement(_missionId);
  // An achievement without a row starts at step 1. When the current index has no step, the last
  // step is shown instead.
  auto step = MissionDataSet::GetAchievementModel(_missionId, row ? row->current_idx : 1);
  if (!step) step = MissionDataSet::GetLastAchievementModel(_missionId);
  if (!step) return Log::e("No steps for achievement", _missionId);
  _titleText.set(MissionDataSet::GetAchievementName(step));
  _descText.set(MissionDataSet::GetObjectiveDesc(step->objective, step->objective_value));
  const MissionState state = row ? row->getResultState() : MissionState::Ready;
  // A check objective has no running count, so its state supplies one: 0 of 1 while Ready,
  // otherwise 1 of 1.
  if (MissionDataSet::GetObjectiveType(step->objective) == MissionModel::ObjectiveType::Check) {
    BuildCount(state == MissionState::Ready ? 0 : 1, 1);
  } else {
    BuildCount(MissionDataSet::getMissionTotalCount(step->objective), step->objective_value);
  }
  BuildState(state);
  BuildReward(step->rewardType, step->reward_id, step->reward_value);
  if (step->tag_id != 0)
    _tagText.set(Locale::getValue("MISSION.ACHIEVEMENT_TAG", PlayerDataSet::GetTagName(step->tag_id)));
  BuildPassScore(false);
}

// A score appears only for daily and weekly missions, with a pass id other than 0 and an entry for
// this mission in that pass. In other cases the node is hidden, which also clears a reused row.
void SlotMission::BuildPassScore(bool isShown) {
  Ref<PassSeasonMissionModel> score;
  if (isShown && _passId != 0) score = PassDataSet::GetSeasonMissionModel(_passId, _missionId);
  _passScoreObj.setActive(bool(score));
  if (score) _passScoreText.set(ZUtil::commaNotation(score->score));
}

void SlotMission::OnClickClaimBtn() {
  MissionLogic::MissionClear(_missionType, _missionId,
                             {this, [] {
                                // The rewards are read inside the callback, after the claim has
                                // gone through, and shown before the message makes listeners
                                // redraw.
                                UIManager::show(UI::Type::RewardList,
                                                PopupRewardListScreen::MakeParam(MissionDataSet::RewardList()));
                                MM::pub(MM::Key::MissionChange);
                              }});
}
