#pragma once

#include <utility>
#include <vector>

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/GameEventType.h"
#include "util/RemainTimer.h"
#include "view/mission/SlotMission.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/OlderShopPage.h"

// The tabs of the three event popups, other than the mini-game: missions, packages and the token shop. A panel finds
// its event and the player's progress in it by itself; an event that has left the list counts as ended.

struct EventAchieveReward;
struct MissionEventShortModel;

/// One point of the achievement track: its reward, its threshold and a claim button.
class SlotEventAchieveRewardPoint final : public ui::View {
 public:
  using View::View;

  void OnCreate();
  void Build(int id, int slotId, bool isSeasonal);

 private:
  void BuildClear();
  void OnClickRewardBtn();
  void AfterReward(int startSlotId);

  ui::Nested<SlotResultRewardBtn> _slotResultRewardBtn = child("rewardSlot");
  ui::Text _achieveText = child("achieveText");
  ui::Node _getRewardObj = child("getRewardBtn");
  ui::Button _getRewardBtn = child("getRewardBtn");
  ui::Node _alreadyGetObj = child("claimedMark");
  Ref<EventAchieveReward> _model;
  int _id = 0;
  int _slotId = 0;
  bool _isSeasonal = true;
};

/// The achievement track of a seasonal or dungeon event: a bar to its last threshold, and a point at each threshold.
class SlotEventAchieveReward final : public ui::View {
 public:
  using View::View;

  void OnCreate();
  void Build(int eventId, bool isSeasonal);

 private:
  ui::Slider _slider = child("achieveBar");
  ui::Text _achieveText = child("achieveText");
  std::vector<ui::Nested<SlotEventAchieveRewardPoint>> _rewardList = childrenOf("points");
  ui::Nested<SlotEventAchieveRewardPoint> _lastReward = child("lastReward");
};

/// A daily or repeat mission of a seasonal or dungeon event.
class SlotEventMission final : public MissionRow {
 public:
  using MissionRow::MissionRow;

  static Param MakeParam(MissionModel::MissionType missionType, int missionId, bool isSeasonal) {
    return {{"mission_type", missionType}, {"mission_id", missionId}, {"is_seasonal", isSeasonal}};
  }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void Build(bool isRepeat);
  void OnClickGetRewardBtn();

  ui::Node _passScoreObj = child("passScoreObj");
  MissionModel::MissionType _missionType{};
  int _missionId = 0;
  bool _isSeasonal = true;
};

/// The missions of a seasonal (or dungeon) event, the daily reset and the achievement track, and a claim-all of both.
class PanelEventMission : public UIPanel {
 public:
  PanelEventMission(ui::Node root, bool isSeasonal) : UIPanel(std::move(root)), _isSeasonal(isSeasonal) {}

  void OnCreate() override;
  void OnActivate() override;

 private:
  void Build();
  void BuildScroll();
  bool canClaimMissions() const;
  void BuildAllClearBtn();
  void OnTickDailyTimer();
  void OnClickAllClearBtn();
  void ClaimTrack();
  void OnCompleteDailyTimer();

  const bool _isSeasonal;
  ui::Nested<SlotEventAchieveReward> _slotEventAchieveReward = child("achieveTrack");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Text _dailyRefreshTimeText = child("dailyRefreshTimeText");
  UIButtonUtil _allClearBtn = child("allClearBtn");
  RemainTimer _dailyTimer;
  int contentId = 0;
};

class PanelSeasonalEventMission final : public PanelEventMission {
 public:
  explicit PanelSeasonalEventMission(ui::Node root) : PanelEventMission(std::move(root), true) {}
};

class PanelDungeonEventMission final : public PanelEventMission {
 public:
  explicit PanelDungeonEventMission(ui::Node root) : PanelEventMission(std::move(root), false) {}
};

/// A mission of one day of the short event, which also pays points towards its score steps.
class SlotShortEventMission final : public MissionRow {
 public:
  using MissionRow::MissionRow;

  static Param MakeParam(Ref<MissionEventShortModel> shortModel) { return {{"shortModel", std::move(shortModel)}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void OnClickGetRewardBtn();

  ui::Node _passScoreObj = child("passScoreObj");
  ui::Text _scoreText = child("passScoreText");
  Ref<MissionEventShortModel> _shortModel;
  MissionModel::MissionState _state = MissionModel::MissionState::Ready;
};

/// The short event's five days of missions, and its score steps of three rewards each.
class PanelShortEventMission final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;
  void OnActivate() override;

 private:
  void Build();
  void BuildScoreReward();
  void BuildScroll();
  void OnClickScoreRewardBtn();
  void OnClickAllClearBtn();

  std::vector<ui::Toggle> _dayToggles = childrenOf("days");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  std::vector<ui::Nested<SlotResultRewardBtn>> _scoreRewards = childrenOf("scoreRewards");
  ui::Text _score = child("scoreText");
  ui::Text _goalScore = child("goalScoreText");
  ui::Text _goalScoreCount = child("goalScoreCountText");
  UIButtonUtil _getScoreRewardBtn = child("getScoreRewardBtn");
  UITypeSetting _scoreRewardTypeSetting = child("scoreReward");
  UIButtonUtil _allClearBtn = child("allClearBtn");
  int _day = 1;
  int contentId = 0;
};

/// The time that the event's shops have left, counted down on a text that reads "-" once they close.
class EventShopCountdown {
 public:
  explicit EventShopCountdown(ui::Text text) : _text(std::move(text)) {}

  /// Once, by the panel that shows it.
  template <class Owner>
  void create(Owner* owner) {
    _timer.setTickCallback({owner, [this] { show(); }});
    _timer.setCompleteCallback({owner, [this] { _text.set("-"); }});
  }
  /// To the end of the showing of the running event of that type; "-" when there is none, or it is over.
  void start(GameEventType eventType);
  void stop() { _timer.tickOff(); }

 private:
  void show() const;

  ui::Text _text;
  RemainTimer _timer;
};

/// The in-app packages that the event sells, grouped as the shop groups them.
class PanelEventShopPackage : public UIPanel {
 public:
  PanelEventShopPackage(ui::Node root, GameEventType eventType) : UIPanel(std::move(root)), _eventType(eventType) {}

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Build();

  const GameEventType _eventType;
  ui::Node _emptyObj = child("emptyObj");
  EventShopCountdown _countdown{child("refreshTimeText")};
  OlderShopPage::PackageGroupSlots _eventSlotPool{child("eventTr")};
};

/// The event's own shop, paid in its tokens (and in the short event also in cash).
class PanelEventShopToken : public UIPanel {
 public:
  PanelEventShopToken(ui::Node root, GameEventType eventType) : UIPanel(std::move(root)), _eventType(eventType) {}

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void BuildScroll(bool isRefresh);

  const GameEventType _eventType;
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  EventShopCountdown _countdown{child("refreshTimeText")};
  ui::Node _toggleGroup = child("currencyTabs");
  ui::Toggle _cashToggle = child("currencyTabs/cashToggle");
  ui::Toggle _tokenToggle = child("currencyTabs/tokenToggle");
  bool _is_cash = true;
};

// One class a family, as the popups name them.
#define VELKOR_EVENT_PANEL(Name, Base, type)                      \
  class Name final : public Base {                                \
   public:                                                        \
    explicit Name(ui::Node root) : Base(std::move(root), type) {} \
  };

VELKOR_EVENT_PANEL(PanelSeasonalEventShopPackage, PanelEventShopPackage, GameEventType::SeasonalEvent)
VELKOR_EVENT_PANEL(PanelDungeonEventShopPackage, PanelEventShopPackage, GameEventType::DungeonEvent)
VELKOR_EVENT_PANEL(PanelShortEventShopPackage, PanelEventShopPackage, GameEventType::ShortEvent)
VELKOR_EVENT_PANEL(PanelSeasonalEventShopToken, PanelEventShopToken, GameEventType::SeasonalEvent)
VELKOR_EVENT_PANEL(PanelDungeonEventShopToken, PanelEventShopToken, GameEventType::DungeonEvent)
VELKOR_EVENT_PANEL(PanelShortEventShopToken, PanelEventShopToken, GameEventType::ShortEvent)

#undef VELKOR_EVENT_PANEL
