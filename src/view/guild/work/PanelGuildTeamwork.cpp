/*
 * Runs the guild tab with two halves: joint operations with their milestones, and daily missions
 * next to the guild boss season. One toggle handler per half keeps a single half visible. The
 * slots do not call the panel; they publish message keys that it listens to while active, and it
 * rebuilds the parts concerned. A claimed mission goes from the slot's request to a published key,
 * then to an effect under a held veil, and the end of that effect opens the rewards and rebuilds
 * the missions.
 */
#include "view/guild/work/PanelGuildTeamwork.h"

#include <algorithm>

#include "control/ui/UIManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/GuildMissionLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Common.h"
#include "game/screens/Profile.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

// Strictly later, so at the very moment of the given time the wait is not over yet. A time of 0
// counts as long past.
bool isAfter(int64_t time) { return TimeControl::getCurrentServerTime() > time; }

}  // namespace

// ---- a joint operation ----

SlotGuildTeamwork::SlotGuildTeamwork(ui::Node root) : CustomSlotInterface(std::move(root)) {
  // Each place node is kept twice, once for the name text inside it and once as the switch of its
  // own look.
  for (int i = 0; i < GuildTeamwork::PlaceCount; ++i) {
    const ui::Node place = child("place" + std::to_string(i));
    _slotJoinTeamworkArr[i] = {place.child("nameText"), place};
  }
}

void SlotGuildTeamwork::OnCreate() {
  CustomSlotInterface::OnCreate();
  _joinBtn.onClick(this, &SlotGuildTeamwork::OnClickJoinBtn);
  _teamworkTimer.setTickCallback({this, &SlotGuildTeamwork::OnTickTeamworkTimer});
  _teamworkTimer.setCompleteCallback({this, &SlotGuildTeamwork::OnCompleteTeamworkTimer});
}

void SlotGuildTeamwork::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  _guildTeamwork = GuildDataSet::getGuildTeamwork(param.get<int>("teamwork_id"));
  BuildInfo();
}

void SlotGuildTeamwork::BuildInfo() {
  // The operation may be gone from the guild data by the time the row is built; the slot then
  // hides, and the timer and click handlers check for null as well.
  if (!_guildTeamwork) return setActive(false);
  setActive(true);
  const int myId = PlayerDataSet::getPlayer()->id;
  // Later steps override earlier ones: creator, then a seat held by the player, then completion. A
  // creator who is also found in a place shows AlreadyJoin while the operation is open and
  // MyComplete once it is done, so the order must stay.
  _teamworkState = TeamworkState::Normal;
  _creatorNameText.setLiteral(_guildTeamwork->create_name);
  if (_guildTeamwork->create_id == myId) _teamworkState = TeamworkState::MyTeamwork;
  for (int i = 0; i < GuildTeamwork::PlaceCount; ++i) {
    const SlotJoinTeamwork& place = _slotJoinTeamworkArr[i];
    const int memberId = _guildTeamwork->dataList[i];
    if (memberId == myId) {
      place.nameText.setLiteral(PlayerDataSet::getPlayer()->name);
      place.typeSetting.active(2);
      _teamworkState = TeamworkState::AlreadyJoin;
    } else if (memberId != 0) {
      // Someone who has left the guild still fills his place: it keeps the taken look, with a text
      // in place of the name that can no longer be looked up.
      const auto member = GuildDataSet::getGuildMember(memberId);
      if (member)
        place.nameText.setLiteral(member->player_name);
      else
        place.nameText.set(Locale::get("GUILD.TEAMWORK_QUIT_NAME"));
      place.typeSetting.active(1);
    } else {
      place.nameText.set("");
      place.typeSetting.active(0);
    }
  }
  if (_guildTeamwork->isComplete())
    _teamworkState = _guildTeamwork->create_id == myId ? TeamworkState::MyComplete : TeamworkState::Complete;
  // The state is passed on as the look to show, so the order of the enum and the looks in the
  // layout must agree.
  _stateTypeSetting.active(_teamworkState);
  _teamworkTimer.setTime(_guildTeamwork->expire_at);
  _teamworkTimer.tickOn();
  // Writes the remaining time at once, so a reused row does not wait for a tick with the text of
  // another operation.
  OnTickTeamworkTimer();
}

void SlotGuildTeamwork::OnTickTeamworkTimer() {
  _timeText.set(_guildTeamwork
                    ? TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _guildTeamwork->expire_at)
                    : "");
}

void SlotGuildTeamwork::OnCompleteTeamworkTimer() {
  OnTickTeamworkTimer();
  // An operation that runs out uses the same key as a join, so the panel rebuilds the list, the
  // player's count and the milestones without a separate path for expiry.
  MM::pub(MM::Key::GuildTeamworkJoin);
}

void SlotGuildTeamwork::OnClickJoinBtn() {
  if (!_guildTeamwork) return;
  // The creator and a member who has already joined are refused here without a request. Otherwise
  // the join is sent, and its callback publishes the key that makes the panel rebuild.
  switch (_teamworkState) {
    case TeamworkState::MyTeamwork:
      return UIManager::playToast(Locale::get("SERVER_teamwork_creater_cannot_join"));
    case TeamworkState::AlreadyJoin:
      return UIManager::playToast(Locale::get("SERVER_already_join_teamwork"));
    default:
      GuildLogic::joinTeamwork(_guildTeamwork->id, {this, [] { MM::pub(MM::Key::GuildTeamworkJoin); }});
  }
}

// ---- a milestone ----

SlotGuildTeamworkReward::SlotGuildTeamworkReward(ui::Node root) : CustomSlotInterface(std::move(root)) {}

void SlotGuildTeamworkReward::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisBtn.onClick(this, &SlotGuildTeamworkReward::OnClickThisBtn);
}

void SlotGuildTeamworkReward::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  const int id = param.get<int>("id");
  _totalCount = param.get<int>("total_count");
  // Target, amount and threshold are all looked up by the same milestone index, which the panel
  // passes as 0 to 2.
  const auto model = GuildDataSet::getGuildModel();
  _target = model->getTeamworkRewardTarget(id);
  _amount = model->getTeamworkRewardAmount(id);
  _missionCount = model->getTeamworkMissionCount(id);
  _iconImage.set(ResultItemUtil::getResultItemSprite(_target));
  _amountText.set(ResultItemUtil::getAmountStr(_target, BBNumber(_amount)));
  _completeText.set(ZUtil::commaNotation(_missionCount));
  // Look 1 marks a milestone as reached, and the threshold itself counts: with 50 needed, a total
  // of 50 reaches it and 49 does not.
  _typeSetting.active(_totalCount >= _missionCount ? 1 : 0);
}

void SlotGuildTeamworkReward::OnClickThisBtn() {
  // A tap shows what the reward is; nothing is claimed here.
  UIManager::show(UI::Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(_target, 0));
}

// ---- a daily guild mission ----

SlotGuildMission::SlotGuildMission(ui::Node root) : CustomSlotInterface(std::move(root)) {}

void SlotGuildMission::OnCreate() {
  CustomSlotInterface::OnCreate();
  _clearBtn.onClick(this, &SlotGuildMission::OnClickClearBtn);
}

// The panel calls this directly instead of going through OnActivate, and AfterClear calls it again
// after a claim. It may run many times on one slot, so it replaces all three references and sets
// the visibility both ways.
void SlotGuildMission::Build(PlayerGuildMission::Difficulty difficulty) {
  _playerGuildMission = GuildMissionDataSet::GetPlayerMission(difficulty);
  // The model hangs on the player's own mission, so without one it becomes null too and the check
  // below hides the card.
  _guildMissionModel = _playerGuildMission ? GuildMissionDataSet::GetModel(_playerGuildMission->mission_id) : nullptr;
  _guildMissionDifficultyModel = GuildMissionDataSet::GetDifficultyModel(difficulty);
  // A day without a mission of this difficulty shows none.
  if (!_playerGuildMission || !_guildMissionModel || !_guildMissionDifficultyModel) return setActive(false);
  setActive(true);
  _uiTypeSetting.active(_playerGuildMission->state);
  // The card shows all that the claim pays to the player, the guild's fame aside.
  const auto& pay = *_guildMissionDifficultyModel;
  _slotResultRewardBtn->BuildInfo(ResultItem::Target::GuildBossTorch, 0, BBNumber(pay.torch));
  _contributionSlot->BuildInfo(ResultItem::Target::GuildContribution, 0, BBNumber(pay.guild_contribution));
  _coinSlot->BuildInfo(ResultItem::Target::GuildCoin, 0, BBNumber(pay.guild_coin));
  _missionText.set(GuildMissionDataSet::GetMissionDescLocale(_guildMissionModel->id));
  // The range must be set before the value, because the slider clamps to it. The text below reads
  // the clamped value back: 7 done of 5 needed shows as 5/5.
  _slider.setRange(0, static_cast<float>(_guildMissionModel->objective_value));
  _slider.set(static_cast<float>(MissionDataSet::GetMissionDailyCount(_guildMissionModel->objective)));
  _missionCountText.set(
      fmt::format("{}/{}", static_cast<int64_t>(_slider.value()), static_cast<int64_t>(_slider.maxValue())));
}

void SlotGuildMission::OnClickClearBtn() {
  if (!_playerGuildMission) return;
  GuildMissionLogic::Clear(_playerGuildMission->mission_id, {this, &SlotGuildMission::AfterClear});
}

void SlotGuildMission::AfterClear() {
  // The difficulty is taken from the model held since before the claim, since Build is about to
  // replace it. This updates the card at once, ahead of the panel's own rebuild after the effect.
  if (_guildMissionModel) Build(static_cast<PlayerGuildMission::Difficulty>(_guildMissionModel->difficulty));
  // The first key starts the panel's clear effect, the second makes it check the red dot again.
  MM::pub(MM::Key::GuildMissionClear);
  MM::pub(MM::Key::GuildMissionUpdate);
}

// ---- a member's card ----

SlotGuildMemberName::SlotGuildMemberName(ui::Node root) : CustomSlotInterface(std::move(root)) {}

Param SlotGuildMemberName::MakeParam(const Ref<PlayerGuild>& targetPlayerGuild) {
  return {{"target_player_guild", targetPlayerGuild}};
}

void SlotGuildMemberName::OnCreate() {
  CustomSlotInterface::OnCreate();
  _thisButton.onClick(this, &SlotGuildMemberName::OnClickThisButton);
}

void SlotGuildMemberName::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // The member must not be null, as the lines below read him straight away; the panel activates
  // this slot only after finding one.
  _targetPlayerGuild = param.get<Ref<PlayerGuild>>("target_player_guild");
  _positionSetting.active(_targetPlayerGuild->position);
  // The figure and the loading mark swap places: the mark shows until the right figure has
  // arrived.
  _captainSD.setActive(false);
  _loadingObj.setActive(true);
  // The token is raised while the callback is being created, thus before the load begins, and a
  // callback that comes at once still matches. If the card changes from one member to another
  // during a load, the first callback holds 1 while the field holds 2, so it neither shows a
  // figure nor removes the loading mark.
  SDManager::loadCaptainAssetUI(_captainSD, _targetPlayerGuild->captainView, "", {this, [this, token = ++_loadToken] {
                                                                                    if (token != _loadToken) return;
                                                                                    _loadingObj.setActive(false);
                                                                                    _captainSD.setActive(true);
                                                                                  }});
  memberNameText.setLiteral(_targetPlayerGuild->player_name);
  memberLevelText.set(ZUtil::levelText(_targetPlayerGuild->player_level));
  _tagText.set(PlayerDataSet::GetTagName(_targetPlayerGuild->tag));
}

void SlotGuildMemberName::OnClickThisButton() {
  if (!_targetPlayerGuild) return;
  // The profile popup opens from the callback, as it needs the player info that the request
  // delivers.
  PlayerLogic::GetPlayerInfo(_targetPlayerGuild->player_id, {this, [](const Ref<PlayerInfo>& playerInfo) {
                                                               UIManager::show(
                                                                   UI::Type::UserInfoPopup,
                                                                   PopupUserInfoScreen::MakeParam(playerInfo, false));
                                                             }});
}

// ---- the panel ----

PanelGuildTeamwork::PanelGuildTeamwork(ui::Node root) : UIPanel(std::move(root)) {
  // Index i ties a milestone to its stretch of the bar, and the build methods address all three
  // lists with 0 to 2, so each needs its three entries from the start.
  for (int i = 0; i < 3; ++i) {
    _slotGuildTeamworkRewardList.emplace_back(child("teamworkReward" + std::to_string(i)));
    _guildCompleteSliderList.emplace_back(child("completeSlider" + std::to_string(i)));
    _slotGuildMissionList.emplace_back(child("mission" + std::to_string(i)));
  }
}

void PanelGuildTeamwork::OnCreate() {
  UIPanel::OnCreate();
  _teamworkBtn.onClick(this, &PanelGuildTeamwork::OnClickTeamworkBtn);
  _teamworkDescBtn.onClick(this, &PanelGuildTeamwork::OnClickDescBtn);
  _teamworkToggle.onChange(this, &PanelGuildTeamwork::OnChangeTeamworkToggle);
  _missionToggle.onChange(this, &PanelGuildTeamwork::OnChangeMissionToggle);
  _teamworkTimer.setTickCallback({this, &PanelGuildTeamwork::OnTickTeamworkTimer});
  _teamworkTimer.setCompleteCallback({this, &PanelGuildTeamwork::OnCompleteTeamworkTimer});
  _uiObjEnum->OnCreate(ResultItem::Target::GuildBossTorch);
  _dailyMissionTimer.setTickCallback({this, &PanelGuildTeamwork::OnTickDailyMissionTimer});
  _dailyMissionTimer.setCompleteCallback({this, &PanelGuildTeamwork::OnCompleteMissionDailyTimer});
  _guildMissionTimer.setTickCallback({this, &PanelGuildTeamwork::OnTickGuildMissionTimer});
  // These slots are fixed parts of the layout, not rows of a scroll list, so the panel has to pass
  // OnCreate on to them; without it their buttons would have no handler.
  for (auto& slot : _slotGuildTeamworkRewardList) slot->OnCreate();
  _slotGuildMemberName->OnCreate();
  for (auto& slot : _slotGuildMissionList) slot->OnCreate();
  _fxObj.onFinish(this, &PanelGuildTeamwork::OnCompleteMissionClearFx);
}

void PanelGuildTeamwork::OnActivate() {
  UIPanel::OnActivate();
  _fxObj.setActive(false);
  BuildGuildMissionRedDot();
  listen(MM::Key::GuildTeamworkJoin, &PanelGuildTeamwork::AfterTeamworkChange);
  listen(MM::Key::GuildMissionClear, &PanelGuildTeamwork::AfterMissionClear);
  listen(MM::Key::GuildMissionUpdate, &PanelGuildTeamwork::BuildGuildMissionRedDot);
  BuildTeamwork();
  BuildMission();
  // The sub-tab that shows decides which half is visible; the joint operations come first.
  if (!_teamworkToggle.isOn())
    _teamworkToggle.set(true);
  else
    OnChangeTeamworkToggle(true);
}

void PanelGuildTeamwork::OnDeactivate() {
  UIPanel::OnDeactivate();  // ends the subscriptions; the countdowns go on
  // Lets go of the veil if the tab is turned off while the clear effect is playing, as its usual
  // release waits for the effect to finish.
  _clearVeil.reset();
}

// Both toggle handlers set both halves. When one toggle goes off as the other goes on, the two
// calls agree on what is visible, in whichever order they arrive.
void PanelGuildTeamwork::OnChangeTeamworkToggle(bool on) {
  _teamworkObj.setActive(on);
  _missionObj.setActive(!on);
  if (on) BuildTeamwork();
}

void PanelGuildTeamwork::OnChangeMissionToggle(bool on) {
  _missionObj.setActive(on);
  _teamworkObj.setActive(!on);
  // The missions are built again only when the request calls back; until then the half shows the
  // rows from the last build.
  if (on) GuildMissionLogic::refreshGuildMission({this, &PanelGuildTeamwork::BuildMission});
}

void PanelGuildTeamwork::OnClickDescBtn() {
  UIManager::show(UI::Type::CommonPopup, PopupCommonScreen::makeParam(PopupCommonScreen::CommonPopupType::Yes,
                                                                      Locale::get("GUILD.OPERATION_INFO_DESC")));
}

void PanelGuildTeamwork::BuildTeamwork() {
  const auto model = GuildDataSet::getGuildModel();
  // The three sliders are consecutive stretches of one scale. With thresholds 10, 30 and 60 they
  // span 0 to 10, 10 to 30 and 30 to 60, so a total of 40 fills the first two and a third of the
  // last. The ranges go first, since the values set at the end of this method are clamped to them.
  _guildCompleteSliderList[0].setRange(0, static_cast<float>(model->teamwork_mission_count1));
  _guildCompleteSliderList[1].setRange(static_cast<float>(model->teamwork_mission_count1),
                                       static_cast<float>(model->teamwork_mission_count2));
  _guildCompleteSliderList[2].setRange(static_cast<float>(model->teamwork_mission_count2),
                                       static_cast<float>(model->teamwork_mission_count3));
  BuildMyJoin();
  BuildScroll();
  BuildTeamworkTimer();
  BuildCompleteTeamworkMission();
}

void PanelGuildTeamwork::BuildMyJoin() {
  const auto playerGuild = GuildDataSet::getPlayerGuild();
  _myJoinCountText.set(Locale::getValue("GUILD.TEAMWORK_COUNT", playerGuild ? playerGuild->teamwork_count : 0,
                                        GuildDataSet::getGuildModel()->max_teamwork_total_count));
}

void PanelGuildTeamwork::BuildScroll() {
  // Open operations are listed before completed ones, and each group keeps the order of the guild
  // data. Those that isViewChatTeamwork turns down are left out of both.
  std::vector<Param> open;
  std::vector<Param> complete;
  for (const auto& teamwork : GuildDataSet::teamworkList()) {
    if (!teamwork->isViewChatTeamwork()) continue;
    (teamwork->isComplete() ? complete : open).push_back(SlotGuildTeamwork::MakeParam(teamwork->id));
  }
  open.insert(open.end(), complete.begin(), complete.end());
  _scroll->build<SlotGuildTeamwork>(std::move(open));
}

void PanelGuildTeamwork::BuildTeamworkTimer() {
  const auto playerGuild = GuildDataSet::getPlayerGuild();
  // Despite its name this is used as the moment from which the player may create the next
  // operation. Without a membership it is 0, which counts as past, so no countdown runs; the click
  // handler tests the membership itself.
  const int64_t createAt = playerGuild ? playerGuild->teamwork_create_at : 0;
  if (isAfter(createAt)) {
    _teamworkTimer.tickOff();
    _teamworkTimeText.set("");
    _teamworkBtn.EnableSettingActive(true);
    return;
  }
  _teamworkTimer.setTime(createAt);
  _teamworkTimer.tickOn();
  _teamworkBtn.EnableSettingActive(false);
  OnTickTeamworkTimer();
}

void PanelGuildTeamwork::OnTickTeamworkTimer() {
  // Reads the end from the timer, so the text matches the countdown that is actually running.
  _teamworkTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _teamworkTimer.end_time()));
}

void PanelGuildTeamwork::OnCompleteTeamworkTimer() {
  // Left alone, the button would keep its disabled look after the cooldown.
  BuildTeamworkTimer();
}

void PanelGuildTeamwork::OnClickTeamworkBtn() {
  const auto playerGuild = GuildDataSet::getPlayerGuild();
  // The time is compared again at the tap, so the request does not depend on how current the
  // button's look is.
  if (!playerGuild || !isAfter(playerGuild->teamwork_create_at))
    return UIManager::playToast(Locale::get("SERVER_before_teamwork_create_time"));
  GuildLogic::createTeamwork({this, &PanelGuildTeamwork::AfterCreateTeamwork});
}

void PanelGuildTeamwork::AfterCreateTeamwork() {
  UIManager::playToast(Locale::get("GUILD.TEAMWORK_CREATE_MSG"));
  BuildScroll();
  BuildMyJoin();
  // Starts the new cooldown from the player's updated data; without it the button would keep the
  // enabled look it had when tapped.
  BuildTeamworkTimer();
  UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(GuildDataSet::getGuildRewardList(),
                                                                         Locale::get("GUILD.REWARD_DESC")));
}

// Runs after a join and after an operation has expired. Neither is a creation by this player, so
// the cooldown is left alone, and the slider ranges stay as BuildTeamwork set them.
void PanelGuildTeamwork::AfterTeamworkChange() {
  BuildScroll();
  BuildMyJoin();
  BuildCompleteTeamworkMission();
}

void PanelGuildTeamwork::BuildCompleteTeamworkMission() {
  const auto guild = GuildDataSet::getGuild();
  const int total = guild ? guild->total_teamwork : 0;
  const auto model = GuildDataSet::getGuildModel();
  // The total is shown against the third threshold, the end of the last slider.
  _guildTeamworkMissionCountText.set(Locale::getValue("GUILD.TEAMWORK_COMPLETE_COUNT", std::to_string(total),
                                                      std::to_string(model->teamwork_mission_count3)));
  for (int i = 0; i < 3; ++i) {
    // Activates the fixed slots by hand on each change of the total, so a milestone switches to
    // its reached look as soon as the total gets there.
    _slotGuildTeamworkRewardList[i]->OnActivate(SlotGuildTeamworkReward::MakeParam(i, total));
    _guildCompleteSliderList[i].set(static_cast<float>(total));  // the slider clamps to its own span
  }
}

void PanelGuildTeamwork::BuildMission() {
  const auto season = GuildBossDataSet::GetGuildBossSeason();
  const auto manager = MissionDataSet::playerMissionManager();
  // Without a season or a mission manager the end time is 0. The timers are set before the two
  // tick calls further down, which read their end times for the text.
  _guildMissionTimer.setTime(season ? season->end_at : 0);
  _guildMissionTimer.tickOn();
  _dailyMissionTimer.setTime(manager ? manager->daily_refresh_at : 0);
  _dailyMissionTimer.tickOn();
  const auto boss = GuildBossDataSet::GetGuildBoss();
  _uiObjEnum->BuildValue(BBNumber(boss ? boss->torch_count : 0));
  // An id of 0 means there is no recent member, and one who has left the guild is not found. Both
  // cases give null and show the empty object in place of the card.
  const auto recent =
      boss && boss->recent_member_id != 0 ? GuildDataSet::getGuildMember(boss->recent_member_id) : Ref<PlayerGuild>{};
  _emptyObj.setActive(!recent);
  _slotGuildMemberName->setActive(static_cast<bool>(recent));
  if (recent) _slotGuildMemberName->OnActivate(SlotGuildMemberName::MakeParam(recent));
  OnTickGuildMissionTimer();
  OnTickDailyMissionTimer();
  // Difficulties count from 1 while the cards count from 0, so card 0 shows difficulty 1 and card
  // 2 difficulty 3.
  for (int i = 0; i < 3; ++i) _slotGuildMissionList[i]->Build(static_cast<PlayerGuildMission::Difficulty>(i + 1));
  // Fresh rows may have made a mission claimable.
  BuildGuildMissionRedDot();
}

void PanelGuildTeamwork::OnTickGuildMissionTimer() {
  _guildMissionTimerText.set(
      TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _guildMissionTimer.end_time()));
}

void PanelGuildTeamwork::OnTickDailyMissionTimer() {
  _dailyMissionTimerText.set(
      TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _dailyMissionTimer.end_time()));
}

void PanelGuildTeamwork::OnCompleteMissionDailyTimer() {
  // The day's missions have run out, so they are requested again; BuildMission then sets the daily
  // countdown to the refresh time held by that point.
  GuildMissionLogic::refreshGuildMission({this, &PanelGuildTeamwork::BuildMission});
}

void PanelGuildTeamwork::BuildGuildMissionRedDot() {
  _guildMissionRedDot.setActive(GuildMissionDataSet::IsExistCanClear());
}

void PanelGuildTeamwork::AfterMissionClear() {
  // Its end opens the rewards.
  _clearVeil = LoadingManager::holdTransparent();
  _fxObj.restart();
}

void PanelGuildTeamwork::OnCompleteMissionClearFx() {
  // Moved into a local, the veil is held until this method returns, so it covers the step from the
  // effect to the reward popup and the rebuild.
  const auto veil = std::move(_clearVeil);
  UIManager::show(UI::Type::RewardList,
                  PopupRewardListScreen::MakeParam(GuildMissionDataSet::getGuildMissionRewardList(),
                                                   Locale::get("GUILD.REWARD_DESC")));
  // The slot rebuilt just its own card after the claim; this brings the torch count, the recent
  // member and the other missions up to date.
  BuildMission();
  _fxObj.setActive(false);
}
