// The Mission tab of the event popups: the seasonal and dungeon events' missions with their achievement track, and the
// short event's days of missions with its score steps.

#include <algorithm>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/event/EventPanels.h"

using MissionState = MissionModel::MissionState;
using MissionType = MissionModel::MissionType;

namespace {

// Gives both kinds of event one model type, so the track and the panel need a single path for the
// two. The result may be null, and callers test it before use.
Ref<GrowthEventModel> growthModel(bool isSeasonal, int contentId) {
  if (isSeasonal) return EventDataSet::getSeasonalModel(contentId);
  return EventDataSet::getDungeonModel(contentId);
}

// The player's side of the same event: the points collected and the number of track slots claimed.
// Null counts as no points and nothing claimed.
Ref<PlayerGrowthEvent> growthProgress(bool isSeasonal) {
  if (isSeasonal) return EventDataSet::playerEventSeasonal();
  return EventDataSet::playerEventDungeon();
}

Ref<PlayerMissionEvent> playerMission(bool isSeasonal, int missionId) {
  if (isSeasonal) return MissionDataSet::GetSeasonalEvent(missionId);
  return MissionDataSet::GetDungeonEvent(missionId);
}

// A mission without a row of the player's counts as Ready, so it is listed and drawn like one not
// yet fulfilled.
MissionState stateOf(const Ref<PlayerMission>& row) { return row ? row->state : MissionState::Ready; }

// Returns 0 when no event of the type is running; the panels keep the result as their contentId
// and use it for every lookup.
int liveContentId(GameEventType type) {
  const auto event = EventDataSet::GetEventByType(type);
  return event ? event->content_id : 0;
}

// isMail tells the popup that the rewards went to the mailbox and not straight to the player. The
// claims of track slots and score steps set it, the mission claims do not.
void showRewards(RefList<ResultItem> rewards, bool isMail = false, std::string message = {}, Callback<> closeCb = {}) {
  UIManager::show(UI::Type::RewardList,
                  PopupRewardListScreen::MakeParam(std::move(rewards), std::move(message), std::move(closeCb), isMail));
}

/// The rewards of the track's slots from `first` to `last`, both included.
RefList<ResultItem> trackRewards(int achieveRewardId, int first, int last) {
  RefList<ResultItem> rewards;
  for (const auto& row : EventDataSet::getAchieveRewardList(achieveRewardId)) {
    // Slots are chosen by id and not by position: first 3 and last 5 take the rows with ids 3, 4
    // and 5, and a first above last gives an empty list.
    if (row->slot_id >= first && row->slot_id <= last) rewards.push_back(row->toResultItem());
  }
  return rewards;
}

/// The last slot of the track that the points reach and that is not yet claimed; 0 when there is none.
int claimableTrackSlot(bool isSeasonal, int contentId) {
  const auto model = growthModel(isSeasonal, contentId);
  const auto progress = growthProgress(isSeasonal);
  if (!model || !progress) return 0;
  int slot = 0;
  for (const auto& row : EventDataSet::getAchieveRewardList(model->achieve_reward_id)) {
    // The claimed count is compared with slot ids, which works because slots are claimed in order
    // from 1. With 2 claimed, 300 points and goals of 200, 300 and 500 on slots 3, 4 and 5, the
    // result is 4.
    if (row->slot_id > progress->achieve_reward_count && row->achieve_count <= progress->mission_achieve_count)
      slot = std::max(slot, row->slot_id);
  }
  return slot;
}

/// The points of an event that its missions pay besides their items: they fill the event's bars and put the player on
/// its boards, and are no item of the rewards, so the popup names them in words.
struct EventPoints {
  int achieve = 0;
  int score = 0;
  std::string_view scoreKey;

  // A snapshot of the totals as they stand now. Only the seasonal event has a score; for the
  // dungeon event it stays 0, so no line for it can appear in gainedSince.
  static EventPoints growth(bool isSeasonal) {
    const auto progress = growthProgress(isSeasonal);
    const auto seasonal = isSeasonal ? EventDataSet::playerEventSeasonal() : nullptr;
    return {progress ? progress->mission_achieve_count : 0, seasonal ? seasonal->score : 0, "EVENT.RANKING_POINTS"};
  }
  // The short event has no achievement points, so that total is 0 in every snapshot. The trailing
  // underscore is there because short is a keyword.
  static EventPoints short_() {
    const auto progress = EventDataSet::playerEventShort();
    return {0, progress ? progress->score : 0, "EVENT.SHORT_MISSION_SCORE"};
  }

  /// One line for each kind of points that grew since `before`.
  std::string gainedSince(const EventPoints& before) const {
    std::vector<std::string> lines;
    const auto line = [&](std::string_view nameKey, int gained) {
      // A total of 120 before and 150 after gives a line for 30. Totals that stayed equal or fell
      // give none, and with no line at all the message is empty.
      if (gained > 0)
        lines.push_back(Locale::getValue("EVENT.POINTS_GAINED", Locale::get(nameKey), ZUtil::commaNotation(gained)));
    };
    line("EVENT.ACHIEVE_POINTS", achieve - before.achieve);
    line(scoreKey, score - before.score);
    return fmt::to_string(fmt::join(lines, "\n"));
  }
};

}  // namespace

// The achievement track.

void SlotEventAchieveRewardPoint::OnCreate() {
  _slotResultRewardBtn->OnCreate();
  _getRewardBtn.onClick(this, &SlotEventAchieveRewardPoint::OnClickRewardBtn);
}

// Binds the point to one slot of a track. The ids are stored because the tap and its reply need
// them later, and a slot missing from the table hides the point.
void SlotEventAchieveRewardPoint::Build(int id, int slotId, bool isSeasonal) {
  _id = id;
  _slotId = slotId;
  _isSeasonal = isSeasonal;
  _model = EventDataSet::getAchieveReward(id, slotId);
  setActive(bool(_model));
  if (!_model) return;
  _slotResultRewardBtn->BuildInfo(_model->rewardType, _model->reward_id, BBNumber(_model->reward_value));
  _achieveText.set(ZUtil::commaNotation(_model->achieve_count));
  BuildClear();
}

// Chooses between three looks: claimed, ready to claim, or neither while the points fall short.
// For slot 3 with a goal of 200, 250 points and 2 slots claimed show the button; once 3 are
// claimed the mark takes its place. It reads the model unchecked, so it may run only after Build
// has found one.
void SlotEventAchieveRewardPoint::BuildClear() {
  const auto progress = growthProgress(_isSeasonal);
  const int points = progress ? progress->mission_achieve_count : 0;
  const bool claimed = progress && progress->achieve_reward_count >= _slotId;
  const bool reached = points >= _model->achieve_count;
  _getRewardObj.setActive(reached && !claimed);
  _alreadyGetObj.setActive(claimed);
}

// The request names this slot alone. The reply brings the first slot that was paid, which can lie
// before this one when earlier slots were still open.
void SlotEventAchieveRewardPoint::OnClickRewardBtn() {
  const Callback<int> after{this, &SlotEventAchieveRewardPoint::AfterReward};
  if (_isSeasonal) return EventLogic::getSeasonalAchieveReward(_slotId, after);
  EventLogic::getDungeonAchieveReward(_slotId, after);
}

/// Every slot from the first one paid to this one, both included. The track pays into the mailbox, and the popup says
/// so, since nothing that the player holds has changed yet.
void SlotEventAchieveRewardPoint::AfterReward(int startSlotId) {
  showRewards(trackRewards(_id, startSlotId, _slotId), true);
  // The panel listens for this message and redraws the track and its claim button; the mission
  // list is left alone, since a track claim changes no mission.
  MM::pub(MM::Key::EventAchieveRewardUpdate);
}

void SlotEventAchieveReward::OnCreate() {
  for (auto& point : _rewardList) point->OnCreate();
  _lastReward->OnCreate();
}

// Draws the whole track against the points collected. Without a model the track is empty: every
// point is hidden and the goal reads 0.
void SlotEventAchieveReward::Build(int eventId, bool isSeasonal) {
  const auto model = growthModel(isSeasonal, eventId);
  const auto track =
      model ? EventDataSet::getAchieveRewardList(model->achieve_reward_id) : RefList<EventAchieveReward>{};
  const auto progress = growthProgress(isSeasonal);
  const int points = progress ? progress->mission_achieve_count : 0;
  const int maximum = track.empty() ? 0 : track.back()->achieve_count;
  _achieveText.set(ZUtil::commaNotation(points) + "/" + std::to_string(maximum));
  // The last slot has a place of its own; the others take the points in order, and points beyond them hide.
  for (int i = 0; i < countOf(_rewardList); ++i) {
    // The last slot is left out here: a track of 5 shows list points 0 to 3, and its fifth slot
    // goes to the separate last reward.
    const bool isShown = i + 1 < countOf(track);
    _rewardList[i]->setActive(isShown);
    if (isShown) _rewardList[i]->Build(model->achieve_reward_id, track[i]->slot_id, isSeasonal);
  }
  _lastReward->setActive(!track.empty());
  if (!track.empty()) _lastReward->Build(model->achieve_reward_id, track.back()->slot_id, isSeasonal);
  // The range is kept at 1 or more so that it never collapses to zero width. An empty track shows
  // a full bar, and points above the last goal stop at the end.
  _slider.setRange(0, static_cast<float>(std::max(maximum, 1)));
  _slider.set(maximum <= 0 ? 1.f : static_cast<float>(std::min(points, maximum)));
}

// The seasonal and dungeon missions.

void SlotEventMission::OnCreate() {
  MissionRow::OnCreate();
  _claimBtn.onClick(this, &SlotEventMission::OnClickGetRewardBtn);
}

// The fields have to be set before Build, which looks up the model and the player's row by them;
// the claim button reads them again later.
void SlotEventMission::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _missionType = param.get<MissionType>("mission_type");
  _missionId = param.get<int>("mission_id");
  _isSeasonal = param.get<bool>("is_seasonal");
  // The score mark is shown by the short event's rows only.
  _passScoreObj.setActive(false);
  if (_missionType == MissionType::Repeat || _missionType == MissionType::Daily)
    return Build(_missionType == MissionType::Repeat);
  setActive(false);  // the event sets hold daily and repeat missions only
}

// Fills the row from the event's mission table and the player's progress. Either the player's row
// or the counter may be missing, and then the mission counts as never claimed or the count as 0.
void SlotEventMission::Build(bool isRepeat) {
  const auto model = _isSeasonal ? MissionDataSet::GetSeasonalEventModel(_missionId)
                                 : MissionDataSet::GetDungeonEventModel(_missionId);
  if (!model) return setActive(false);
  const auto row = playerMission(_isSeasonal, _missionId);
  _titleText.set(_isSeasonal ? MissionDataSet::GetSeasonalEventMissionName(_missionId)
                             : MissionDataSet::GetDungeonEventMissionName(_missionId));
  _descText.set(MissionDataSet::GetObjectiveDesc(model->objective, model->objective_value));
  const auto counter = MissionDataSet::GetMissionCount(model->objective);
  if (isRepeat) {
    // A repeat mission is measured on the total count, which is not reset by a claim, so its goal
    // grows instead: for a value of 10 and 3 claims the goal is 10 * 4 = 40. The product is taken
    // in 64 bits because it keeps growing with the claims.
    BuildCount(counter ? counter->total_count : 0, int64_t{model->objective_value} * (row ? row->clear_count + 1 : 1));
  } else {
    // A daily mission compares the day's count with a fixed goal.
    BuildCount(counter ? counter->daily_count : 0, model->objective_value);
  }
  BuildState(stateOf(row));
  BuildReward(model->rewardType, model->reward_id, model->reward_value);
}

void SlotEventMission::OnClickGetRewardBtn() {
  // The snapshot is taken while the callback is made, before the request goes out, so the popup
  // can name the points this claim brought. The kind of event is copied too, so the reply does not
  // depend on what the row shows by then.
  const Callback<> after{this, [isSeasonal = _isSeasonal, before = EventPoints::growth(_isSeasonal)] {
                           showRewards(MissionDataSet::RewardList(), false,
                                       EventPoints::growth(isSeasonal).gainedSince(before));
                           MM::pub(MM::Key::MissionEventChange);
                         }};
  if (_isSeasonal) return MissionLogic::SeasonalEventMissionClear(_missionId, after);
  MissionLogic::DungeonEventMissionClear(_missionId, after);
}

void PanelEventMission::OnCreate() {
  UIPanel::OnCreate();
  _slotEventAchieveReward->OnCreate();
  _allClearBtn.onClick(this, &PanelEventMission::OnClickAllClearBtn);
  // Each tick rewrites the countdown text, and the end of the countdown fetches the next day's
  // missions.
  _dailyTimer.setTickCallback({this, &PanelEventMission::OnTickDailyTimer});
  _dailyTimer.setCompleteCallback({this, &PanelEventMission::OnCompleteDailyTimer});
}

void PanelEventMission::OnActivate() {
  UIPanel::OnActivate();
  // The panel can be activated again and again; dropping the old subscriptions first keeps one
  // message from rebuilding it several times.
  stopListening();
  contentId = liveContentId(_isSeasonal ? GameEventType::SeasonalEvent : GameEventType::DungeonEvent);
  // The timer has to be set before Build, which writes the remaining time from its end time at
  // once instead of waiting for the first tick.
  _dailyTimer.setTime(MissionDataSet::playerMissionManager()->daily_refresh_at);
  Build();
  listen(MM::Key::MissionEventChange, &PanelEventMission::Build);
  // A claimed track slot changes the track and what is left to claim, so these two are redrawn
  // without rebuilding the list.
  listen(MM::Key::EventAchieveRewardUpdate, [this] {
    _slotEventAchieveReward->Build(contentId, _isSeasonal);
    BuildAllClearBtn();
  });
}

void PanelEventMission::Build() {
  OnTickDailyTimer();
  _slotEventAchieveReward->Build(contentId, _isSeasonal);
  BuildScroll();
  BuildAllClearBtn();
}

/// Claimable first, then those in progress, then the claimed, each in table order.
void PanelEventMission::BuildScroll() {
  const auto model = growthModel(_isSeasonal, contentId);
  auto missions = model ? MissionDataSet::GetEventModelList(model->mission_id) : RefList<MissionEventModel>{};
  // The key is the number of the state, so the order of the MissionState values decides the order
  // on screen. Changing the enum would rearrange this list.
  sortBy(missions, [this](const auto& mission) {
    return static_cast<int>(stateOf(playerMission(_isSeasonal, mission->mission_id)));
  });
  _scroll->build<SlotEventMission>(mapped(missions, [this](const auto& mission) {
    return SlotEventMission::MakeParam(mission->missionType, mission->mission_id, _isSeasonal);
  }));
}

bool PanelEventMission::canClaimMissions() const {
  return _isSeasonal ? MissionDataSet::CanClearSeasonalEvent() : MissionDataSet::CanClearDungeonEvent();
}

void PanelEventMission::BuildAllClearBtn() {
  // One button serves both sources: it is lit when a mission can be claimed or when a track slot
  // is reached and still open.
  _allClearBtn.EnableSettingActive(canClaimMissions() || claimableTrackSlot(_isSeasonal, contentId) > 0);
}

void PanelEventMission::OnTickDailyTimer() {
  _dailyRefreshTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _dailyTimer.end_time()));
}

/// The missions first, since their points may reach further slots of the track, which are claimed once their rewards
/// popup closes.
void PanelEventMission::OnClickAllClearBtn() {
  // With nothing to claim at all the server is asked all the same, and its refusal says why.
  if (!canClaimMissions() && claimableTrackSlot(_isSeasonal, contentId) > 0) return ClaimTrack();
  // The snapshot is taken before the request. In the reply the panel is rebuilt first and the
  // popup opened over it; closing the popup starts the track claim, which reads the points anew
  // and so counts those the missions have just paid.
  EventLogic::missionAllClear(_isSeasonal, {this, [this, before = EventPoints::growth(_isSeasonal)] {
                                              Build();
                                              showRewards(MissionDataSet::RewardList(), false,
                                                          EventPoints::growth(_isSeasonal).gainedSince(before),
                                                          {this, &PanelEventMission::ClaimTrack});
                                            }});
}

/// The track pays into the mailbox, as a slot of it does when tapped.
void PanelEventMission::ClaimTrack() {
  const int slot = claimableTrackSlot(_isSeasonal, contentId);
  // Nothing is open on the track, so no request is sent and the panel is only redrawn.
  if (slot == 0) return Build();
  // The slot is captured because it can't be worked out again in the reply: by then it counts as
  // claimed and claimableTrackSlot would pass over it. The rewards shown run from the first slot
  // paid to this one.
  const Callback<int> after{this, [this, slot](int startSlotId) {
                              const auto model = growthModel(_isSeasonal, contentId);
                              if (model) showRewards(trackRewards(model->achieve_reward_id, startSlotId, slot), true);
                              MM::pub(MM::Key::EventAchieveRewardUpdate);
                              Build();
                            }};
  if (_isSeasonal) return EventLogic::getSeasonalAchieveReward(slot, after);
  EventLogic::getDungeonAchieveReward(slot, after);
}

/// The new day's missions, and a countdown to the day after.
void PanelEventMission::OnCompleteDailyTimer() {
  // The next refresh time is read once the reply has come, not when the request goes out, and the
  // timer is set before Build draws the countdown.
  MissionLogic::EventPage({this, [this] {
                             _dailyTimer.setTime(MissionDataSet::playerMissionManager()->daily_refresh_at);
                             Build();
                           }});
}

// The short event.

void SlotShortEventMission::OnCreate() {
  MissionRow::OnCreate();
  _claimBtn.onClick(this, &SlotShortEventMission::OnClickGetRewardBtn);
}

void SlotShortEventMission::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _shortModel = param.get("shortModel", Ref<MissionEventShortModel>{});
  // Both lookups need the model, so a missing one leaves row and counter null, and the single test
  // below covers all three cases.
  const auto row = _shortModel
                       ? MissionDataSet::GetPlayerMissionEventShort(_shortModel->id, _shortModel->day, _shortModel->idx)
                       : nullptr;
  const auto counter =
      _shortModel ? MissionDataSet::GetPlayerMissionEventShortCount(_shortModel->id, _shortModel->objective) : nullptr;
  if (!row || !counter) {
    Log::w("[SlotShortEventMission] OnActivate - shortModel or playerCount or playermission is null");
    return setActive(false);
  }
  const auto& model = *_shortModel;
  // The state is kept because the claim button decides by it later, without looking the row up
  // again.
  _state = row->state;
  BuildReward(model.reward_type, model.reward_id, model.reward_value);
  _titleText.set(MissionDataSet::GetObjectiveDesc(model.objective, model.objective_value));
  _descText.set(Locale::getValue("EVENT.SHORT_MISSION_GOAL", ZUtil::commaNotation(model.objective_value)));
  _passScoreObj.setActive(true);
  _scoreText.set(ZUtil::commaNotation(model.reward_score));
  // A check objective is either done or not, so its bar reads 0/1 while the mission is Ready and
  // 1/1 after that. Other objectives show the counter against their goal.
  if (MissionDataSet::GetObjectiveType(model.objective) == MissionModel::ObjectiveType::Check) {
    BuildCount(_state == MissionState::Ready ? 0 : 1, 1);
  } else {
    BuildCount(counter->count, model.objective_value);
  }
  BuildState(_state);
}

void SlotShortEventMission::OnClickGetRewardBtn() {
  // The end of the event is tested first, since the popup can stay open past it. The two states
  // that cannot be claimed are then answered with a toast and no request.
  if (!EventDataSet::GetEventByType(GameEventType::ShortEvent))
    return UIManager::playToast(Locale::get("SERVER_event_end"));
  if (_state == MissionState::Ready) return UIManager::playToast(Locale::get("SERVER_mission_cannot_clear"));
  if (_state == MissionState::Clear) return UIManager::playToast(Locale::get("SERVER_mission_already_clear"));
  const auto& model = *_shortModel;
  // The snapshot from before the request gives the score gained. The message is sent even when the
  // reply carries no reward, so the panel redraws either way.
  const Callback<Ref<ResultItem>> after{this, [before = EventPoints::short_()](Ref<ResultItem> reward) {
                                          if (reward)
                                            showRewards({reward}, false, EventPoints::short_().gainedSince(before));
                                          MM::pub(MM::Key::EventShortMissionClear);
                                        }};
  MissionLogic::ShortEventMissionClear(model.id, model.day, model.idx, after);
}

void PanelShortEventMission::OnCreate() {
  UIPanel::OnCreate();
  for (auto& reward : _scoreRewards) reward->OnCreate();
  for (int day = 1; day <= countOf(_dayToggles); ++day) {
    const ui::Toggle& toggle = _dayToggles[day - 1];
    ui::Text(toggle).set(Locale::getValue("EVENT.SHORT_MISSION_DAY", std::to_string(day)));
    // Days count from 1 and toggles from 0. Being switched off is ignored, so changing the day
    // builds the panel for the new day only.
    toggle.onChange(this, [this, day](bool isOn) {
      if (!isOn) return;
      _day = day;
      Build();
    });
  }
  _getScoreRewardBtn.onClick(this, &PanelShortEventMission::OnClickScoreRewardBtn);
  _allClearBtn.onClick(this, &PanelShortEventMission::OnClickAllClearBtn);
}

void PanelShortEventMission::OnActivate() {
  UIPanel::OnActivate();
  stopListening();
  contentId = liveContentId(GameEventType::ShortEvent);
  // The day chosen last is kept between activations. Its toggle is set without a notification
  // because the handler would run Build as well, which follows here anyway.
  _dayToggles.at(_day - 1).setWithoutNotify(true);
  Build();
  listen(MM::Key::EventShortMissionClear, &PanelShortEventMission::Build);
}

// Also runs after each single claim, through the message that the rows send, since a claim changes
// the score, the order of the list and what is left to claim.
void PanelShortEventMission::Build() {
  BuildScoreReward();
  BuildScroll();
  _allClearBtn.EnableSettingActive(MissionDataSet::CanClearShortEvent());
}

/// The next step's three rewards and its goal; look 2 once every step is claimed.
void PanelShortEventMission::BuildScoreReward() {
  const auto player = EventDataSet::playerEventShort();
  const int score = player ? player->score : 0;
  _score.set(ZUtil::commaNotation(score));
  // score_reward counts the steps already claimed, so with 2 claimed this is step 3. A player
  // without a record starts at step 1.
  const int step = (player ? player->score_reward : 0) + 1;
  const auto goal = EventDataSet::GetEventShortScoreModel(contentId, step, 1);
  if (!goal) return _scoreRewardTypeSetting.active(2);
  // Reward rows count from 1 within a step, and the first of them also carries the step's goal. A
  // place without a row is hidden.
  for (int idx = 1; idx <= countOf(_scoreRewards); ++idx) {
    const auto row = EventDataSet::GetEventShortScoreModel(contentId, step, idx);
    _scoreRewards[idx - 1]->setActive(bool(row));
    if (row) _scoreRewards[idx - 1]->BuildInfo(row->reward_type, row->reward_id, BBNumber(row->reward_value));
  }
  _goalScore.set(Locale::getValue("EVENT.SHORT_MISSION_POINT"));
  // The score itself stands above; the step counts no further than its goal.
  _goalScoreCount.set("(" + ZUtil::commaNotation(std::min(score, goal->score)) + "/" +
                      ZUtil::commaNotation(goal->score) + ")");
  // Look 1 means the goal is reached and look 0 that it is not: a score of 250 against a goal of
  // 200 reads (200/200) with look 1.
  _scoreRewardTypeSetting.active(score >= goal->score ? 1 : 0);
}

/// The day's missions: claimable first, then in progress, then claimed, each by its order.
void PanelShortEventMission::BuildScroll() {
  auto missions = MissionDataSet::GetEventShortModelList(contentId, _day);
  // The pair compares the state first and the table's order only between missions in the same
  // state.
  sortBy(missions, [](const auto& mission) {
    const auto row = MissionDataSet::GetPlayerMissionEventShort(mission->id, mission->day, mission->idx);
    return std::pair(static_cast<int>(stateOf(row)), mission->order);
  });
  _scroll->build<SlotShortEventMission>(mapped(missions, SlotShortEventMission::MakeParam));
}

// Repeats the test behind look 1 on the current data, so a tap before the goal is reached, or
// after the last step, sends nothing.
void PanelShortEventMission::OnClickScoreRewardBtn() {
  const auto player = EventDataSet::playerEventShort();
  if (!player) return;
  const auto goal = EventDataSet::GetEventShortScoreModel(contentId, player->score_reward + 1, 1);
  if (!goal || player->score < goal->score) return;
  EventLogic::GetShortScoreReward({this, [this](RefList<ResultItem> rewards) {
                                     showRewards(std::move(rewards), true);
                                     MM::pub(MM::Key::EventShortScoreReward);
                                     // The panel does not listen for the score reward message
                                     // itself, so it moves on to the next step by this call.
                                     Build();
                                   }});
}

void PanelShortEventMission::OnClickAllClearBtn() {
  // Here too the score is noted before the request, so the popup names the sum that all the
  // claimed missions brought. No message is sent, and the panel rebuilds itself directly.
  EventLogic::shortMissionAllClear({this, [this, before = EventPoints::short_()] {
                                      showRewards(MissionDataSet::RewardList(), false,
                                                  EventPoints::short_().gainedSince(before));
                                      Build();
                                    }});
}
