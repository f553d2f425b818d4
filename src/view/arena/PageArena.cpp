/*
 * Builds the arena page and its three tabs: opponents on offer, recorded battles and rankings. The
 * page itself shows the player's standing, tickets and season time, and holds the panels through
 * Deferred. Data comes from ArenaDataSet and RankingDataSet; buttons send requests through the
 * logic classes, whose replies rebuild the parts concerned. Messages on MM keep the page and the
 * opponents' panel in step with a battle. Both run countdown timers, and both stop them when they
 * are closed.
 */
#include "control/scroll/DynamicHorizontalScrollSnap.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/Deferred.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/party/PartyView.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/screens/Common.h"
#include "game/screens/Party.h"
#include "game/screens/Profile.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "game/screens/Tutorial.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/arena/ArenaShared.h"
#include "view/widgets/SlotUnitThumb.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using UI::Type;
using TimeStrType = TimeControl::TimeStrType;

/// Tickets are sold in fives: the price is five tickets' worth and the allowance is counted in fives.
constexpr int TicketBundle = 5;

/// Who the player is up against: three opponents near his score.
class SlotArenaSeed final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;
  using CustomSlotInterface::OnActivate;

  // The handlers read _targetInfo at the moment of the click, so they are bound once and follow
  // whatever opponent the slot was last given.
  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _infoBtn.onClick(this, [this] {
      UIManager::show(Type::ArenaBattleInfo, ArenaShared::MakeBattleInfoParam(_targetInfo, _blindInfo));
    });
    _battleBtn.onClick(this, [this] { ArenaShared::StartBattle(_targetInfo.playerId, {}); });
  }

  // Keeps its own copy of the target for the buttons. The slot number counts from 0 and goes into
  // the seed of the mask.
  void OnActivate(const ArenaTargetInfo& info, int blindNum, int slot) {
    _targetInfo = info;
    _blindNum = blindNum;
    _slot = slot;
    BuildInfo();
    _refreshObj.setActive(false);
  }

 private:
  void BuildInfo() {
    // The pattern is worked out again at each rebuild and comes out the same for the same
    // opponent, slot and count. It is empty exactly when _blindNum is 0, so the info popup masks
    // the captain in the same cases as this slot does.
    _blindInfo = ArenaShared::BlindPattern(_blindNum, _targetInfo.playerId, _slot);
    if (_blindNum == 0) {
      _scoreText.set(ArenaDataSet::GetScoreStr(_targetInfo.score));
      _nameText.setLiteral(_targetInfo.name);
    } else {
      _scoreText.set("-");
      _nameText.set("???");
    }
    const auto& views = _targetInfo.partyView->heroViewList;
    for (int j = 0; j < countOf(_heroes); ++j) {
      // Seats without a view are built with hero id 0, which overwrites a hero left from the
      // previous opponent.
      const auto view = j < countOf(views) ? views[j] : nullptr;
      _heroes[j]->Build(view ? view->hero_id : 0, view ? view->set_skin : 0);
    }
  }

  ui::Text _scoreText = child("scoreText");
  ui::Text _nameText = child("nameText");
  std::vector<ui::Nested<SlotUnitThumb>> _heroes = childrenOf("heroes");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _battleBtn = child("battleBtn");
  ui::Node _refreshObj = child("refreshObj");
  ArenaTargetInfo _targetInfo;
  int _blindNum = 0;
  int _slot = 0;
  std::string _blindInfo;
};

// Tab with the opponents on offer, the refresh countdown and the switch for skipping battles. Two
// buttons take turns for the refresh: one sends the request, the other merely says that it is
// still too early.
class PanelArenaSeed final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override {
    for (auto& slot : _slots) slot->OnCreate();
    _refreshBtn.onClick(this, &PanelArenaSeed::OnClickRefreshBtn);
    _refreshWaitBtn.onClick([] { UIManager::playToast(Locale::get("ARENA.TOAST_REFRESH_IS_COOLTIME")); });
    _skipToggle.onChange([](bool isOn) { CSave::SetBool(USE_COMBAT_SKIP, isOn); });
    _refreshTimer.setTickCallback({this, &PanelArenaSeed::OnTickRefreshTimer});
    // When the countdown runs out, the working button comes back without a rebuild of the tab.
    _refreshTimer.setCompleteCallback({this, [this] { showRefresh(true); }});
  }

  // Rebuilds all parts from the current data. The two subscriptions then keep the battle power
  // right after a change of party and the opponents right after a skipped battle.
  void OnActivate() override {
    UIPanel::OnActivate();
    BuildMyBattlePower();
    BuildEnemyInfo();
    BuildRefresh();
    InitTimeToggle();
    listen(MM::Key::PartyChange, &PanelArenaSeed::BuildMyBattlePower);
    listen(MM::Key::ArenaBattleSkipComplete, &PanelArenaSeed::BuildEnemyInfo);
  }

  // Without the stop, the timer would go on writing its text into a closed panel.
  void OnDeactivate() override {
    UIPanel::OnDeactivate();
    _refreshTimer.tickOff();
  }

  // The skip choice is saved under this key; with another key, the choice already stored would no
  // longer be found.
  static constexpr auto USE_COMBAT_SKIP = "arena_combat_skip";

 private:
  // Read anew at each use, because a reply can change the time while the panel is open.
  static int64_t refreshAt() { return ArenaDataSet::getPlayerArena()->target_refresh_at; }

  void BuildMyBattlePower() {
    _myBattlePowerText.set(PartyDataSet::GetBattlePowerStr(PartyDataSet::GetBattlePower(Party::PartyType::Arena)));
  }

  // The mask depends on the player's own score and its size is the same for each opponent. Slot
  // index 0 shows the target with key 1; a slot whose key is missing is hidden.
  void BuildEnemyInfo() {
    const int blindNum = ArenaShared::BlindCount(ArenaDataSet::getPlayerArena()->score);
    const auto& targets = ArenaDataSet::TargetInfoDic();
    for (int i = 0; i < countOf(_slots); ++i) {
      const auto* target = findIn(targets, i + 1);
      _slots[i]->setActive(target != nullptr);
      if (target) _slots[i]->OnActivate(*target, blindNum, i);
    }
  }

  void showRefresh(bool isOpen) {
    _refreshBtn.setActive(isOpen);
    _refreshWaitBtn.setActive(!isOpen);
    _refreshTimeText.setActive(!isOpen);
  }

  // Past the due time the timer is stopped and the button opened. Otherwise the text is written at
  // once, so that it does not show an old time until the first tick.
  void BuildRefresh() {
    if (TimeControl::nowIsAfter(refreshAt())) {
      _refreshTimer.tickOff();
      return showRefresh(true);
    }
    showRefresh(false);
    OnTickRefreshTimer();
    _refreshTimer.setTime(refreshAt());
  }

  void OnTickRefreshTimer() { _refreshTimeText.set(TimeControl::getRemainTimeStr(TimeStrType::HH_mm_ss, refreshAt())); }

  void OnClickRefreshBtn() {
    // The time is tested again here, since the visible button reflects the last rebuild or timer
    // event and not the clock itself.
    if (!TimeControl::nowIsAfter(refreshAt()))
      return UIManager::playToast(Locale::get("ARENA.TOAST_REFRESH_IS_COOLTIME"));
    // The opponents and the due time are both read from ArenaDataSet, so the rebuild waits for the
    // reply. BuildRefresh then starts the countdown anew if the next refresh lies ahead.
    ArenaLogic::RefreshTarget({this, [this] {
                                 OnTickRefreshTimer();
                                 BuildEnemyInfo();
                                 BuildRefresh();
                                 _refreshEffect.restart();
                               }});
  }

  void InitTimeToggle() {
    const bool isSkip = CSave::GetBool(USE_COMBAT_SKIP, false);
    _skipToggle.setWithoutNotify(isSkip);
    // Writing the value back stores an explicit false the first time, when no choice has been
    // saved yet.
    CSave::SetBool(USE_COMBAT_SKIP, isSkip);
  }

  ui::Button _refreshBtn = child("refreshBtn");
  ui::Button _refreshWaitBtn = child("refreshWaitBtn");
  ui::Toggle _skipToggle = child("skipToggle");
  ui::Text _refreshTimeText = child("refreshTimeText");
  ui::Text _myBattlePowerText = child("myBattlePowerText");
  std::vector<ui::Nested<SlotArenaSeed>> _slots = childrenOf("seeds");
  ui::Clip _refreshEffect = child("refreshEffect");
  RemainTimer _refreshTimer;
};

/// One side of a recorded battle.
class RecordUIData final : public ui::View {
 public:
  using View::View;

  // A null party, or one with too few views, gives the remaining seats hero id 0 instead of the
  // previous record's heroes.
  void OnActivate(const std::string& name, int score, const PartyView* party) {
    _nameText.setLiteral(name);
    _scoreText.set(ArenaDataSet::GetScoreStr(score));
    for (int j = 0; j < countOf(_heroes); ++j) {
      const auto view = party && j < countOf(party->heroViewList) ? party->heroViewList[j] : nullptr;
      _heroes[j]->Build(view ? view->hero_id : 0, view ? view->set_skin : 0);
    }
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _scoreText = child("scoreText");
  std::vector<ui::Nested<SlotUnitThumb>> _heroes = childrenOf("heroes");
};

// One page of the record tab: the player's side and the opponent's side of a past battle.
class SlotArenaRecord final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ArenaBattleHistory> record) { return {{"record", record}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto record = param.get<Ref<ArenaBattleHistory>>("record");
    // A slot handed the record it already shows skips the rebuild. Id 0 is also the starting value
    // of _historyId, so it never counts as already shown.
    if (record->id == _historyId && _historyId != 0) return;
    _historyId = record->id;
    _winLook.active(record->is_win ? 0 : 1);
    // The name is the player's current one, while score and party come from the record and stay as
    // they were stored.
    _myData->OnActivate(PlayerDataSet::getPlayer()->name, record->pre_battle_score, record->playerParty.get());
    _opponentData->OnActivate(record->opponent_name, record->opponent_score, record->opponentParty.get());
  }

 private:
  UITypeSetting _winLook = root();
  ui::Nested<RecordUIData> _myData = child("mySide");
  ui::Nested<RecordUIData> _opponentData = child("opponentSide");
  int _historyId = 0;
};

// Tab with past battles, one to a page. Attack and defence have a pager each but share _page,
// _historyCount and the move buttons, so code that turns pages goes through pager(), which picks
// the side named by _attackState.
class PanelArenaRecord final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override {
    _attackPager->OnCreate<SlotArenaRecord>();
    _defensePager->OnCreate<SlotArenaRecord>();
    // A pager may change its page without the move buttons, so both report the new page back to
    // keep the counter and the buttons right.
    for (auto* pager : {&_attackPager, &_defensePager}) {
      (*pager)->onPageChange.add({this, [this](int page) {
                                    _page = page;
                                    BuildMoveBtns();
                                  }});
    }
    _attackToggle.onChange(this, &PanelArenaRecord::OnClickAttack);
    _defenseToggle.onChange(this, &PanelArenaRecord::OnClickDefense);
    _prevBtn.onClick(this, [this] { turnTo(_page - 1); });
    _nextBtn.onClick(this, [this] { turnTo(_page + 1); });
  }

  // Clearing _isShown makes show() build even if the attack side was open last time, so new
  // records appear. The toggle is set silently and its handler called by hand, which builds the
  // list whether or not the toggle was already on.
  void OnActivate() override {
    UIPanel::OnActivate();
    _attackState = false;
    _isShown = false;
    _attackToggle.setWithoutNotify(true);
    OnClickAttack(true);
  }

 private:
  DynamicHorizontalScrollSnap& pager() { return _attackState ? *_attackPager : *_defensePager; }

  void OnClickAttack(bool isOn) { show(isOn, true); }
  void OnClickDefense(bool isOn) { show(isOn, false); }

  // Ignores the toggle that goes off and a side that is already shown. The first call after
  // activation passes because _isShown is false.
  void show(bool isOn, bool attack) {
    if (!isOn || (_isShown && _attackState == attack)) return;
    _isShown = true;
    // Must precede BuildHistory, which fills whichever pager this field selects.
    _attackState = attack;
    BuildHistory(attack);
    _page = 0;
    // An empty list has no first page to turn to.
    if (_historyCount > 0) pager().ChangePage(0);
    BuildMoveBtns();
  }

  void BuildHistory(bool attack) {
    const auto list = attack ? ArenaDataSet::battleHistoryAttackList() : ArenaDataSet::battleHistoryDefenseList();
    // Set before the early return, because BuildMoveBtns needs the 0 to hide the counter and both
    // buttons.
    _historyCount = countOf(list);
    if (list.empty()) return BuildEmpty();
    _emptyText.setActive(false);
    _attackPager->setActive(attack);
    _defensePager->setActive(!attack);
    pager().OnActivate(mapped(list, SlotArenaRecord::MakeParam));
  }

  void BuildEmpty() {
    _emptyText.setActive(true);
    _attackPager->setActive(false);
    _defensePager->setActive(false);
  }

  void turnTo(int page) {
    // With 5 records the pages run from 0 to 4; requests outside that range are dropped.
    if (page < 0 || page >= _historyCount) return;
    _page = page;
    pager().ChangePage(page);
    BuildMoveBtns();
  }

  void BuildMoveBtns() {
    const bool hasRecords = _historyCount > 0;
    // Pages count from 0 but are shown from 1: the first of 5 reads 1/5.
    _counterText.set(hasRecords ? fmt::format("{}/{}", _page + 1, ZUtil::commaNotation(_historyCount)) : "");
    _counterText.setActive(hasRecords);
    _prevBtn.setActive(hasRecords && _page > 0);
    _nextBtn.setActive(hasRecords && _page < _historyCount - 1);
  }

  ui::Text _counterText = child("counterText");
  ui::Nested<DynamicHorizontalScrollSnap> _attackPager = child("attackPager");
  ui::Nested<DynamicHorizontalScrollSnap> _defensePager = child("defensePager");
  ui::Button _prevBtn = child("prevBtn");
  ui::Button _nextBtn = child("nextBtn");
  ui::Toggle _attackToggle = child("attackToggle");
  ui::Toggle _defenseToggle = child("defenseToggle");
  ui::Text _emptyText = child("emptyText");
  int _historyCount = 0;
  int _page = 0;
  bool _attackState = false;
  bool _isShown = false;
};

// One player in the ranking list; a tap asks for his profile and opens it.
class SlotArenaRanking final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<RankingItemArena> row) { return {{"ranking_item_arena", row}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _thisBtn.onClick(this, &SlotArenaRanking::OnClickThisBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // A missing entry gives a null Ref, and both Build and the click handler then do nothing.
    _row = param.get("ranking_item_arena", Ref<RankingItemArena>());
    _isMe = _row && _row->player_id == PlayerDataSet::getPlayer()->id;
    Build();
  }

 private:
  void Build() {
    if (!_row) return;
    _rankText.set(_row->rank == 0 ? "-" : ZUtil::commaNotation(_row->rank));
    // Ranks 1 to 3 have a look of their own and the others share look 0: rank 2 gives 2, rank 12
    // gives 0.
    _rankLook.active(_row->rank >= 1 && _row->rank <= 3 ? _row->rank : 0);
    SDManager::loadCaptainAssetUI(_captainSD, _row->captainView, "");
    _levelText.set(ZUtil::levelText(_row->level));
    _titleText.set(PlayerDataSet::GetTagName(_row->tag));
    _nameText.setLiteral(_row->name);
    _scoreText.set(ArenaDataSet::GetScoreStr(_row->score));
    _meObj.setActive(_isMe);
  }

  void OnClickThisBtn() {
    // Asked first, so that no request goes out for a popup that could not open.
    if (!_row || !UIManager::canEnter(Type::UserInfoPopup)) return;
    PlayerLogic::GetPlayerInfo(_isMe ? PlayerDataSet::getPlayer()->id : _row->player_id,
                               [](const Ref<PlayerInfo>& info) {
                                 // The handler captures nothing from the row, which may show
                                 // another player by the time the reply arrives.
                                 UIManager::show(Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, false));
                               });
  }

  ui::Button _thisBtn = root();
  ui::Text _rankText = child("rankText");
  UITypeSetting _rankLook = root();
  ui::FigureView _captainSD = child("captainSD");
  ui::Text _levelText = child("levelText");
  ui::Text _titleText = child("titleText");
  ui::Text _nameText = child("nameText");
  ui::Text _scoreText = child("scoreText");
  ui::Node _meObj = child("meObj");
  Ref<RankingItemArena> _row;
  bool _isMe = false;
};

// Tab with two rankings in one list, that of the player's league and that of all leagues.
// Switching replaces the rows of the same scroll.
class PanelArenaRanking final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override {
    _myLeagueToggle.onChange(this, [this](bool isOn) {
      // Reacts to the toggle that goes on. Reacting to the one that goes off as well would fill
      // the list a second time with the side just left.
      if (isOn) BuildScroll(true);
    });
    _allLeaguesToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildScroll(false);
    });
  }

  void OnActivate() override {
    UIPanel::OnActivate();
    // Set silently and then built directly, so each opening starts on the player's league even if
    // the toggle already stood there.
    _myLeagueToggle.setWithoutNotify(true);
    BuildScroll(true);
  }

 private:
  void BuildScroll(bool myLeague) {
    const auto rows = myLeague ? RankingDataSet::getRankingArenaLeagueList() : RankingDataSet::getRankingArenaList();
    _scroll->build<SlotArenaRanking>(mapped(rows, SlotArenaRanking::MakeParam));
  }

  ui::Toggle _myLeagueToggle = child("myLeagueToggle");
  ui::Toggle _allLeaguesToggle = child("allLeaguesToggle");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

/// The arena: the player's standing, tickets and season, and the tabs of opponents, records and rankings.
class PageArena final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _homeBtn.onClick(this, [this] { goHome(_home); });
    _seasonRewardInfoBtn.onClick([] { UIManager::show(Type::ArenaSeasonRewardInfo); });
    _tokenShopBtn.onClick(this, [this] {
      // The shop opens in the callback of the request, not at the tap itself.
      ShopLogic::Page({this, [] {
                         UIManager::show(Type::ShopToken,
                                         PageShopTokenScreen::MakeParam(ShopTokenModel::ShopTokenType::Arena,
                                                                        ShopTokenModel::ShopTypeBase::WorldMap1),
                                         true);
                       }});
    });
    _infoBtn.onClick([] { UIManager::show(Type::ToastInfoArenaAbility); });
    _buyTicketBtn.onClick(this, &PageArena::OnClickBuyTicketBtn);
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::Arena), true); });
    _defenseFormationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::ArenaDefense), true); });

    followTab(this, _seedToggle, _seedPanel);
    followTab(this, _recordToggle, _recordPanel);
    followTab(this, _rankingToggle, _rankingPanel);

    _ticketTimer.setTickCallback({this, &PageArena::OnTickTicketTimer});
    _ticketTimer.setCompleteCallback({this, &PageArena::OnCompleteTicketTimer});
    _seasonTimer.setTickCallback({this, &PageArena::OnTickSeasonTimer});
  }

  // Rebuilds the head of the page and puts back what a battle may have left behind: empty
  // arguments hide the cover and set its speed to 1, and the back action is freed.
  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    BuildTicket();
    BuildSeasonTime();
    BuildUserInfo();
    BuildSkipScreen(MM::Args({}));
    SkipAnimSpeed(MM::Args({}));
    ShowSeasonEndPopups();
    isBlockBack = false;

    // True arrives when ArenaShared sends off a battle and false when the start fails; the back
    // action is blocked in between.
    listen(MM::Key::ArenaBattleDirection, [this](const MM::Args& args) { isBlockBack = args.get<bool>(0); });
    // The page stays open while a battle is skipped, so tickets and standing are rebuilt here. The
    // opponents' panel listens to the same message for its own part.
    listen(MM::Key::ArenaBattleSkipComplete, [this] {
      BuildTicket();
      BuildUserInfo();
    });
    listen(MM::Key::ArenaBattleSkipping, &PageArena::BuildSkipScreen);
    listen(MM::Key::ArenaBattleAnimSpeed, &PageArena::SkipAnimSpeed);
  }

  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    // Setting a toggle that is already on brings no change to react to, so its panel is opened
    // directly. Otherwise switching it on opens the panel through followTab.
    if (_seedToggle.isOn()) return _seedPanel->OnActivate();
    _seedToggle.set(true);
  }

  // Closes the panels that have been made and stops both timers, which would otherwise keep
  // writing into a closed page.
  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    closeIfMade(_seedPanel);
    closeIfMade(_recordPanel);
    closeIfMade(_rankingPanel);
    _ticketTimer.tickOff();
    _seasonTimer.tickOff();
  }

 private:
  static const ArenaConstModel& rules() { return *ArenaDataSet::GetArenaConstModel(); }

  // Starts the chain of season popups while the season data is present. The reward popup clears
  // that data on closing, so the chain does not return at the next visit.
  void ShowSeasonEndPopups() {
    if (!ArenaDataSet::prevSeasonData()) return;
    const int tutorialId = TutorialManager::GetTutorialMeta(type);
    if (tutorialId != 0 && !ContentsDataSet::IsTutorialAlreadyView(tutorialId)) {
      // After the tutorial, so that the two do not cover each other.
      return listen(MM::Key::TutorialEnd, [this](const MM::Args&) { ShowChampionPopup(); });
    }
    ShowChampionPopup();
  }

  void ShowChampionPopup() {
    // Tested again because this may run long after the first test, at the end of a tutorial.
    if (ArenaDataSet::prevSeasonData()) UIManager::show(Type::ArenaSeasonChampion);
  }

  // Shows the stock and, below the maximum, the time to the next ticket. A full stock has no
  // countdown, a ticket still to come has one, and a ticket already due leads to a single request
  // to the server.
  void BuildTicket() {
    const auto arena = ArenaDataSet::getPlayerArena();
    _ticketText.set(fmt::format("{} / {}", arena->ticket_count, ZUtil::commaNotation(rules().max_ticket)));
    if (arena->IsMaxTicket()) {
      _ticketTimer.tickOff();  // a purchase that fills the stock must not leave a countdown writing the text back
      return _ticketTimeText.setActive(false);
    }
    _ticketTimeText.setActive(true);
    // The next ticket is due one ticket_tick after the last update: an update at 1000 with a tick
    // of 600 gives 1600.
    _ticketTimer.setTime(arena->ticket_update_at + rules().ticket_tick);
    if (_ticketTimer.is_tick()) {
      // A running countdown means that no refill is overdue, so the next one that falls due may
      // ask again.
      _isRefillAsked = false;
      return OnTickTicketTimer();
    }
    // Already due: the server refills it. Once, so that a reply that brings no refill does not ask again and again.
    if (!_isRefillAsked) return OnCompleteTicketTimer();
    _ticketTimeText.set("");
  }

  void OnTickTicketTimer() {
    _ticketTimeText.set(
        Locale::getValue("ENGINE.METAL_CHARGE_TIME_LEFT",
                         TimeControl::getRemainTimeStr(TimeStrType::HH_mm_ss, _ticketTimer.end_time())));
  }

  // Reached from the timer and, for a ticket already due, from BuildTicket. The flag is set before
  // the request, since the reply runs BuildTicket again and must find it set to avoid a loop.
  void OnCompleteTicketTimer() {
    _isRefillAsked = true;
    _ticketTimeText.set("");
    ArenaLogic::Info({this, &PageArena::BuildTicket});
  }

  // No season and a closed one look alike: the countdown stops and a fixed text takes its place.
  // Otherwise the time is written at once, ahead of the first tick.
  void BuildSeasonTime() {
    const auto season = ArenaDataSet::getArenaSeason();
    if (!season || season->isSeasonClosed()) {
      _seasonTimer.tickOff();
      return _seasonTimeText.set(Locale::get("WORLDMAP.BATTLE_PAYING"));
    }
    _seasonTimer.setTime(season->close_at);
    OnTickSeasonTimer();
  }

  void OnTickSeasonTimer() {
    // A negative closing time is treated as 0.
    const int64_t closeAt = std::max<int64_t>(ArenaDataSet::getArenaSeason()->close_at, 0);
    _seasonTimeText.set(
        Locale::getValue("RAID.LIMIT_TIME", TimeControl::getRemainTimeStr(TimeStrType::d_HH_mm_ss, closeAt)));
  }

  void BuildUserInfo() {
    const auto arena = ArenaDataSet::getPlayerArena();
    _leagueIcon.set(ArenaDataSet::GetLeagueIcon(arena->league_id));
    _leagueNameText.set(ArenaDataSet::GetLeagueName(arena->league_id));
    _rankingText.set(arena->getRankingStr());
    _winCountText.set(ZUtil::commaNotation(arena->atk_win));
    _winStreakText.set(ZUtil::commaNotation(arena->cur_streak_win));
    const int battles = arena->atk_win + arena->atk_lose;
    // Three wins and one loss give 75. Without battles the rate is 0 and the division is skipped.
    const float rate = battles == 0 ? 0.f : static_cast<float>(arena->atk_win) / static_cast<float>(battles) * 100.f;
    _victoryRateText.set(ZUtil::commaNotationPercent(rate, 2));
    std::string score = ArenaDataSet::GetScoreStr(arena->score);
    // A negative value means there is no next league to aim for, and the score stands alone.
    if (const int next = arena->NextLeagueRequiredPoint(); next >= 0) score += " / " + ZUtil::commaNotation(next);
    _scoreText.set(score);
  }

  // Opens the payment popup even when the allowance is used up; confirming then plays a notice
  // instead of buying. Which of the two happens is settled when the popup opens.
  void OnClickBuyTicketBtn() {
    const auto arena = ArenaDataSet::getPlayerArena();
    const int maxBuy = rules().max_buy_ticket_count;
    const Callback<> confirm = arena->buy_ticket_count < maxBuy
                                   ? Callback<>(
                                         this, [this] { BuyTicketLogic(rules().max_ticket); })
                                   : Callback<>([] { UIManager::playToast(Locale::get("SERVER_lack_count")); });
    // With a maximum of 15 and 5 already bought, the text ends in 2 / 3: two bundles left out of
    // three.
    const std::string chance = Locale::get("COMMON.REMAINING") + " " +
                               ZUtil::commaNotation((maxBuy - arena->buy_ticket_count) / TicketBundle) + " / " +
                               ZUtil::commaNotation(maxBuy / TicketBundle);
    UIManager::show(
        Type::CommonPopupPay,
        PopupCommonPayScreen::MakeParam(Locale::getValue("ARENA.TICKET_BUY", ZUtil::commaNotation(rules().max_ticket)),
                                        ResultItem::Target::Cash,
                                        BBNumber(static_cast<double>(PlayerDataSet::playerCash()->totalCash())),
                                        BBNumber(ticketPrice()), {}, confirm, chance));
  }

  // Both the price in the popup and the check before buying come from here, so the two cannot
  // drift apart.
  static double ticketPrice() { return static_cast<double>(TicketBundle) * rules().ticket_cost; }

  void BuyTicketLogic(int count) {
    if (count == 0) return;
    // The price shown, not a fixed sum, decides whether the player can pay.
    if (!PlayerDataSet::isCashEnough(static_cast<int64_t>(ticketPrice()))) return UIManager::showPurchaseInducement();
    ArenaLogic::BuyTicket(count, {this, [this](const RefList<ResultItem>& rewards) {
                                    // The stock is redrawn first, so the page behind the reward
                                    // list already shows the new count.
                                    BuildTicket();
                                    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
                                  }});
  }

  // A message with true shows the cover over the page; false, or no argument at all, hides it.
  void BuildSkipScreen(const MM::Args& args) {
    if (args.size() > 0 && args.get<bool>(0)) {
      // The veil comes down, the cover goes on behind it, and the veil lifts again at once.
      LoadingManager::startLoading(LoadingManager::LoadingType::Common,
                                   {this, [this] { _skipScreen->setActive(true); }});
      LoadingManager::endLoading(LoadingManager::LoadingType::Common);
      return;
    }
    // Asking made() first avoids creating the cover merely to hide it.
    if (_skipScreen.made()) _skipScreen->setActive(false);
  }

  // The speed is stored even when there is no cover yet, so that one made later starts with it. No
  // argument means the normal speed of 1.
  void SkipAnimSpeed(const MM::Args& args) {
    _skipSpeed = args.size() > 0 ? args.get<float>(0) : 1.f;
    if (_skipScreen.made()) _skipScreen->root().setProperty("speed", _skipSpeed);
  }

  UIWorldmapHome _home{Type::Arena, true};
  RemainTimer _ticketTimer;
  RemainTimer _seasonTimer;
  // True from the moment a due refill is requested until a countdown runs again.
  bool _isRefillAsked = false;

  ui::Button _homeBtn = child("homeBtn");
  ui::Image _leagueIcon = child("leagueIcon");
  ui::Text _leagueNameText = child("leagueNameText");
  ui::Text _rankingText = child("rankingText");
  ui::Text _scoreText = child("scoreText");
  ui::Text _winCountText = child("winCountText");
  ui::Text _winStreakText = child("winStreakText");
  ui::Text _victoryRateText = child("victoryRateText");
  ui::Button _seasonRewardInfoBtn = child("seasonRewardInfoBtn");
  ui::Text _seasonTimeText = child("seasonTimeText");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _defenseFormationBtn = child("defenseFormationBtn");
  ui::Button _tokenShopBtn = child("tokenShopBtn");
  ui::Button _infoBtn = child("infoBtn");
  ui::Text _ticketText = child("ticketText");
  ui::Text _ticketTimeText = child("ticketTimeText");
  UIButtonUtil _buyTicketBtn = child("buyTicketBtn");
  ui::Toggle _seedToggle = child("seedToggle");
  ui::Toggle _recordToggle = child("recordToggle");
  ui::Toggle _rankingToggle = child("rankingToggle");
  Deferred<PanelArenaSeed> _seedPanel = Deferred<PanelArenaSeed>::ofLayout(child("seedPlace"), "arena/PanelArenaSeed");
  Deferred<PanelArenaRecord> _recordPanel =
      Deferred<PanelArenaRecord>::ofLayout(child("recordPlace"), "arena/PanelArenaRecord");
  Deferred<PanelArenaRanking> _rankingPanel =
      Deferred<PanelArenaRanking>::ofLayout(child("rankingPlace"), "arena/PanelArenaRanking");
  /// How fast the cover's swords swing: the battle behind it says how fast it runs.
  float _skipSpeed = 1;
  Deferred<ui::View> _skipScreen{child("skipPlace"),
                                 [this](const ui::View& cover) { cover.root().setProperty("speed", _skipSpeed); }};
};

// Building this constant at program start registers the page. Its gallery sample fills
// ArenaDataSet first and then passes empty parameters.
const auto registered = UIMeta::page<PageArena>(Type::Arena, "arena/PageArena")
                            .back(UI::BackType::Back)
                            .sample([] { return ArenaShared::FillSamples(), Param(); })
                            .add();

}  // namespace
