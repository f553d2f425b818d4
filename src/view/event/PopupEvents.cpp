// The popups of the seasonal, dungeon and short events: the event's title, time and currencies over four tabs, its
// missions, its mini-game, its packages and its token shop.

#include "base/Containers.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/PassLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Event.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/event/EventPanels.h"
#include "view/event/minigame/PanelDungeonEventMiniGame.h"
#include "view/event/minigame/PanelSeasonalEventMiniGame.h"
#include "view/event/minigame/PanelShortEventMiniGame.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;

/// What the three popups share: the tabs and how they switch, the title and the countdown to the event's end.
class PopupEventBase : public UIBase {
 public:
  // Each value keys both the tab's toggle in `_toggleDic` and its panel's maker in `_panelDic`, so
  // a new tab needs an entry in both, and another in `panelsOf`.
  NAMED_MEMBER_ENUM(PanelType, Mission, MiniGame, ShopPackage, ShopToken);

  using UIBase::UIBase;

  // A popup that overrides this calls it first and then adds its own buttons.
  void onCreate() override {
    UIBase::onCreate();
    // `panels()` is virtual and hands out references to the derived popup's members, so it is
    // asked here, once the whole object is built, and not in a constructor.
    _panelDic = panels();
    // `type` is captured by value, so each toggle's handler keeps its own tab after the loop has
    // ended.
    for (const auto& [type, toggle] : _toggleDic) {
      toggle.onChange(this, [this, type](bool isOn) { OnChangeToggle(isOn, type); });
    }
    _remainTimer.setTickCallback({this, &PopupEventBase::OnTickRemainTimer});
  }

  // Runs at every opening, so the event, the player's amounts and the end time are read afresh
  // each time. The parameters go unused: everything shown comes from the data sets.
  void onActivate(const Param&) override {
    Build();
    subscribe();
  }

  // Opens the first panel once the popup is active. A toggle still on from an earlier opening has
  // no change to report, so its handler is called directly; otherwise `set(true)` reaches the same
  // handler through `onChange`.
  void AfterActivate() override {
    UIBase::AfterActivate();
    // An ended event goes to the token shop whatever `firstTab()` says, since `OnChangeToggle`
    // turns the mission tab down after the end. A live seasonal event starts on Mission, a live
    // short event on MiniGame.
    const PanelType first = isEnded() ? PanelType::ShopToken : firstTab();
    const ui::Toggle& toggle = _toggleDic.at(first);
    toggle.isOn() ? OnChangeToggle(true, first) : toggle.set(true);
  }

  /// The shown panel closes with the popup, so that the next opening starts it, and subscribes it, once.
  void onDeactivate() override {
    UIBase::onDeactivate();
    if (_shown) _shown->OnDeactivate();
    // `_currentType` keeps its old value, so this null is what lets the same tab through the
    // "already shown" test in `OnChangeToggle` at the next opening.
    _shown = nullptr;
  }

  // While the shown panel refuses to close, the back action is swallowed here and the popup stays.
  void onBack() override {
    if (isBusy()) return;
    UIBase::onBack();
  }

 protected:
  virtual GameEventType eventType() const = 0;
  /// Each tab's panel, made when the tab is first opened.
  virtual OrderedMap<PanelType, std::function<UIPanel&()>> panels() = 0;
  // Must be repeatable: it runs at every opening, and the short event also calls it again when its
  // mini-game reports a change.
  virtual void Build() = 0;
  virtual void subscribe() = 0;
  // Asked only while the event is live.
  virtual PanelType firstTab() const { return PanelType::Mission; }

  // The lambdas capture the caller's `Deferred` members by reference, not the parameters
  // themselves, so they stay valid after this returns for as long as the popup lives.
  // Dereferencing inside the lambda, rather than here, is what puts off making a panel until its
  // tab is opened.
  template <class Mission, class MiniGame, class Package, class Token>
  static OrderedMap<PanelType, std::function<UIPanel&()>> panelsOf(const Deferred<Mission>& mission,
                                                                   const Deferred<MiniGame>& miniGame,
                                                                   const Deferred<Package>& package,
                                                                   const Deferred<Token>& token) {
    OrderedMap<PanelType, std::function<UIPanel&()>> panels;
    panels.emplace(PanelType::Mission, [&mission]() -> UIPanel& { return *mission; });
    panels.emplace(PanelType::MiniGame, [&miniGame]() -> UIPanel& { return *miniGame; });
    panels.emplace(PanelType::ShopPackage, [&package]() -> UIPanel& { return *package; });
    panels.emplace(PanelType::ShopToken, [&token]() -> UIPanel& { return *token; });
    return panels;
  }

  // Null when the list holds no event of this popup's type; callers test for it.
  Ref<GameEvent> event() const { return EventDataSet::GetEventByType(eventType()); }
  /// An event that has left the list counts as ended.
  bool isEnded() const {
    const auto live = event();
    return !live || TimeControl::nowIsAfter(live->end_at);
  }

  /// A mini-game that plays holds the popup; the player hears why only where it shows.
  bool isBusy() const {
    // With no panel shown, as while the mission page is being fetched, nothing holds the popup.
    // Past this line the call may play a toast, so ask once per player action and not as a plain
    // query.
    if (!_shown || _shown->CanOnBack()) return false;
    if (_currentType == PanelType::MiniGame) UIManager::playToast(Locale::get("SERVER_minigame_playing"));
    return true;
  }

  // Builds the key from both parts: "SEASONAL" with 3 gives "EVENT.SEASONAL_TITLE_3".
  void BuildTitle(const std::string& family, int contentsId) {
    _titleText.set(Locale::get(fmt::format("EVENT.{}_TITLE_{}", family, contentsId)));
  }

  void BuildRemainTimer() {
    const auto live = event();
    if (!live) return;
    if (TimeControl::nowIsAfter(live->end_at)) {
      // Ticking stops before the closing text is set, because a later tick would write a countdown
      // over it.
      _remainTimer.tickOff();
      return _remainTimeText.set(Locale::get("EVENT.ALERT_END_2"));
    }
    // The end time goes in first, since `OnTickRemainTimer` reads it back from the timer. The
    // direct call then draws the text at once instead of waiting for the first tick.
    _remainTimer.setTime(live->end_at);
    OnTickRemainTimer();
  }

  void OnTickRemainTimer() {
    _remainTimeText.set(Locale::getValue(
        "EVENT.TIMER", TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _remainTimer.end_time())));
  }

  void showInfo(const char* title, const char* desc) {
    UIManager::show(UI::Type::CommonPopupTitle,
                    PopupCommonTitleScreen::makeParam(Locale::get(title), Locale::get(desc), false));
  }

  // Shared by the popups with a pass button. `isBusy()` is tested first, so a running mini-game
  // answers with its toast before the pass is considered; the page opens only in the callback of
  // `SeasonPage`.
  void OpenPass(PlayerPassSeason::SeasonPassType passId, bool isSavePrev) {
    if (isBusy() || !UIManager::canEnter(UI::Type::Pass)) return;
    // Back from the pass comes back here.
    PassLogic::SeasonPage({this, [passId, isSavePrev, popup = type] {
                             // Hides this popup too, before the page is shown. The way back
                             // therefore holds a copy of the popup's type in `popup` and shows it
                             // by that, without touching this object.
                             UIManager::HideAllPopup();
                             UIManager::show(UI::Type::Pass,
                                             PagePassScreen::MakeParam(true, static_cast<int>(passId),
                                                                       [popup] { UIManager::show(popup); }),
                                             isSavePrev);
                           }});
  }

  // Finds the button by name because `_passBtn` belongs to the derived popups. Call it only from a
  // popup whose layout has a "passBtn"; the short event's popup does not.
  void BuildPassReddot() { ui::Button(child("passBtn")).setRedDot(PassDataSet::CanGetRewardPass()); }

  ui::Text _titleText = child("titleText");
  ui::Text _remainTimeText = child("remainTimeText");
  OrderedMap<PanelType, ui::Toggle> _toggleDic = childrenOf("tabs");
  // Filled in `onCreate`; calling an entry yields the panel, making it if this is the first time.
  OrderedMap<PanelType, std::function<UIPanel&()>> _panelDic;

 private:
  /// The tab group reports the old tab's "off" first; the popup closes the old panel itself when the new one opens.
  void OnChangeToggle(bool isOn, PanelType type) {
    // "Off" reports are dropped, and so is a repeated "on" for the tab already shown. The same tab
    // passes when no panel is shown, as at a reopening.
    if (!isOn || (_shown && type == _currentType)) return;
    // The shown panel may not be left, so its tab is marked again. It is done without notifying,
    // as the change would otherwise come straight back into this handler.
    if (_shown && !_shown->CanOnBack()) return _toggleDic.at(_currentType).setWithoutNotify(true);
    // Only the missions close with the event; the other three tabs still open after its end.
    if (type == PanelType::Mission && isEnded()) {
      UIManager::playToast(Locale::get("EVENT.ALERT_END_1"));
      // With no panel shown there is no earlier tab to go back to.
      if (_shown) _toggleDic.at(_currentType).setWithoutNotify(true);
      return;
    }
    // The old panel is closed before `_currentType` moves on. From here until `activate`, `_shown`
    // is null, which leaves the player free to pick another tab or go back while the missions
    // load.
    if (_shown) _shown->OnDeactivate();
    _shown = nullptr;
    _currentType = type;
    // Three tabs open at once; the mission tab first asks for its page and opens in the callback.
    if (type != PanelType::Mission) return activate(type);
    // Going Mission, MiniGame, Mission quickly sends two requests: the first answer opens the
    // panel, and the second finds `_shown` set and does nothing. An answer that arrives while
    // MiniGame is chosen fails the `_currentType` test.
    MissionLogic::EventPage({this, [this] {
                               // Nothing opens in a popup that was closed, or left for another tab, while the page was
                               // on its way.
                               if (isActive() && _currentType == PanelType::Mission && !_shown)
                                 activate(PanelType::Mission);
                             }});
  }

  // The caller has already closed the previous panel and set `_currentType`. A panel made earlier
  // is reused, so its `OnActivate` runs once per showing, paired with the `OnDeactivate` in
  // `OnChangeToggle` or `onDeactivate`.
  void activate(PanelType type) {
    _shown = &_panelDic.at(type)();
    _shown->OnActivate();
  }

  // Not owned: it points to a panel held by one of the derived popup's `Deferred` members. Null
  // while the popup is closed, and while the mission page is awaited.
  UIPanel* _shown = nullptr;
  // The tab last chosen, which may not have its panel open yet; read it together with `_shown`.
  PanelType _currentType = PanelType::Mission;
  RemainTimer _remainTimer;
};

// Besides the shared parts it has a ranking button, and a single token beside the mini-game
// ticket.
class PopupSeasonalEvent final : public PopupEventBase {
 public:
  using PopupEventBase::PopupEventBase;

  static Param MakeParam() { return {}; }

  void onCreate() override {
    PopupEventBase::onCreate();
    _infoBtn.onClick(this, [this] { showInfo("EVENT.SEASONAL_INFO_TITLE", "EVENT.SEASONAL_INFO_DESC"); });
    // The flag is handed to `UIManager::show` as `isSavePrev`; the dungeon event passes true here.
    _passBtn.onClick(this, [this] { OpenPass(PlayerPassSeason::SeasonPassType::SeasonalEventPass, false); });
    _rankingBtn.onClick(this, &PopupSeasonalEvent::onClickRanking);
  }

 private:
  GameEventType eventType() const override { return GameEventType::SeasonalEvent; }

  OrderedMap<PanelType, std::function<UIPanel&()>> panels() override {
    return panelsOf(_missionPanel, _miniGamePanel, _packagePanel, _tokenPanel);
  }

  // Each message redraws only the part it affects. A shop purchase redraws the token count as
  // well, and both pass messages refresh the same red dot.
  void subscribe() override {
    listen(MM::Key::ChangeSeasonalMiniGameTicket, &PopupSeasonalEvent::BuildTicketEnum);
    listen({MM::Key::ChangeSeasonalToken, MM::Key::EventSeasonalShopBuy}, &PopupSeasonalEvent::BuildTokenEnum);
    listen({MM::Key::PassSeasonUpdate, MM::Key::PassContentsUpdate}, &PopupSeasonalEvent::BuildPassReddot);
    listen(MM::Key::EventRankingRefresh, &PopupSeasonalEvent::BuildRankingReddot);
  }

  void Build() override {
    const auto player = EventDataSet::playerEventSeasonal();
    const auto model = EventDataSet::getNowSeasonalModel();
    // The player's own record names the title first, then the running event, then 0. With a record
    // for contents 4 while event 5 runs, the title is 4's, though the icons below follow event 5.
    BuildTitle("SEASONAL", player ? player->contents_id : model ? model->id : 0);
    BuildPassReddot();
    BuildRankingReddot();
    // The icons follow the event, which changes while the popup is kept.
    _miniGameTicketUIObjEnum->OnCreate(Target::SeasonalEventMiniGameTicket,
                                       model ? static_cast<int>(model->miniGameType) : 0, false);
    // `OnCreate` picks the icon and comes before `BuildTokenEnum`, which fills the amount into the
    // same widget.
    _tokenUIObjEnum->OnCreate(Target::SeasonalEventToken, model ? model->id : 0, false);
    BuildTicketEnum();
    BuildTokenEnum();
    BuildRemainTimer();
  }

  void BuildRankingReddot() {
    const auto player = EventDataSet::playerEventSeasonal();
    _rankingBtn.setRedDot(player && player->available_receive_reward);
  }

  // Without a player record the count shows 0, as do the other ticket and token counts in these
  // popups.
  void BuildTicketEnum() {
    const auto player = EventDataSet::playerEventSeasonal();
    _miniGameTicketUIObjEnum->BuildValue(BBNumber(player ? player->mini_game_ticket : 0));
  }

  void BuildTokenEnum() {
    const auto player = EventDataSet::playerEventSeasonal();
    _tokenUIObjEnum->BuildValue(BBNumber(player ? player->token : 0));
  }

  // The ranking popup is shown from the callback, once the request has been answered, and not at
  // the click.
  void onClickRanking() {
    if (isBusy()) return;
    EventLogic::rankingEventSeasonal({this, [] { UIManager::show(UI::Type::PopupSesonalEventRanking); }});
  }

  ui::Button _infoBtn = child("infoBtn");
  ui::Button _passBtn = child("passBtn");
  ui::Button _rankingBtn = child("rankingBtn");
  ui::Nested<UIObjEnum> _miniGameTicketUIObjEnum = child("ticketEnum");
  ui::Nested<UIObjEnum> _tokenUIObjEnum = child("tokenEnum");
  // The mission, package and token panels use the same layouts as the dungeon event's and differ
  // only in class, so a change to one of those layouts reaches both popups. The mini-game has a
  // layout of its own.
  Deferred<PanelSeasonalEventMission> _missionPanel =
      Deferred<PanelSeasonalEventMission>::ofLayout(child("missionPlace"), "event/PanelEventMission");
  Deferred<PanelSeasonalEventMiniGame> _miniGamePanel = Deferred<PanelSeasonalEventMiniGame>::ofLayout(
      child("miniGamePlace"), "event/minigame/PanelSeasonalEventMiniGame");
  Deferred<PanelSeasonalEventShopPackage> _packagePanel =
      Deferred<PanelSeasonalEventShopPackage>::ofLayout(child("packagePlace"), "event/PanelEventShopPackage");
  Deferred<PanelSeasonalEventShopToken> _tokenPanel =
      Deferred<PanelSeasonalEventShopToken>::ofLayout(child("tokenPlace"), "event/PanelEventShopToken");
};

// Differs from the seasonal popup in having two tokens and no ranking.
class PopupDungeonEvent final : public PopupEventBase {
 public:
  using PopupEventBase::PopupEventBase;

  static Param MakeParam() { return {}; }

  void onCreate() override {
    PopupEventBase::onCreate();
    _infoBtn.onClick(this, [this] { showInfo("EVENT.DUNGEON_INFO_TITLE", "EVENT.DUNGEON_INFO_DESC"); });
    _passBtn.onClick(this, [this] { OpenPass(PlayerPassSeason::SeasonPassType::DungeonEventPass, true); });
  }

 private:
  GameEventType eventType() const override { return GameEventType::DungeonEvent; }

  OrderedMap<PanelType, std::function<UIPanel&()>> panels() override {
    return panelsOf(_missionPanel, _miniGamePanel, _packagePanel, _tokenPanel);
  }

  void subscribe() override {
    listen(MM::Key::ChangeDungeonMiniGameTicket, &PopupDungeonEvent::BuildMiniGameTicketEnum);
    // `ChangeDungeonTicket` is not the mini-game ticket's message above; it redraws the token
    // counts. One handler refreshes both tokens, whichever of them changed.
    listen({MM::Key::ChangeDungeonToken, MM::Key::ChangeDungeonTicket, MM::Key::EventDungeonShopBuy},
           &PopupDungeonEvent::BuildTokenEnum);
    listen({MM::Key::PassSeasonUpdate, MM::Key::PassContentsUpdate}, &PopupDungeonEvent::BuildPassReddot);
  }

  void Build() override {
    const auto player = EventDataSet::playerEventDungeon();
    const auto model = EventDataSet::getNowDungeonModel();
    // 0 stands for no running event, for the title as well as for both token icons.
    const int id = model ? model->id : 0;
    BuildTitle("DUNGEON", player ? player->contents_id : id);
    BuildPassReddot();
    _miniGameTicketUIObjEnum->OnCreate(Target::DungeonEventMiniGameTicket,
                                       model ? static_cast<int>(model->miniGameType) : 0, false);
    // Both token widgets get the same event id; only the target tells A from B.
    _tokenAUIObjEnum->OnCreate(Target::DungeonEventTokenA, id, false);
    _tokenBUIObjEnum->OnCreate(Target::DungeonEventTokenB, id, false);
    BuildMiniGameTicketEnum();
    BuildTokenEnum();
    BuildRemainTimer();
  }

  void BuildMiniGameTicketEnum() {
    const auto player = EventDataSet::playerEventDungeon();
    _miniGameTicketUIObjEnum->BuildValue(BBNumber(player ? player->mini_game_ticket : 0));
  }

  void BuildTokenEnum() {
    const auto player = EventDataSet::playerEventDungeon();
    _tokenAUIObjEnum->BuildValue(BBNumber(player ? player->token1 : 0));
    _tokenBUIObjEnum->BuildValue(BBNumber(player ? player->token2 : 0));
  }

  ui::Button _infoBtn = child("infoBtn");
  ui::Button _passBtn = child("passBtn");
  ui::Nested<UIObjEnum> _miniGameTicketUIObjEnum = child("ticketEnum");
  ui::Nested<UIObjEnum> _tokenAUIObjEnum = child("tokenEnum");
  ui::Nested<UIObjEnum> _tokenBUIObjEnum = child("tokenBEnum");
  Deferred<PanelDungeonEventMission> _missionPanel =
      Deferred<PanelDungeonEventMission>::ofLayout(child("missionPlace"), "event/PanelEventMission");
  Deferred<PanelDungeonEventMiniGame> _miniGamePanel =
      Deferred<PanelDungeonEventMiniGame>::ofLayout(child("miniGamePlace"), "event/minigame/PanelDungeonEventMiniGame");
  Deferred<PanelDungeonEventShopPackage> _packagePanel =
      Deferred<PanelDungeonEventShopPackage>::ofLayout(child("packagePlace"), "event/PanelEventShopPackage");
  Deferred<PanelDungeonEventShopToken> _tokenPanel =
      Deferred<PanelDungeonEventShopToken>::ofLayout(child("tokenPlace"), "event/PanelEventShopToken");
};

// Starts on its mini-game, has no pass button and shows the player's cash next to the event's
// token. Its `onBack` skips the busy test, but switching tabs still goes through `CanOnBack` in
// the base.
class PopupShortEvent final : public PopupEventBase {
 public:
  using PopupEventBase::PopupEventBase;

  void onCreate() override {
    PopupEventBase::onCreate();
    _miniGameRewardRateBtn.onClick(this, &PopupShortEvent::OnClickMiniGameRewardRateBtn);
    _floorRewardBtn.onClick(this, &PopupShortEvent::OnClickFloorRewardBtn);
  }

  /// Nothing holds the short event's popup open.
  void onBack() override { UIBase::onBack(); }

 private:
  GameEventType eventType() const override { return GameEventType::ShortEvent; }

  PanelType firstTab() const override { return PanelType::MiniGame; }

  OrderedMap<PanelType, std::function<UIPanel&()>> panels() override {
    return panelsOf(_missionPanel, _miniGamePanel, _packagePanel, _tokenPanel);
  }

  void subscribe() override {
    listen(MM::Key::ChangeShortMiniGameTicket, &PopupShortEvent::BuildTicketEnum);
    listen({MM::Key::ChangeShortToken, MM::Key::EventShortNextFloor}, &PopupShortEvent::BuildTokenEnum);
    // These messages redraw both amounts, so the handler need not know whether cash or tokens
    // moved.
    listen({MM::Key::EventShortShopBuy, MM::Key::EventShortScoreReward, MM::Key::ChangeCash}, [this] {
      BuildTokenEnum();
      BuildCashEnum();
    });
    // A trade says so with values, which the header does not need; the mining board's word is its own.
    listen({MM::Key::EventShortMiniGame, MM::Key::EventShortMiniGameNextStage}, [this](const MM::Args&) { Build(); });
  }

  // False when no short event is running, so the ticket count then stays visible.
  bool isTrading() const {
    const auto model = EventDataSet::getNowShortModel();
    return model && model->shortMiniGameType == ShortMiniGameType::Trading;
  }

  void Build() override {
    const auto player = EventDataSet::playerEventShort();
    const auto model = EventDataSet::getNowShortModel();
    const int id = model ? model->id : 0;
    BuildTitle("SHORT", player ? player->contents_id : id);
    // Looks count from 0 and the game types are shifted down by one: type 1 gives look 0 and type
    // 3 gives look 2. The `max` keeps a type of 0 from becoming look -1.
    _colorTypeSetting.active(model ? std::max(0, static_cast<int>(model->shortMiniGameType) - 1) : 0);
    _miniGameTicketUIObjEnum->OnCreate(Target::ShortEventMiniGameTicket, id, false);
    _tokenUIObjEnum->OnCreate(Target::ShortEventToken, id, false);
    _cashUIObjEnum->OnCreate(Target::Cash, 0, false);
    BuildTicketEnum();
    BuildTokenEnum();
    BuildCashEnum();
    BuildRemainTimer();
  }

  void BuildTicketEnum() {
    // The trading game shows no ticket count. The widget is switched both ways, because the popup
    // is kept and a later event may be of another type.
    _miniGameTicketUIObjEnum->setActive(!isTrading());
    if (isTrading()) return;
    const auto player = EventDataSet::playerEventShort();
    _miniGameTicketUIObjEnum->BuildValue(BBNumber(player ? player->mini_game_ticket : 0));
  }

  void BuildTokenEnum() {
    const auto player = EventDataSet::playerEventShort();
    _tokenUIObjEnum->BuildValue(BBNumber(player ? player->token : 0));
  }

  // Shows the total from `totalCash()`, not one of its parts.
  void BuildCashEnum() { _cashUIObjEnum->BuildValue(BBNumber(PlayerDataSet::playerCash()->totalCash())); }

  void OnClickMiniGameRewardRateBtn() {
    const auto model = EventDataSet::getNowShortModel();
    const auto player = EventDataSet::playerEventShort();
    if (!model || !player) return;
    // The trading game is answered first, with an explanatory text, so it never gets to the floor
    // look-up below.
    if (model->shortMiniGameType == ShortMiniGameType::Trading) {
      UIManager::show(UI::Type::CommonPopupTitle,
                      PopupCommonTitleScreen::makeParam(Locale::get("EVENT.SHORT_INFO_TITLE"),
                                                        Locale::get("EVENT.SHORT_INFO_DESC"), true));
      return;
    }
    // No row for the player's floor means that all floors are done. In a table of 10 floors, a
    // player on floor 11 gets the toast.
    if (!EventDataSet::GetEventShortFloorModel(model->mini_game_content_id, player->floor))
      return UIManager::playToast(Locale::get("EVENT.MINIGAME_ALL_CLEAR"));
    UIManager::enter(UI::Type::PopupShortEventMiniGameRewardRate,
                     {{"contents_id", model->mini_game_content_id}, {"floor", player->floor}});
  }

  void OnClickFloorRewardBtn() {
    const auto model = EventDataSet::getNowShortModel();
    const auto player = EventDataSet::playerEventShort();
    if (!model || !player) return;
    if (!EventDataSet::GetEventShortFloorModel(model->mini_game_content_id, player->floor))
      return UIManager::playToast(Locale::get("EVENT.MINIGAME_ALL_CLEAR"));
    // The popup opens only if a next floor exists. With 10 floors, floor 9 opens it, floor 10 does
    // nothing and floor 11 has already had the toast above.
    if (!EventDataSet::GetEventShortFloorModel(model->mini_game_content_id, player->floor + 1)) return;
    UIManager::enter(UI::Type::ShortEventFloorReward, {{"floor", player->floor}});
  }

  ui::Button _miniGameRewardRateBtn = child("miniGameRewardRateBtn");
  ui::Button _floorRewardBtn = child("floorRewardBtn");
  UITypeSetting _colorTypeSetting = child("colorLooks");
  ui::Nested<UIObjEnum> _miniGameTicketUIObjEnum = child("ticketEnum");
  ui::Nested<UIObjEnum> _tokenUIObjEnum = child("tokenEnum");
  ui::Nested<UIObjEnum> _cashUIObjEnum = child("cashEnum");
  // Unlike the seasonal and dungeon events, the missions here have their own layout; the package
  // and token panels still use the shared ones.
  Deferred<PanelShortEventMission> _missionPanel =
      Deferred<PanelShortEventMission>::ofLayout(child("missionPlace"), "event/PanelShortEventMission");
  Deferred<PanelShortEventMiniGame> _miniGamePanel =
      Deferred<PanelShortEventMiniGame>::ofLayout(child("miniGamePlace"), "event/minigame/PanelShortEventMiniGame");
  Deferred<PanelShortEventShopPackage> _packagePanel =
      Deferred<PanelShortEventShopPackage>::ofLayout(child("packagePlace"), "event/PanelEventShopPackage");
  Deferred<PanelShortEventShopToken> _tokenPanel =
      Deferred<PanelShortEventShopToken>::ofLayout(child("tokenPlace"), "event/PanelEventShopToken");
};

// These constants exist for their initialisation, which registers each popup's class and layout
// under its `UI::Type` at program start. Other code opens the popups by that type, as the classes
// are local to this file.
const auto seasonal = UIMeta::popup<PopupSeasonalEvent>(UI::Type::PopupSeasonalEvent, "event/PopupSeasonalEvent").add();
const auto dungeon = UIMeta::popup<PopupDungeonEvent>(UI::Type::PopupDungeonEvent, "event/PopupDungeonEvent").add();
const auto shortEvent = UIMeta::popup<PopupShortEvent>(UI::Type::PopupShortEvent, "event/PopupShortEvent").add();

}  // namespace
