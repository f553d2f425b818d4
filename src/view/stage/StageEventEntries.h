/*
 * Declares the panel that shows these buttons, with the state its methods pass to each other: the
 * event of each period mission button, the chain package on offer and the hot-time timer. OnCreate
 * must come before OnActivate, since it sets the callbacks that the timer runs.
 */
#pragma once

#include "control/ui/UIBase.h"
#include "util/RemainTimer.h"

struct GameEvent;
struct ShopInAppChainModel;

/// The buttons of the stage HUD that come and go with events and offers.
class StageEventEntries final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;
  void OnActivate() override;

 private:
  struct UIPeriodMission {
    // Not explicit, so that the map below can be filled from plain child nodes.
    UIPeriodMission(ui::Node button) : thisBtn(std::move(button)) {}

    ui::Button thisBtn;
    // Null until BuildPeriodMission finds an event with this entry's content id; the tap and the
    // red dot read it.
    Ref<GameEvent> gameEvent;
  };

  void bindEvents();
  void bindOffers();

  void BuildEvent();
  void BuildEventReddots();
  void BuildHotTime();
  void BuildHolidayEvent();
  void BuildPeriodMission();
  void BuildPeriodMissionReddot();
  void BuildDappMission();
  void BuildFirstPurchase();
  void BuildChainPackageBtn();

  ui::Button _passContentsBtn = child("passContentsBtn");
  ui::Button _fortuneWheelBtn = child("fortuneWheelBtn");
  ui::Button _firstPurchaseBtn = child("firstPurchaseBtn");
  ui::Button _chainPackageBtn = child("chainPackageBtn");
  ui::Button _holidayEventShopBtn = child("holidayEventShopBtn");
  ui::Button _holidayEventPackageBtn = child("holidayEventPackageBtn");
  ui::Button _seasonalEventBtn = child("seasonalEventBtn");
  ui::Button _dungeonEventBtn = child("dungeonEventBtn");
  ui::Button _shortEventBtn = child("shortEventBtn");
  ui::Button _eventGrowthDiaryBtn = child("eventGrowthDiaryBtn");
  ui::Button _eventBoostBtn = child("eventBoostBtn");
  ui::Button _hotTimeEventButton = child("hotTimeEventButton");
  ui::Button _bingoButton = child("bingoButton");
  ui::Button _dappBtn = child("dappBtn");
  ui::Button _btnVantory = child("btnVantory");
  ui::Node _GVGReddot = child("GVGReddot");
  /// By content id.
  OrderedMap<int, UIPeriodMission> _periodMissionDic{{1, child("periodMissionBtn1")}, {2, child("periodMissionBtn2")}};
  RemainTimer _remainHotTimeTimer;
  // Null while no chain package is on view.
  Ref<ShopInAppChainModel> _chainPackageModel;
};
