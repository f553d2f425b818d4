#include "view/stage/UIStageMainMission.h"

#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/Notices.h"
#include "control/ui/UIManager.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using MissionDataSet::playerMissionManager;

namespace {

/// The steps whose completion is reported to analytics.
constexpr std::array guideList{1,  2,  5,  6,  7,  11, 12, 15, 16, 18,  19,  20,  23,  28, 29,
                               30, 37, 38, 42, 43, 69, 73, 74, 75, 107, 108, 164, 295, 413};

/// Whether the guide step opened, with its knight, the content that is that knight's coming: its announcement names him
/// and tells who he is, so it stands for his card.
bool isKnightAnnounced(int step) {
  using ContentsType = ContentsModel::ContentsType;
  const auto coming = ContentsDataSet::GetContentsModel(ContentsType::HeroTovin);
  return coming && coming->unlockType == ContentsModel::UnlockType::Guide && coming->unlock_value == step &&
         contains(ContentsDataSet::GetNewSpecialContentsOpenList(), ContentsType::HeroTovin);
}

std::string describe(const GuideModel& guide) {
  if (guide.objective == MissionModel::Objective::GuideCount)
    return MissionDataSet::GetObjectiveDesc(guide.objective, 0);
  int64_t progress = MissionDataSet::getMissionTotalCount(guide.objective);
  int target = guide.objective_value;
  if (MissionDataSet::GetObjectiveType(guide.objective) == MissionModel::ObjectiveType::Check) {
    progress = progress >= target;
    target = 1;
  }
  // Past its goal a count stops there.
  return fmt::format("{}\n{}/{}", MissionDataSet::GetObjectiveDesc(guide.objective, guide.objective_value),
                     ZUtil::commaNotation(std::min<int64_t>(progress, target)), ZUtil::commaNotation(target));
}

/// Souls belong to one knight: the popup names him.
std::string soulsMessage(const RefList<ResultItem>& rewards) {
  std::vector<std::string> lines;
  for (const auto& item : rewards) {
    if (item->target == ResultItem::Target::HeroSoul)
      lines.push_back(Locale::getValue("GUIDE.SOULS_FOR", HeroDataSet::GetName(item->reward_id)));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

void UIStageMainMission::OnCreate() { _rewardBtn.onClick(this, &UIStageMainMission::OnClickRewardBtn); }

void UIStageMainMission::OnActivate() {
  follow({MM::Key::MissionUpdateRedDot}, &UIStageMainMission::Build);
  listen(MM::Key::MissionGuideCount, &UIStageMainMission::ChangeGuideCountCb);
}

template <class Row>
bool UIStageMainMission::BuildClaimable(CurrentType type, std::string_view titleKey, const RefList<Row>& rows) {
  const auto row = firstWhere(rows, [](const auto& mission) { return mission->canClear() && mission->missionModel; });
  if (!row) return false;
  _currentType = type;
  _mission = row->missionModel;
  _typeSetting.active(0);
  _nameText.set(Locale::get(titleKey));
  _descText.set(MissionDataSet::GetObjectiveDesc(_mission->objective, 0));
  BuildReward(_mission->rewardType, _mission->reward_id, _mission->reward_value, true);
  // The season pass's points come with a daily or weekly claim, as the missions page says too.
  const int score = type == CurrentType::Repeat ? 0 : PassDataSet::GetLiveSeasonMissionScore(_mission->mission_id);
  _passScoreObj.setActive(score > 0);
  _passScoreText.set("+" + ZUtil::commaNotation(score));
  return true;
}

void UIStageMainMission::Build() {
  using namespace MissionDataSet;
  if (playerMissionManager()->CanClearGuide()) return BuildGuide();
  if (CanClearDaily() && BuildClaimable(CurrentType::Daily, "MISSION.DAILY", GetDailyLimitList())) return;
  if (CanClearWeekly() && BuildClaimable(CurrentType::Weekly, "MISSION.WEEKLY", GetWeeklyLimitList())) return;
  if (CanClearRepeat() && BuildClaimable(CurrentType::Repeat, "MISSION.REPEAT", GetRepeatList())) return;
  BuildGuide();
}

void UIStageMainMission::BuildGuide() {
  const auto guide = playerMissionManager()->getGuideModel();
  _currentType = guide ? CurrentType::Guide : CurrentType::NONE;
  if (!guide) return setActive(false);
  _typeSetting.active(1);
  _passScoreObj.setActive(false);
  _nameText.set(Locale::get("MISSION.GUIDE"));
  _descText.set(describe(*guide));
  BuildReward(guide->rewardType, guide->reward_id, guide->rewardValue, playerMissionManager()->CanClearGuide());
}

/// The reward's own picture, such as the face of the knight that it gives.
void UIStageMainMission::BuildReward(ResultItem::Target target, int rewardId, BBNumber amount, bool canClear) {
  _rewardImage.set(ResultItemUtil::getResultItemSprite(target, rewardId));
  _rewardValueText.set(ResultItemUtil::getAmountStr(target, amount));
  _rewardBtn.setRedDot(canClear);
  setActive(true);
}

void UIStageMainMission::OnClickRewardBtn() {
  const Callback<> afterReward(this, &UIStageMainMission::AfterReward);
  if (_currentType == CurrentType::NONE) return;
  if (_currentType != CurrentType::Guide)
    return MissionLogic::MissionClear(_mission->missionType, _mission->mission_id, afterReward);
  if (playerMissionManager()->CanClearGuide()) return ClaimGoal();
  if (const auto guide = playerMissionManager()->getGuideModel()) UIManager::GuideShortCut(guide->objective);
}

void UIStageMainMission::ClaimGoal() {
  // A toast that offers the goal, tapped now, would claim it twice.
  UIManager::withdrawToasts(Locale::get("GUIDE.CLEAR_NOTICE"));
  MissionLogic::GuideClear({this, &UIStageMainMission::AfterClaim});
}

void UIStageMainMission::OnClickGoalToast() {
  if (playerMissionManager()->CanClearGuide()) ClaimGoal();
}

void UIStageMainMission::AfterClaim(const RefList<ResultItem>& rewards) {
  const int completedId = playerMissionManager()->guide_id - 1;
  if (contains(guideList, completedId)) PluginManager::LogEvent(fmt::format("guide_complete_{:03}", completedId));
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "btn_8");
  _getRewardEff.restart();
  if (_currentType == CurrentType::Guide) {
    UIGuideManager::UpdateGuide();
    // What the step gave is shown before what it opened, the knights last, in their own popup.
    const auto isKnight = [](const auto& item) { return item->target == ResultItem::Target::Hero; };
    _knights = filtered(rewards, isKnight);
    const auto others = filtered(rewards, [&](const auto& item) { return !isKnight(item); });
    // Another reply's rewards may be up, as when the claim of the voyage log that met this step came late: these
    // follow once they have closed.
    if (others.empty()) {
      ShowKnights();
    } else {
      UIManager::showRewardsInTurn(
          PopupRewardListScreen::MakeParam(others, soulsMessage(others), {this, &UIStageMainMission::ShowKnights}));
    }
  }
  Build();
  // The step that follows may be met already, by what came before it: it is told of as it comes, as it would be had it
  // been met now, once what this claim shows has closed.
  if (playerMissionManager()->CanClearGuide()) TellOfGoal();
  InAppLogic::checkViewPopup();
}

// A daily, weekly or repeat mission pays as it does on the missions page, in the reward list, whatever the line has
// come to show since it was tapped; the offers that may follow a claim wait until the list closes.
void UIStageMainMission::AfterReward() {
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "btn_8");
  _getRewardEff.restart();
  UIManager::showRewardsInTurn(
      PopupRewardListScreen::MakeParam(MissionDataSet::RewardList(), {}, [] { InAppLogic::checkViewPopup(); }));
  Build();
}

void UIStageMainMission::ShowKnights() {
  // A knight is shown as he came, new or as the souls of one already aboard; what the step opened follows. A knight
  // whom the opening itself announces is met there once.
  const auto knights = std::exchange(_knights, {});
  if (knights.empty() || isKnightAnnounced(playerMissionManager()->guide_id - 1)) return AnnounceContents();
  UIManager::show(UI::Type::RewardListHero,
                  PopupRewardListHeroScreen::MakeParam(knights, {this, &UIStageMainMission::AnnounceContents}));
}

void UIStageMainMission::AnnounceContents() { ContentsLogic::announceNewContents(); }

void UIStageMainMission::ChangeGuideCountCb() {
  if (_currentType == CurrentType::Guide || playerMissionManager()->CanClearGuide()) BuildGuide();
  if (playerMissionManager()->CanClearGuide()) TellOfGoal();
}

void UIStageMainMission::TellOfGoal() {
  // A boss's fight puts its own HUD in the place of the stage's: the line tells of the goal when it is back.
  _isGoalUntold = true;
  if (isShown()) startRoutine(AnnounceGoal());
}

void UIStageMainMission::onEnabled() {
  if (_isGoalUntold) startRoutine(AnnounceGoal());
}

engine::Routine UIStageMainMission::AnnounceGoal() {
  // Not over a popup, such as the result of the boss that reached the goal.
  co_await engine::until([] { return UIManager::currentType(UI::Layer::Popup) == UI::Type::NONE; });
  // One toast for the goal, however many times it was told of while this waited.
  if (!std::exchange(_isGoalUntold, false) || !playerMissionManager()->CanClearGuide()) co_return;
  UIManager::playToast(Locale::get("GUIDE.CLEAR_NOTICE"), SlotToastMessage::ToastType::Mission,
                       {this, &UIStageMainMission::OnClickGoalToast});
}
