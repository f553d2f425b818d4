/*
 * Runs the ranking page, which shows one of four panels: player boards, newcomers' race, content
 * boards or guild boards. Each panel describes its boards as a list of entries with a toggle, a
 * title, a request, the rows, the player's own row and, where there is one, an end time;
 * RankingPanel does the rest from that list. The page keeps the chosen state for each kind of
 * board and hands its panels a reference to it. Build picks the panel from the page state, makes
 * it on first use, hides the others and activates it. Swapping merely hides a panel, so closing
 * the page is what deactivates those that were made.
 */
#include "control/ui/Deferred.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/player/Player.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/RankingLogic.h"
#include "view/ranking/NewbieRankingPopups.h"
#include "view/ranking/RankingPanel.h"

namespace {

using Screen = PageNewRankingScreen;
using PageState = Screen::PageState;
using RankingState = Screen::RankingState;
using GuildRankingState = Screen::GuildRankingState;
using UI::Type;

/// The captain level from which the newcomers' boards list their rows.
constexpr int NewbieListLevel = 4;

template <class Item, class Row>
RefList<Item> upcast(const RefList<Row>& rows) {
  // A list of derived rows does not convert to a list of base rows, so a new one is built. It
  // refers to the same items, but rows added to the source later do not appear in it.
  return RefList<Item>(rows.begin(), rows.end());
}

// These four are shared by the player panel and the newcomers' panel. The panels differ in the
// request they send, not in where they read the rows.
RefList<RankingItem> heroRows() { return upcast<RankingItem>(RankingDataSet::getRankingHeroList()); }
Ref<RankingItem> ownHeroRow() { return RankingDataSet::myRankingHero(); }
RefList<RankingItem> stageRows() { return upcast<RankingItem>(RankingDataSet::getRankingStageList()); }
Ref<RankingItem> ownStageRow() { return RankingDataSet::myRankingStage(); }

/// The newcomers' race is on: it exists, has not been ended, and has a second or more to run.
bool isNewbieRunning() {
  const auto newbie = PlayerDataSet::playerNewbie();
  // PanelPlayerRanking tests the opposite, less than 1 second, before it asks to close the race.
  // The two limits must move together: with 1 second left the race panel is shown, with 0 the
  // player panel and its question.
  return newbie && newbie->is_end == 0 && TimeControl::getRemainTime(newbie->end_ranking_at) >= 1;
}

/// Both boards rank the players of the player's channel.
bool isInChannel() { return PlayerDataSet::getPlayer()->channel >= 1; }

using PlayerBoards = RankingPanel<RankingState, SlotRanking, RankingItem>;

/// The boards of heroes gathered and stages reached.
class PanelPlayerRanking final : public PlayerBoards {
 public:
  // Neither board names an end time, unlike the content and guild boards. Promote is the state the
  // panel starts from.
  explicit PanelPlayerRanking(ui::Node root)
      : PlayerBoards(
            std::move(root), RankingState::Promote,
            {{RankingState::Promote, "promoteToggle", "RANKING.SPEC", RankingLogic::rankingHero, heroRows, ownHeroRow},
             {RankingState::Stage, "stageToggle", "RANKING.STAGE", RankingLogic::rankingStage, stageRows,
              ownStageRow}}) {}

  void onCreate(RankingState& pageState) override {
    _seasonRewardBtn.onClick([] { UIManager::show(Type::ArenaSeasonRewardInfo); });
    PlayerBoards::onCreate(pageState);
  }

  /// Once the newcomers' period has run out, the player is asked to close it, at every visit until he does.
  void onActivate(const Param& param) override {
    // The board is activated first, so the question below opens over a panel that is already set
    // up.
    PlayerBoards::onActivate(param);
    const auto newbie = PlayerDataSet::playerNewbie();
    if (newbie && newbie->is_end == 0 && TimeControl::getRemainTime(newbie->end_ranking_at) < 1)
      UIManager::show(Type::NewbieRankingEnd);
  }

 private:
  // A player without a channel has no field of rivals to list.
  bool isListShown() const override { return isInChannel(); }

  void OnBeginBoard(const Board& board) override {
    PlayerBoards::OnBeginBoard(board);
    // The layout has the button, but neither of these boards runs in seasons. It is switched off
    // after the base has begun the board, so this setting is the one that stays.
    _seasonRewardBtn.setActive(false);
  }

  ui::Button _seasonRewardBtn = child("seasonRewardBtn");
};

/// The tower, arena and wasteland boards, each counting down to the end of its season.
class PanelContentsRanking final : public PlayerBoards {
 public:
  // The order of the entries does not decide where the panel starts: Wasteland is listed first,
  // yet Arena is the starting state. The last field of each entry is a function, so the end time
  // is read when it is asked for and follows a season loaded after the panel was made.
  explicit PanelContentsRanking(ui::Node root)
      : PlayerBoards(std::move(root), RankingState::Arena,
                     {{RankingState::Wasteland, "wastelandToggle", "RANKING.WASTELAND", RankingLogic::rankingWasteland,
                       [] { return upcast<RankingItem>(RankingDataSet::getRankingWastelandList()); },
                       []() -> Ref<RankingItem> { return RankingDataSet::myRankingWasteland(); },
                       TimeControl::getNextWeekStartByGame},
                      {RankingState::Arena, "arenaToggle", "RANKING.ARENA", RankingLogic::rankingArena,
                       [] { return upcast<RankingItem>(RankingDataSet::getRankingArenaList()); },
                       []() -> Ref<RankingItem> { return RankingDataSet::myRankingArena(); },
                       []() -> int64_t {
                         const auto season = ArenaDataSet::getArenaSeason();
                         // Without a season the end is 0, a moment long past, so there is no
                         // pointer to check further on.
                         return season ? season->end_at : 0;
                       }},
                      {RankingState::Tower, "towerToggle", "RANKING.TOWER", RankingLogic::rankingTower,
                       [] { return upcast<RankingItem>(RankingDataSet::getRankingTowerList()); },
                       []() -> Ref<RankingItem> { return RankingDataSet::myRankingTower(); },
                       []() -> int64_t {
                         const auto season = TowerDataSet::getTowerSeason();
                         return season ? season->end_at : 0;
                       }}}) {}

  void onCreate(RankingState& pageState) override {
    _seasonRewardBtn.onClick([] { UIManager::show(Type::ArenaSeasonRewardInfo); });
    PlayerBoards::onCreate(pageState);
  }

 private:
  bool isListShown() const override { return isInChannel(); }

  void OnBeginBoard(const Board& board) override {
    PlayerBoards::OnBeginBoard(board);
    // The button opens the arena's season rewards, so it belongs to that board alone. This runs
    // for each board begun, which also hides it again when the player moves on to another.
    _seasonRewardBtn.setActive(board.key == RankingState::Arena);
  }

  ui::Button _seasonRewardBtn = child("seasonRewardBtn");
};

using GuildBoards = RankingPanel<GuildRankingState, SlotGuildRanking, RankingItemGuild>;

/// Guilds by fame, counted over the game month, and by the guild boss, over its season.
class PanelGuildRanking final : public GuildBoards {
 public:
  // Fame ends with the game month and needs no season data. The boss board takes its end from the
  // guild boss season, or 0 when there is none.
  explicit PanelGuildRanking(ui::Node root)
      : GuildBoards(std::move(root), GuildRankingState::Fame,
                    {{GuildRankingState::Fame, "fameToggle", "GUILD.TAB_FAME", RankingLogic::rankingGuildFame,
                      [] { return upcast<RankingItemGuild>(RankingDataSet::getGuildRankingFameList()); },
                      []() -> Ref<RankingItemGuild> { return RankingDataSet::myGuildRankingFame(); },
                      TimeControl::getNextMonthStartByGame},
                     {GuildRankingState::GuildBoss, "bossToggle", "GUILD.TAB_BOSS", RankingLogic::rankingGuildBoss,
                      [] { return upcast<RankingItemGuild>(RankingDataSet::getGuildRankingGuildBossList()); },
                      []() -> Ref<RankingItemGuild> { return RankingDataSet::myGuildRankingGuildBoss(); },
                      []() -> int64_t {
                        const auto season = GuildBossDataSet::GetGuildBossSeason();
                        return season ? season->end_at : 0;
                      }}}) {}

 private:
  // Unlike the player panels, this one sets no condition on channel or level; it asks for the
  // empty notice when a board has no rows.
  bool isEmptyShownWithoutRows() const override { return true; }
};

/// The newcomers' race: the player boards among the newcomers, with a reward by rank and its own end.
class PanelNewbieRanking final : public PlayerBoards {
 public:
  // The keys are the same as in PanelPlayerRanking, so one stored player state fits both panels.
  // The requests are the newcomers' own.
  explicit PanelNewbieRanking(ui::Node root)
      : PlayerBoards(std::move(root), RankingState::Promote,
                     {{RankingState::Promote, "promoteToggle", "RANKING.SPEC", RankingLogic::rankingNewbieHero,
                       heroRows, ownHeroRow},
                      {RankingState::Stage, "stageToggle", "RANKING.STAGE", RankingLogic::rankingNewbieStage, stageRows,
                       ownStageRow}}) {}

  void onCreate(RankingState& pageState) override {
    _getRewardBtn.onClick(this, &PanelNewbieRanking::OnClickRewardGetBtn);
    _rewardInfoBtn.onClick(this, &PanelNewbieRanking::OnClickRewardInfoBtn);
    PlayerBoards::onCreate(pageState);
    // The callbacks are bound once here; the timer gets its time in onActivate, so it has nothing
    // to report before then.
    _timer.setTickCallback({this, &PanelNewbieRanking::onTickSeasonTimer});
    _timer.setCompleteCallback({this, &PanelNewbieRanking::onCompleteSeasonTimer});
  }

  void onActivate(const Param& param) override {
    PlayerBoards::onActivate(param);
    const auto newbie = PlayerDataSet::playerNewbie();
    // Opens the guide over the panel until the race has started. Closing that popup is what sends
    // the start, so this condition and the one in its onDeactivate belong together.
    if (newbie && newbie->is_start == 0) UIManager::show(Type::NewbieRankingInfo);
    if (newbie) {
      _timer.setTime(newbie->end_ranking_at);
      // Draws the remaining time now; otherwise the text would keep its old content until the
      // first tick.
      onTickSeasonTimer();
    }
    // Left and right activate the panel again without closing it: it listens once.
    stopListening();
    listen(MM::Key::NewbieRankingRefresh, &PanelNewbieRanking::afterRefresh);
  }

  void onDeactivate() override {
    // The base closes first, then the panel's own countdown and its subscription, both of which
    // onActivate sets up again.
    PlayerBoards::onDeactivate();
    _timer.tickOff();
    stopListening();
  }

  void BuildFsmSystem() override {
    // With no board chosen there is nothing to build, and the reward button is left alone as well.
    if (rankingState() == RankingState::None) return;
    PlayerBoards::BuildFsmSystem();
    // The reward button depends on the player's race data and not on the board, so it is brought
    // up to date after each build as well as on the refresh message.
    afterRefresh();
  }

 private:
  // The limit is inclusive: at level 3 the rows stay hidden, at level 4 they appear.
  bool isListShown() const override { return PlayerDataSet::getPlayer()->level >= NewbieListLevel; }

  /// The countdown is the panel's, to the end of the race.
  void OnBeginBoard(const Board&) override {
    // The base version is left out on purpose of the countdown: a board's own end must not take
    // over the text that _timer writes.
    _getRewardBtn.setActive(true);
    _rewardInfoBtn.setActive(true);
  }

  void onTickSeasonTimer() {
    // Works from the timer's end time instead of a stored count, so the text is right whenever it
    // is drawn, also when onActivate calls this directly.
    _remainSeasonText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _timer.end_time()));
  }

  void onCompleteSeasonTimer() { _remainSeasonText.set(Locale::get("RANKING.NEWBIE_END")); }

  void afterRefresh() {
    const auto newbie = PlayerDataSet::playerNewbie();
    // Without race data the button takes its disabled look.
    _getRewardBtn.EnableSettingActive(newbie && newbie->available_receive_reward);
  }

  /// A disabled look still takes the tap, and says why there is nothing to take.
  void OnClickRewardGetBtn() {
    const auto newbie = PlayerDataSet::playerNewbie();
    if (!newbie) return;
    if (!newbie->available_receive_reward) {
      // Less than a second to the start means the ranking has begun, so a missing reward counts as
      // already received. If the start is still 10 seconds away, the player is told about the
      // first day instead.
      const bool hasStarted = TimeControl::getRemainTime(newbie->start_ranking_at) < 1;
      return UIManager::playToast(
          Locale::get(hasStarted ? "RANKING.NEWBIE_ALREADY_RECEIVED" : "RANKING.NEWBIE_FIRST_DAY"));
    }
    // The popup reads the current ranks from the player data as it opens, so it waits for the
    // answer to this check.
    PlayerLogic::checkNewbieRanking({this, [] { UIManager::show(Type::NewbieRankingCheck); }});
  }

  void OnClickRewardInfoBtn() {
    using Type = NewbieRankingRewardModel::newbieRankingType;
    // The alias above hides UI::Type inside this method, which is why the screen type is written
    // in full.
    UIManager::show(UI::Type::NewbieRankingRewardInfo,
                    PopupNewbieRankingRewardInfoScreen::MakeParam(
                        rankingState() == RankingState::Promote ? Type::Hero : Type::Stage));
  }

  UIButtonUtil _getRewardBtn = child("getRewardBtn");
  ui::Button _rewardInfoBtn = child("rewardInfoBtn");
  RemainTimer _timer;
};

/// The leaderboards: the player boards (or the newcomers' race while it runs), the content modes' boards, and the
/// guild boards, which only the guild boss page opens.
class PageNewRanking final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The arrows and the guide button are bound once for the life of the page; Build decides later
    // whether the guide button can be seen.
    _leftBtn.onClick(this, &PageNewRanking::OnClickLeftBtn);
    _rightBtn.onClick(this, &PageNewRanking::OnClickRightBtn);
    _newbieInfoBtn.onClick([] { UIManager::show(Type::NewbieRankingInfo); });
    // Nothing to search for yet: the button stays out of sight.
    _searchBtn.setActive(false);
  }

  void onActivate(const Param& param) override {
    PluginManager::LogEvent("log_ui_open_ranking");
    UIBase::onActivate(param);
    // The states are set afresh at each opening, so the page does not return to the board last
    // viewed unless the caller names it. A page state of Guild has to come from here, since the
    // arrows do not lead to it.
    _curPageState = param.get("page_state", PageState::Player);
    _curPlayerState = param.get("player_state", RankingState::Promote);
    _curContentsState = param.get("contents_state", RankingState::Arena);
    _curGuildState = param.get("guild_state", GuildRankingState::Fame);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Runs after onActivate has stored the states that Build chooses by.
    Build();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Covers panels that are hidden at the moment too: showOnly hides them without calling
    // onDeactivate, so their timers and subscriptions may still be running.
    forEachMade([](auto& panel) { panel.onDeactivate(); });
  }

 private:
  template <class Key>
  static Param panelParam(Key state) {
    // None is passed on as a missing key rather than as a value, which leaves the choice of board
    // to the panel.
    return state == Key::None ? Param() : Param{{"ranking_state", state}};
  }

  /// A panel is made when it is first shown, and knows the page's state for its boards from then on.
  template <class Panel, class Key>
  Deferred<Panel> panel(std::string_view place, Key& pageState) {
    // The state is captured by reference and used later, when the panel is made. It must therefore
    // be a member of the page; a local variable would be gone by then.
    return {child(place), [&pageState](Panel& made) { made.onCreate(pageState); }};
  }

  template <class Action>
  void forEachMade(Action action) {
    // Asks made() so that going through the panels does not create them. A new panel has to be
    // added here, or it would stay visible under the others and miss its onDeactivate.
    if (auto* made = panelNewbieRanking.made()) action(*made);
    if (auto* made = panelPlayerRanking.made()) action(*made);
    if (auto* made = panelGuildRanking.made()) action(*made);
    if (auto* made = panelContentsRanking.made()) action(*made);
  }

  /// Hides the other panels that have been made, and makes the shown one if it was not.
  template <class Panel>
  Panel& showOnly(const Deferred<Panel>& shown) {
    // If the wanted panel does not exist yet, made() is null and matches none, so all the others
    // are hidden. The arrow on the next line then creates it.
    forEachMade([&](const ui::View& each) { each.setActive(&each == shown.made()); });
    shown->setActive(true);
    return *shown;
  }

  void Build() {
    // Off for all pages first; the race branch is the one that turns it back on.
    _newbieInfoBtn.setActive(false);
    switch (_curPageState) {
      case PageState::Contents:
        _titleTabText.set(Locale::get("RANKING_CONTENTS_TAB"));
        return showOnly(panelContentsRanking).onActivate(panelParam(_curContentsState));
      case PageState::Guild:
        _titleTabText.set(Locale::get("GUILD.TAB_RANKING"));
        return showOnly(panelGuildRanking).onActivate(panelParam(_curGuildState));
      case PageState::Player:
        // Asked again at each Build, so a race that runs out while the contents boards are up
        // gives way to the player panel on the way back.
        if (!isNewbieRunning()) {
          _titleTabText.set(Locale::get("RANKING_USER_TAB"));
          return showOnly(panelPlayerRanking).onActivate(panelParam(_curPlayerState));
        }
        _titleTabText.set(Locale::get("RANKING_NEWBIE_TAB"));
        _newbieInfoBtn.setActive(true);
        // Passes the same state as the player panel does, so a caller that asks for the stage
        // board gets it in either panel.
        return showOnly(panelNewbieRanking).onActivate(panelParam(_curPlayerState));
    }
  }

  /// Both arrows swap the player and contents boards; the guild boards stay.
  void OnClickLeftBtn() { OnClickRightBtn(); }

  // Starting from Player, one tap leads to Contents and the next one back. On the guild page
  // neither branch applies, and Build activates the same panel again.
  void OnClickRightBtn() {
    if (_curPageState == PageState::Player) {
      _curPageState = PageState::Contents;
    } else if (_curPageState == PageState::Contents) {
      _curPageState = PageState::Player;
    }
    Build();
  }

  ui::Text _titleTabText = child("titleText");
  ui::Button _searchBtn = child("searchBtn");
  ui::Button _leftBtn = child("leftBtn");
  ui::Button _rightBtn = child("rightBtn");
  ui::Button _newbieInfoBtn = child("newbieInfoBtn");
  // These defaults match those in onActivate, which overwrites them before the first Build.
  RankingState _curPlayerState = RankingState::Promote;
  RankingState _curContentsState = RankingState::Arena;
  GuildRankingState _curGuildState = GuildRankingState::Fame;
  // The race panel and the player panel are bound to the same _curPlayerState, while contents and
  // guild have one each. None of the four is built until showOnly asks for it.
  Deferred<PanelNewbieRanking> panelNewbieRanking = panel<PanelNewbieRanking>("newbiePlace", _curPlayerState);
  Deferred<PanelPlayerRanking> panelPlayerRanking = panel<PanelPlayerRanking>("playerPlace", _curPlayerState);
  Deferred<PanelContentsRanking> panelContentsRanking = panel<PanelContentsRanking>("contentsPlace", _curContentsState);
  Deferred<PanelGuildRanking> panelGuildRanking = panel<PanelGuildRanking>("guildPlace", _curGuildState);
  PageState _curPageState = PageState::Player;
};

// Registers the page under its screen type when the program initialises its constants.
const auto registered =
    UIMeta::page<PageNewRanking>(Type::NewRanking, "ranking/PageNewRanking").back(UI::BackType::Back).add();

}  // namespace
