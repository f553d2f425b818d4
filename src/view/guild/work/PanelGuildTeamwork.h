#pragma once

#include <array>
#include <memory>

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Widgets.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild/GuildMissionModel.h"
#include "util/RemainTimer.h"

class SlotResultRewardBtn;
class UIObjEnum;
struct PlayerGuild;

/// One joint operation: its creator, its places and the time it has left. Layout: guild/work/SlotGuildTeamwork.
class SlotGuildTeamwork final : public CustomSlotInterface {
 public:
  NAMED_MEMBER_ENUM(TeamworkState, Normal, AlreadyJoin, MyTeamwork, Complete, MyComplete);

  explicit SlotGuildTeamwork(ui::Node root);

  static Param MakeParam(int teamworkId) { return {{"teamwork_id", teamworkId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void Refresh() override { BuildInfo(); }
  TeamworkState state() const { return _teamworkState; }

 private:
  /// One place of the operation. Looks: 0 free, 1 another member, 2 the player.
  struct SlotJoinTeamwork {
    ui::Text nameText;
    UITypeSetting typeSetting;
  };

  void BuildInfo();
  void OnTickTeamworkTimer();
  void OnCompleteTeamworkTimer();
  void OnClickJoinBtn();

  ui::Text _creatorNameText = child("creatorNameText");
  std::array<SlotJoinTeamwork, GuildTeamwork::PlaceCount> _slotJoinTeamworkArr;
  ui::Text _timeText = child("timeText");
  ui::Button _joinBtn = child("joinBtn");
  UITypeSetting _stateTypeSetting = root();
  Ref<GuildTeamwork> _guildTeamwork;
  TeamworkState _teamworkState = TeamworkState::Normal;
  RemainTimer _teamworkTimer;
};

/// One of the three milestones of the guild's completed joint operations. It only shows; nothing is claimed.
/// Layout: guild/work/SlotGuildTeamworkReward.
class SlotGuildTeamworkReward final : public CustomSlotInterface {
 public:
  explicit SlotGuildTeamworkReward(ui::Node root);

  static Param MakeParam(int id, int totalCount) { return {{"id", id}, {"total_count", totalCount}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void OnClickThisBtn();

  ui::Image _iconImage = child("iconImage");
  ui::Text _amountText = child("amountText");
  ui::Text _completeText = child("completeText");
  UITypeSetting _typeSetting = root();
  UIButtonUtil _thisBtn = root();
  int _totalCount = 0;
  ResultItem::Target _target = ResultItem::Target::None;
  int _amount = 0;
  int _missionCount = 0;
};

/// One daily guild mission of one difficulty. Looks follow the mission's state. Layout: guild/work/SlotGuildMission.
class SlotGuildMission final : public CustomSlotInterface {
 public:
  explicit SlotGuildMission(ui::Node root);

  void OnCreate() override;
  void Build(PlayerGuildMission::Difficulty difficulty);

 private:
  void OnClickClearBtn();
  void AfterClear();

  UITypeSetting _uiTypeSetting = root();
  ui::Nested<SlotResultRewardBtn> _slotResultRewardBtn = child("rewardSlot");
  ui::Nested<SlotResultRewardBtn> _contributionSlot = child("contributionSlot");
  ui::Nested<SlotResultRewardBtn> _coinSlot = child("coinSlot");
  ui::Text _missionText = child("missionText");
  ui::Text _missionCountText = child("missionCountText");
  ui::Slider _slider = child("slider");
  UIButtonUtil _clearBtn = child("clearBtn");
  Ref<GuildMissionModel> _guildMissionModel;
  Ref<PlayerGuildMission> _playerGuildMission;
  Ref<GuildMissionDifficultyModel> _guildMissionDifficultyModel;
};

/// A member's card: figure, position, level and name. A tap opens the member's profile.
/// Layout: guild/work/SlotGuildMemberName.
class SlotGuildMemberName final : public CustomSlotInterface {
 public:
  explicit SlotGuildMemberName(ui::Node root);

  static Param MakeParam(const Ref<PlayerGuild>& targetPlayerGuild);

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void OnClickThisButton();

  ui::Button _thisButton = root();
  UITypeSetting _positionSetting = child("positionLooks");
  ui::FigureView _captainSD = child("captainSD");
  ui::Text memberLevelText = child("memberLevelText");
  ui::Text _tagText = child("tagText");
  ui::Text memberNameText = child("memberNameText");
  ui::Node _loadingObj = child("loadingObj");
  Ref<PlayerGuild> _targetPlayerGuild;
  int _loadToken = 0;  // a late figure load for an earlier member is dropped
};

/// The guild's joint operations and the player's daily guild missions: a tab of the guild's page, which calls
/// `OnCreate` once and `OnActivate` at each showing of the tab. Layout: guild/work/PanelGuildTeamwork.
class PanelGuildTeamwork final : public UIPanel {
 public:
  explicit PanelGuildTeamwork(ui::Node root);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  /// The guild the panel shows; the page sets it.
  Ref<Guild> curGuild;

 private:
  void OnChangeTeamworkToggle(bool on);
  void OnChangeMissionToggle(bool on);
  void OnClickDescBtn();
  void OnClickTeamworkBtn();
  void AfterCreateTeamwork();
  void AfterTeamworkChange();
  void AfterMissionClear();
  void OnCompleteMissionClearFx();

  void BuildTeamwork();
  void BuildMyJoin();
  void BuildScroll();
  void BuildTeamworkTimer();
  void BuildCompleteTeamworkMission();
  void BuildMission();
  void BuildGuildMissionRedDot();

  void OnTickTeamworkTimer();
  void OnCompleteTeamworkTimer();
  void OnTickDailyMissionTimer();
  void OnCompleteMissionDailyTimer();
  void OnTickGuildMissionTimer();

  ui::Toggle _teamworkToggle = child("teamworkToggle");
  ui::Toggle _missionToggle = child("missionToggle");
  ui::Node _guildMissionRedDot = child("guildMissionRedDot");
  ui::Node _teamworkObj = child("teamworkObj");
  ui::Node _missionObj = child("missionObj");
  ui::Text _myJoinCountText = child("myJoinCountText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button _teamworkDescBtn = child("teamworkDescBtn");
  UIButtonUtil _teamworkBtn = child("teamworkBtn");
  ui::Text _teamworkTimeText = child("teamworkTimeText");
  ui::Text _guildTeamworkMissionCountText = child("guildTeamworkMissionCountText");
  std::vector<ui::Nested<SlotGuildTeamworkReward>> _slotGuildTeamworkRewardList;
  std::vector<ui::Slider> _guildCompleteSliderList;
  ui::Text _dailyMissionTimerText = child("dailyMissionTimerText");
  ui::Text _guildMissionTimerText = child("guildMissionTimerText");
  ui::Clip _fxObj = child("fxObj");
  /// The touch guard from a claim's reply until its rewards show.
  std::shared_ptr<const void> _clearVeil;
  ui::Nested<UIObjEnum> _uiObjEnum = child("torchEnum");
  ui::Nested<SlotGuildMemberName> _slotGuildMemberName = child("memberName");
  ui::Node _emptyObj = child("emptyObj");
  std::vector<ui::Nested<SlotGuildMission>> _slotGuildMissionList;
  RemainTimer _teamworkTimer;
  RemainTimer _dailyMissionTimer;
  RemainTimer _guildMissionTimer;
};
