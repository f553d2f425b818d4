/*
 * Drives the mission display of a mini-game: which goal comes next, how far the player is and the
 * claim of its reward. BuildMission joins the player's claim count and play counter with the
 * mission set of the live event, and nextGoal decides between a one-off and the repeating goal. A
 * claim goes through EventLogic, whose reply rebuilds the display and opens the rewards. Both
 * buttons only show a toast while the attached game is playing.
 */
#include "view/event/minigame/SlotMiniGameMission.h"

#include <fmt/format.h>

#include "control/ui/UIManager.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/mission/MissionModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/event/minigame/MiniGamePopups.h"
#include "view/event/minigame/SlotMiniGame.h"

namespace {

// Gives both event families as their common base, or null without a record. The pointer owns
// nothing: use it at once and do not store it.
const PlayerGrowthEvent* progressOf(bool isSeasonal) {
  if (isSeasonal) {
    const auto seasonal = EventDataSet::playerEventSeasonal();
    return seasonal ? seasonal.get() : nullptr;
  }
  const auto dungeon = EventDataSet::playerEventDungeon();
  return dungeon ? dungeon.get() : nullptr;
}

int missionSetOf(bool isSeasonal) {
  if (isSeasonal) {
    const auto model = EventDataSet::getNowSeasonalModel();
    return model ? model->mini_game_mission_id : 0;
  }
  const auto model = EventDataSet::getNowDungeonModel();
  return model ? model->mini_game_mission_id : 0;
}

}  // namespace

void SlotMiniGameMission::OnCreate() {
  _infoBtn.onClick(this, &SlotMiniGameMission::OnClickInfoBtn);
  _getRewardBtn.onClick(this, &SlotMiniGameMission::OnClickGetRewardBtn);
}

// `slotMiniGame` is only borrowed and may be null, in which case isPlaying() answers false.
void SlotMiniGameMission::Build(int miniGameId, bool isSeasonal, SlotMiniGame* slotMiniGame) {
  _miniGameId = miniGameId;
  _isSeasonal = isSeasonal;
  _slotMiniGame = slotMiniGame;
  _titleText.set(Locale::get(fmt::format("EVENT.MINIGAME_TITLE_{}", miniGameId)));
  BuildMission();
}

// Goals are numbered from 1 and the last one repeats. With 5 goals, a last one-off goal of 100 and
// a repeat of 50, 4 claims give slot 5 with target 100 + 50 * 1 = 150, and 6 claims give 100 + 50
// * 3 = 250.
SlotMiniGameMission::Goal SlotMiniGameMission::nextGoal(int count, int claimed, int64_t lastOnceGoal,
                                                        int64_t repeatGoal) {
  // The target 0 is filled in by BuildMission from the goal's own row.
  if (claimed + 1 < count) return {.slotId = claimed + 1, .target = 0, .isRepeat = false};
  // The repeating goal counts on from the last one-off goal: its first pass aims at that plus one repeat.
  return {.slotId = count, .target = lastOnceGoal + repeatGoal * (claimed - count + 2), .isRepeat = true};
}

void SlotMiniGameMission::BuildMission() {
  const int setId = missionSetOf(_isSeasonal);
  const auto rows = MissionDataSet::GetMiniGameModelList(setId);
  const PlayerGrowthEvent* progress = progressOf(_isSeasonal);
  const int claimed = progress ? progress->mini_game_reward_count : 0;
  const int64_t counter = progress ? progress->mini_game_mission_count : 0;
  // Has to come before `rows.back()` below, which needs at least one row.
  if (rows.empty()) {
    _slotResultRewardBtn->setActive(false);
    _descText.set("");
    _countText.set("");
    _uiTypeSetting.active(1);
    return;
  }
  const int count = static_cast<int>(rows.size());
  const auto lastOnce = MissionDataSet::GetMiniGameNoneRepeatLastModel(setId);
  // The last row is taken as the repeating goal, and its `objective_value` is the distance between
  // two passes, not a total.
  Goal goal = nextGoal(count, claimed, lastOnce ? lastOnce->objective_value : 0, rows.back()->objective_value);
  const auto row = MissionDataSet::GetMiniGameModel(setId, goal.slotId);
  if (!goal.isRepeat) goal.target = row ? row->objective_value : 0;
  _slotResultRewardBtn->setActive(bool(row));
  if (row) _slotResultRewardBtn->BuildInfo(row->rewardType, row->reward_id, row->rewardAmount);
  const std::string key = goal.isRepeat ? "EVENT.MINIGAME_MISSION_REPEAT_TITLE_{}" : "EVENT.MINIGAME_MISSION_TITLE_{}";
  _descText.set(Locale::getValue(fmt::format(fmt::runtime(key), _miniGameId), ZUtil::commaNotation(goal.target)));
  // Plays past the goal count towards no further goal until it is claimed, so the count stops at the goal.
  _countText.set(fmt::format("{}/{}", std::min(counter, goal.target), goal.target));
  // Look 0 means the goal is reached: a counter of 150 against 150 gives 0, while 149 gives 1.
  _uiTypeSetting.active(counter < goal.target ? 1 : 0);
}

bool SlotMiniGameMission::isPlaying() const { return _slotMiniGame && _slotMiniGame->getIsPlaying(); }

void SlotMiniGameMission::OnClickInfoBtn() {
  if (isPlaying()) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
  UIManager::show(UI::Type::EventMiniGameReward,
                  PopupEventMiniGameRewardScreen::MakeParam(_miniGameId, missionSetOf(_isSeasonal)));
}

void SlotMiniGameMission::OnClickGetRewardBtn() {
  if (isPlaying()) return UIManager::playToast(Locale::get("SERVER_minigame_playing"));
  EventLogic::miniGameMissionClear(_isSeasonal, {this, &SlotMiniGameMission::AfterGetReward});
}

// Rebuilds first, so that the display has moved on by the time the reward popup opens over it.
void SlotMiniGameMission::AfterGetReward() {
  BuildMission();
  const auto rewards = EventDataSet::RewardList();
  if (!rewards.empty()) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
}
