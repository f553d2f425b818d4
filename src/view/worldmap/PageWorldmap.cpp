/*
 * Draws the world map: one tile for each content mode, the timers for the day and the dungeon
 * event, and clouds drifting behind. PageWorldmap creates the tiles once and, at each activation
 * and after each daily refresh, switches them all on and lets each decide its look, tickets, mark
 * and visibility from the data sets. A tap goes from the tile's lock test, in many tiles through a
 * page request, into the mode's lounge, popup or scene. The clouds live apart from this, from a
 * pool, a routine and a list that are wound down together when the page closes.
 */
#include "base/Random.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UISequentialPlay.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/animation/Tween.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data/player/Player.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data/starry_coast/StarryCoastModel.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/AttendanceLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/EventLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/GuildBossLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/StarryCoastLogic.h"
#include "game/logic/TowerLogic.h"
#include "game/logic/WastelandLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/scene/UIMain.h"
#include "game/screens/Guild.h"
#include "game/screens/Raid.h"
#include "game/screens/Screens.h"
#include "game/screens/Worldmap.h"
#include "platform/PluginManager.h"
#include "util/DailyTimer.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/ObjectPool.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

using ContentsType = ContentsModel::ContentsType;
using PartyType = Party::PartyType;
using UI::Type;

// Plain digits without grouping: 1200 of 3000 gives "1200 / 3000". Counts that can grow large go
// through commaSlashed instead.
std::string slashed(int current, int max) { return fmt::format("{} / {}", current, max); }

std::string commaSlashed(int current, int max) {
  return ZUtil::commaNotation(current) + " / " + ZUtil::commaNotation(max);
}

/// Enters the lounge of a content, which opens its page.
void enterLobby(GameMode mode, PartyType party, Type page, Param pageParam = {}) {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(mode, party, page, std::move(pageParam)));
}

/// A content mode's tile: whether it is open, its tickets, a red dot until the first visit, and the road into the
/// mode. Layout: worldmap/WorldmapTile.
class ObjWorldmapContents : public ui::View {
 public:
  ObjWorldmapContents(ui::Node root, ContentsType type) : View(std::move(root)), _type(type) {}

  // Called by PageWorldmap::onCreate. An override has to call this version too, or the tile has no
  // click handler.
  virtual void OnCreate() {
    _btn.onClick(this, [this] { OnClickBtn(); });
    _contentsModel = ContentsDataSet::GetContentsModel(_type);
  }

  // Called at each build of the map, after the page has switched the tile on. An override that
  // hides the tile must therefore do so every time, not just once.
  virtual void OnActivate() {
    if (IsUnlock()) {
      BuildInfo();
      BuildTicket();
      BuildEvent();
      BuildReddot();
    } else {
      BuildLock();
      // BuildLock does not touch the red dot and BuildReddot is not run on this path, so the dot
      // is put out here.
      _reddotObj.setActive(false);
    }
  }

 protected:
  virtual void BuildInfo() { setLook(1); }
  virtual void BuildTicket() {}
  virtual bool IsEvent() { return false; }
  virtual void OnClickBtn() = 0;
  // Decides how the tile is drawn. passLock does not call it but asks ContentsDataSet directly, so
  // an override with a further condition has to test that condition in its own click handler.
  virtual bool IsUnlock() { return ContentsDataSet::IsContentsUnlock(_type); }
  // Lit while no visit is recorded. passLock records the visit, and the dot follows at the next
  // build of the map.
  virtual void BuildReddot() { _reddotObj.setActive(!ContentsDataSet::IsWorldmapContentsAccess(_type)); }

  void BuildEvent() const { _eventObj.setActive(false); }

  void BuildLock() const {
    setLook(0);
    _lockInfoText.set(ContentsDataSet::GetLockMessage(_type));
  }

  // Look 0 is the locked one and look 3 stands for a closed season or, on the guild boss tile, for
  // a player without a guild. Looks 1 and 2 are open states whose meaning differs from tile to
  // tile.
  void setLook(int look) const { _typeSetting.active(look); }
  void playLockToast() const { UIManager::playToast(ContentsDataSet::GetLockToastMessage(_type)); }

  /// The visit is marked only once the lock has let the player through, so that a locked tile keeps its red dot.
  bool passLock() const {
    if (!ContentsDataSet::IsContentsUnlock(_type)) {
      playLockToast();
      return false;
    }
    ContentsDataSet::UpdateWorldmapContentsAccess(_type);
    return true;
  }

  ContentsType _type;
  Ref<ContentsModel> _contentsModel;
  ui::Text _ticketText = child("ticketText");
  ui::Text _lockInfoText = child("lockInfoText");
  // The look switcher and the button both sit on the root node, so the whole tile is the tap area.
  UITypeSetting _typeSetting = root();
  ui::Button _btn = root();
  ui::Node _eventObj = child("eventObj");
  // Driven by the wasteland and magicite mine tiles, each with a condition of its own.
  ui::Node _markObj = child("markObj");
  ui::Node _reddotObj = child("reddotObj");
};

class ObjWorldmapFlyIsland final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapFlyIsland(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::FlyIsland) {}

 private:
  void BuildInfo() override { setLook(2); }
  void BuildTicket() override {
    const auto island = FlyIslandDataSet::playerFlyIsland();
    // The maximum comes from the player's island data as well, so without that data there is no
    // pair to show and the text is left blank.
    _ticketText.set(island ? slashed(island->ticket_count, island->getMaxTicketCount()) : "");
  }
  /// The visit counts once an island is entered.
  void OnClickBtn() override {
    // passLock would record the visit at this tap, while all that opens is the choice popup; so
    // the lock is tested without it.
    if (!IsUnlock()) return playLockToast();
    UIManager::show(Type::FlyIslandChoice, PopupWorldmapChoiceFlyIslandScreen::MakeParam(false));
  }
};

class ObjWorldmapArena final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapArena(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::Arena) {}

  // While a ticket is recharging, each tick redraws the count. At the end ArenaLogic::Info fetches
  // the new state, and AfterInfo winds the timer again through BuildInfo.
  void OnCreate() override {
    ObjWorldmapContents::OnCreate();
    _ticketTimer.setTickCallback({this, &ObjWorldmapArena::BuildTicket});
    _ticketTimer.setCompleteCallback({this, [this] { ArenaLogic::Info({this, &ObjWorldmapArena::AfterInfo}); }});
  }

 private:
  void AfterInfo() {
    BuildInfo();
    BuildTicket();
  }
  void BuildInfo() override {
    const auto season = ArenaDataSet::getArenaSeason();
    // An unlocked arena without season data is drawn as locked, and OnClickBtn answers it with the
    // lock toast to match.
    if (!season) return BuildLock();
    setLook(season->isSeasonClosed() ? 3 : 1);
    if (const auto arena = ArenaDataSet::getPlayerArena()) {
      // The next ticket is due one tick after the last update: an update at 10000 with a tick of
      // 600 ends the countdown at 10600.
      _ticketTimer.setTime(arena->ticket_update_at + ArenaDataSet::GetArenaConstModel()->ticket_tick);
      _ticketTimer.tickOn();
    }
    BuildTicket();
  }
  void BuildTicket() override {
    const std::string cap = ZUtil::commaNotation(ArenaDataSet::GetArenaConstModel()->max_ticket);
    const auto arena = ArenaDataSet::getPlayerArena();
    // The cap comes from the constants, so it is known even without player data and the text reads
    // "0 / cap".
    _ticketText.set(arena ? fmt::format("{} / {}", arena->ticket_count, cap) : "0 / " + cap);
  }
  void OnClickBtn() override {
    const auto season = ArenaDataSet::getArenaSeason();
    // The season is tested first because it is used below. A tap without one records no visit,
    // whereas a tap in a closed season does, since passLock comes before that test.
    if (!season) return playLockToast();
    if (!passLock()) return;
    if (season->isSeasonClosed()) return UIManager::playToast(Locale::get("SERVER_closed_arena_season"));
    ArenaLogic::ArenaPage([] { enterLobby(GameMode::ArenaReady, PartyType::Arena, Type::Arena); });
  }

  RemainTimer _ticketTimer;
};

class ObjWorldmapSoulDungeon final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapSoulDungeon(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::SoulDungeon) {}

 private:
  void BuildTicket() override {
    const auto dungeon = SoulDungeonDataSet::playerSoulDungeon();
    // Here the cap belongs to the player's data, so both numbers fall back to 0 when that data is
    // absent.
    _ticketText.set(dungeon ? slashed(dungeon->ticket_count, dungeon->getMaxTicket()) : "0 / 0");
  }
  void OnClickBtn() override {
    if (passLock()) enterLobby(GameMode::SoulDungeonReady, PartyType::SoulDungeon, Type::SoulDungeon);
  }
};

class ObjWorldmapCaptainPromoteBattle final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapCaptainPromoteBattle(ui::Node root)
      : ObjWorldmapContents(std::move(root), ContentsType::CaptainPromoteBattle) {}

  /// Once the awakening battle is open, the sanctuary takes over.
  void OnActivate() override {
    // The exact opposite of the condition in ObjWorldmapSanctuary, so one of the two tiles shows
    // at a time. When this one is hidden, its build is skipped altogether.
    const bool isShown = !ContentsDataSet::IsContentsUnlock(ContentsType::CaptainAwakenBattle);
    setActive(isShown);
    if (isShown) ObjWorldmapContents::OnActivate();
  }

 private:
  void OnClickBtn() override {
    if (passLock()) enterLobby(GameMode::CaptainPromoteReady, PartyType::CaptainPromote, Type::CaptainPromoteBattle);
  }
};

class ObjWorldmapSanctuary final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapSanctuary(ui::Node root)
      : ObjWorldmapContents(std::move(root), ContentsType::CaptainAwakenBattle) {}

  void OnActivate() override {
    ObjWorldmapContents::OnActivate();
    // Comes last and overrules the locked look drawn by the base: until the awakening battle
    // opens, this tile is hidden instead of shown as locked.
    setActive(IsUnlock());
  }

 private:
  void OnClickBtn() override {
    if (passLock()) enterLobby(GameMode::CaptainAwakeReady, PartyType::CaptainAwaken, Type::CaptainAwakenBattle);
  }
};

class ObjWorldmapWasteland final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapWasteland(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::Wasteland) {}

  void OnActivate() override {
    ObjWorldmapContents::OnActivate();
    const auto wasteland = WastelandDataSet::playerWasteland();
    // Lit for an unlocked wasteland that is still at level 0 or whose refresh time has passed. At
    // level 7 with an hour left it is dark, and once the remaining time reaches 0 it lights at the
    // next build. Without player data it stays dark.
    _markObj.setActive(IsUnlock() && wasteland &&
                       (wasteland->wasteland_level == 0 || TimeControl::getRemainTime(wasteland->refresh_at) <= 0));
    _markObj.setProperty("text", Locale::get("WORLDMAP.DAILY_REFRESH"));
  }

 private:
  void OnClickBtn() override {
    // The lock is tested before the request, and the lounge is entered from the callback, so
    // PageWasteland opens on loaded data.
    if (passLock())
      WastelandLogic::Page([] { enterLobby(GameMode::WastelandReady, PartyType::Wasteland, Type::Wasteland); });
  }
};

class ObjWorldmapMagiciteMine final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapMagiciteMine(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::MagiciteMine) {}

 private:
  void BuildInfo() override {
    BuildTicket();
    setLook(1);
    // The mark is lit on the weekdays listed in the constants. The weekday comes from the game's
    // clock helper and not from the device's calendar.
    const auto& days = MagiciteMineDataSet::GetConstModel()->enter_day;
    _markObj.setActive(contains(days, TimeControl::GetNowDayOfWeekByGame()));
  }
  void BuildTicket() override {
    const auto mine = MagiciteMineDataSet::GetPlayerMagiciteMine();
    // Shows the count alone, with no maximum, and 0 when there is no mine data.
    _ticketText.set(ZUtil::commaNotation(mine ? mine->ticket : 0));
  }
  void OnClickBtn() override {
    if (passLock()) enterLobby(GameMode::MagiciteReady, PartyType::MagiciteMine, Type::MagiciteMine);
  }
};

class ObjWorldmapEventDungeon final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapEventDungeon(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::EventDungeon) {}

  // Replaces the base build instead of extending it. BuildInfo has to run in the locked state too,
  // because it also decides whether the tile is visible, and this tile never shows a red dot.
  void OnActivate() override {
    BuildInfo();
    if (IsUnlock()) BuildTicket();
    _reddotObj.setActive(false);
  }

 private:
  void BuildInfo() override {
    // Visibility depends on the event alone, the look on the content lock alone. A running event
    // on a locked content therefore shows a locked tile, and without an event there is no tile.
    setActive(EventDataSet::IsEventView(GameEventType::DungeonEvent));
    if (ContentsDataSet::IsContentsUnlock(_type)) {
      setLook(1);
    } else {
      BuildLock();
    }
  }
  void BuildTicket() override {
    const auto event = EventDataSet::playerEventDungeon();
    _ticketText.set(
        ResultItemUtil::getAmountStr(ResultItem::Target::DungeonEventTicket, event ? event->dungeon_ticket : 0));
  }
  // Stricter than the base: the event must be in view as well. OnClickBtn tests this version, so a
  // tap after the event has left the view gets the toast even if the tile is still on screen.
  bool IsUnlock() override {
    return ContentsDataSet::IsContentsUnlock(_type) && EventDataSet::IsEventView(GameEventType::DungeonEvent);
  }
  void OnClickBtn() override {
    if (!IsUnlock()) return playLockToast();
    EventLogic::DungeonPage([] {
      // The model is looked up after the page data has arrived. If no dungeon is current by then,
      // the tap ends here and the player stays on the map.
      if (const auto model = EventDataSet::getNowDungeonModel())
        CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeEventDungeonParam(model));
    });
  }
};

class ObjWorldmapRaid final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapRaid(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::Raid) {}

  void OnCreate() override {
    ObjWorldmapContents::OnCreate();
    _reddotObj.setActive(false);
  }

 private:
  // A missing season counts as closed, so the look and the tap handler need no null test of their
  // own.
  static bool isClosed() {
    const auto season = RaidDataSet::raidSeason();
    return !season || season->IsClosed();
  }
  void BuildInfo() override { setLook(isClosed() ? 3 : 2); }
  void BuildTicket() override {
    const auto raid = RaidDataSet::playerRaid();
    _ticketText.set(slashed(raid ? raid->summon_stone : 0, RaidDataSet::GetConst()->summon_stone_count));
  }
  void OnClickBtn() override {
    // The visit is recorded before the season is tested, so a tap in a closed season still clears
    // the red dot at the next build.
    if (!passLock()) return;
    if (isClosed()) return UIManager::playToast(Locale::get("SERVER_closed_raid_season"));
    RaidLogic::Page(
        [] { enterLobby(GameMode::RaidReady, PartyType::Raid, Type::Raid, PageRaidScreen::MakeParam(false)); });
  }
};

class ObjWorldmapTower final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapTower(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::Tower) {}

 private:
  void BuildInfo() override {
    const auto season = TowerDataSet::getTowerSeason();
    // The order of the tests settles overlaps. Missing data wins over everything, and a season
    // being calculated or closed shows look 3 even if isSeasonRemainDay holds; that one only
    // chooses between the two open looks.
    if (!TowerDataSet::getPlayerTower() || !season) return setLook(0);
    if (season->IsCalculating() || season->isSeasonClosed()) return setLook(3);
    setLook(season->isSeasonRemainDay() ? 2 : 1);
  }
  void BuildTicket() override {
    const int cap = TowerDataSet::getTowerConstModel()->max_ticket;
    const auto tower = TowerDataSet::getPlayerTower();
    // The cap is read from the constants, so it can be shown before the player has any tower data.
    _ticketText.set(tower ? slashed(tower->ticket_count, cap) : fmt::format("0 / {}", cap));
  }
  void OnClickBtn() override {
    const auto season = TowerDataSet::getTowerSeason();
    // As on the arena tile, a missing season ends the tap before passLock, so no visit is recorded
    // and the pointer is not used below.
    if (!season) return playLockToast();
    if (!passLock()) return;
    if (season->isSeasonClosed()) return UIManager::playToast(Locale::get("SERVER_closed_tower_season"));
    TowerLogic::towerPage([] { enterLobby(GameMode::TowerReady, PartyType::Tower, Type::Tower); });
  }
};

class ObjWorldmapStarryCoast final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapStarryCoast(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::StarryCoast) {}

 private:
  void BuildTicket() override {
    const auto coast = StarryCoastDataSet::player();
    // The shovels are this tile's tickets. The cap comes from the constants, and a player without
    // coast data counts as having 0.
    _ticketText.set(commaSlashed(coast ? coast->coast_shovel : 0, StarryCoastDataSet::GetConst()->max_coast_shovel));
  }
  /// The lock is tested before the page request, so that a locked coast sends nothing and keeps its red dot.
  void OnClickBtn() override {
    if (!passLock()) return;
    AttendanceDataSet::setRefreshAt(0);
    StarryCoastLogic::Page({this, &ObjWorldmapStarryCoast::AfterStarryCoastPage});
  }
  // Runs when the page data has arrived. The coast is a scene of its own, not a lounge, so the
  // stage interface is hidden first, and the scene load is handed to the loading screen as its
  // callback.
  void AfterStarryCoastPage() {
    UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Hide);
    LoadingManager::startLoading(LoadingManager::LoadingType::CommonWhite,
                                 [] { SceneManager::load(SceneManager::Type::starry_coast); });
  }
};

class ObjWorldmapGuildBoss final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapGuildBoss(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::Guild) {}

 private:
  // A guild id of 0 means no guild. The look, the ticket text and the tap each ask this first.
  static bool hasGuild() { return PlayerDataSet::getPlayer()->guild_id > 0; }
  void BuildInfo() override {
    if (!hasGuild()) return setLook(3);
    const auto season = GuildBossDataSet::GetGuildBossSeason();
    // Look 1 covers a season in preparation or running. A finished season and a missing one both
    // give look 2.
    setLook(season && (season->IsPrepare() || season->IsRunning()) ? 1 : 2);
  }
  void BuildTicket() override {
    const auto boss = GuildBossDataSet::GetPlayerGuildBoss();
    // Without a guild the text is blank. With a guild but no boss data it shows 0 out of the cap.
    _ticketText.set(hasGuild() ? commaSlashed(boss ? boss->ticket : 0, GuildBossDataSet::GetConst()->max_ticket) : "");
  }
  void BuildReddot() override {}
  void OnClickBtn() override {
    // Without a guild the tap does nothing: no toast, no request and no recorded visit.
    if (!hasGuild()) return;
    ContentsDataSet::UpdateWorldmapContentsAccess(_type);
    GuildBossLogic::Page({this, &ObjWorldmapGuildBoss::AfterGuildBoss});
  }
  static void AfterGuildBoss() { UIManager::show(Type::GuildBoss, PageGuildBossScreen::MakeParam(false)); }
};

class ObjWorldmapGVG final : public ObjWorldmapContents {
 public:
  explicit ObjWorldmapGVG(ui::Node root) : ObjWorldmapContents(std::move(root), ContentsType::FlyIsland) {}

  void OnActivate() override {
    const auto rules = GVGDataSet::GetConstModel();
    const int64_t now = TimeControl::getCurrentServerTime();
    // The start is exclusive and the end inclusive: with a window from 100 to 200 the tile is
    // hidden at 100 and shown from 101 up to 200. Without rules it is hidden.
    setActive(rules && now > rules->start_at && now <= rules->end_at);
    if (IsUnlock()) {
      BuildInfo();
      BuildTicket();
      BuildEvent();
    } else {
      BuildLock();
    }
    _reddotObj.setActive(false);
  }

 private:
  void BuildTicket() override {
    const auto gvg = GVGDataSet::playerGVG();
    using ResultItem::Target::GVGEventToken;
    _ticketText.set(ResultItemUtil::getAmountStr(GVGEventToken, gvg ? gvg->ticket : 0) + " / " +
                    ResultItemUtil::getAmountStr(GVGEventToken, GVGDataSet::GetConstModel()->max_ticket));
  }
  void OnClickBtn() override {
    if (!IsUnlock()) return playLockToast();
    GVGLogic::Page([] { UIManager::enter(Type::GVG); });
  }
};

/// The countdown of the running dungeon event.
class SlotWorldmapEvent final : public ui::View {
 public:
  using View::View;

  // The page calls this from its own onCreate, ahead of the first Build, so the timer has its tick
  // callback before it is switched on.
  void OnCreate() { _timer.setTickCallback({this, &SlotWorldmapEvent::OnTickTimer}); }

  // Can be called again while the timer runs, as the daily refresh does; the new end time replaces
  // the old one. The text is drawn at once and does not wait for a tick.
  void Build(const std::string& title, int64_t endTime) {
    _eventTitleText.set(title);
    _timer.setTime(endTime);
    _timer.tickOn();
    OnTickTimer();
  }

 private:
  void OnTickTimer() {
    _eventTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _timer.end_time()));
  }

  ui::Text _eventTitleText = child("eventTitleText");
  ui::Text _eventTimeText = child("eventTimeText");
  RemainTimer _timer;
};

/// The map of every content mode.
class PageWorldmap final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _inventoryBtn.onClick([] { UIManager::show(Type::PopupInventory); });
    // This loop is what attaches the tiles' click handlers and the arena's timer callbacks, so a
    // tile left out of tiles() would not answer taps.
    for (ObjWorldmapContents* tile : tiles()) tile->OnCreate();
    _slotEventTimer->OnCreate();
    _contentPlay->keepsHiddenItems = true;
    _contentPlay->delayTime = 0.08f;
    // Kept off until onActivate has built the tiles and is ready to play the reveal.
    _contentPlay->setActive(false);
  }

  void onActivate(const Param&) override {
    PluginManager::LogEvent("log_ui_open_worldmap");
    // The content is built before endLoading, so the loading screen lifts from a filled page. The
    // reveal starts last, once each tile has settled whether it shows.
    BuildContents();
    BuildEvent();
    OnTickRefreshTimer();
    for (int i = 0; i < InitialClouds; ++i) BuildCloud();
    listen(MM::Key::DailyTimerTick, &PageWorldmap::OnTickRefreshTimer);
    listen(MM::Key::DailyTimerComplete, &PageWorldmap::OnCompleteRefreshTimer);
    LoadingManager::endLoading(LoadingManager::LoadingType::Common);
    _contentPlay->setActive(true);
    // Counts the entries of tiles(), 13 of them, whether or not a tile has hidden itself.
    _contentPlay->play(countOf(tiles()));
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    _cloudRoutine = startRoutine(CloudEnumerator(this));
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Stopped before the list is emptied, so that no new cloud joins it while the old ones are
    // being returned.
    _cloudRoutine.stop();
    // The list goes first, so that the finish of each tween, run by `complete`, finds nothing to return twice; and no
    // tween is left to move an image that the pool hands out again.
    for (auto& cloud : std::exchange(_cloudObjList, {})) {
      cloud.tween.complete();
      _cloudPool.returnObj(cloud.image);
    }
    AttendanceLogic::attendanceNextDay();
    _contentPlay->setActive(false);
  }

  void onBack() override {
    // Back is ignored while the tiles are still being revealed, so the page is not closed in the
    // middle of that play.
    if (!_contentPlay->isPlaying()) UIBase::onBack();
  }

  // The data half of onActivate. It runs on a page that is already open, so it adds no clouds and
  // does not repeat the reveal.
  void AfterWorldmapPage() {
    BuildContents();
    BuildEvent();
    OnTickRefreshTimer();
  }

 private:
  static constexpr int InitialClouds = 5;
  static constexpr float CloudScale = 3;

  // One cloud in flight. The image belongs to the pool and is on loan while the entry is in the
  // list. The id names the entry for the tween's finish, since positions in the list shift as
  // other clouds leave.
  struct Cloud {
    ui::Node image;
    engine::Tween tween;
    int id = 0;
  };

  // The one list behind creating, building and counting the tiles. A new tile has to be added here
  // as well as to the fields.
  std::vector<ObjWorldmapContents*> tiles() const {
    return {_flyIsland.get(),    _arena.get(),        _soulDungeon.get(), _captainPromoteBattle.get(), _wasteland.get(),
            _magiciteMine.get(), _eventDungeon.get(), _tower.get(),       _starryCoast.get(),          _raid.get(),
            _sanctuary.get(),    _guildBoss.get(),    _gvg.get()};
  }

  /// Each tile shows unless its own build hides it; a reveal cut short by a close may have left it hidden.
  void BuildContents() {
    // The tile is switched on before OnActivate and not after, or a tile that hides itself there
    // would be shown again.
    for (ObjWorldmapContents* tile : tiles()) {
      tile->setActive(true);
      tile->OnActivate();
    }
  }

  void BuildEvent() {
    const auto event = EventDataSet::GetEventByType(GameEventType::DungeonEvent);
    // A missing event and one outside its viewing time both hide the slot, and the event is read
    // only after this test.
    const bool isShown = event && event->isViewActive();
    _slotEventTimer->setActive(isShown);
    if (isShown) _slotEventTimer->Build(Locale::get("WORLDMAP.EVENTDUNGEON_TIMER"), event->view_end_at);
  }

  void OnTickRefreshTimer() {
    _refreshTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, DailyTimer::EndTime()));
  }

  // At the end of the day the world map's data is requested again, and AfterWorldmapPage redraws
  // the open page from it.
  void OnCompleteRefreshTimer() { ContentsLogic::worldmapPage({this, &PageWorldmap::AfterWorldmapPage}); }

  // Takes an image from the pool, picks a height and a side, and sends the cloud across to the
  // opposite side in 20 to 30 seconds. The entry in the list ties image and tween together until
  // ReturnCloud or onDeactivate ends them.
  void BuildCloud() {
    Random& random = Random::shared();
    const ui::Node image = _cloudPool.getObj();
    const engine::Vec2 area = root().size();
    const float halfWidth = area.x / 2, halfHeight = area.y / 2;
    float low = -310, high = 520;
    // Two rolls choose the band. A first roll below 2 keeps the middle one, -310 to 520; otherwise
    // a second roll above 2 picks the lower band and the rest the upper. On a page 1920 high these
    // are -960 to -310 and 520 to 960.
    if (random.range(0, 10) >= 2) {
      if (random.range(0, 10) > 2) {
        low = -halfHeight, high = -310;
      } else {
        low = 520, high = halfHeight;
      }
    }
    // On a short screen a band can turn over; it is still a band.
    const float y = random.range(std::min(low, high), std::max(low, high));
    // The centre starts 120 beyond one edge and ends 120 beyond the other: on a page 1080 wide it
    // travels from 660 to -660 or the other way round.
    const float x = random.range(0, 2) == 0 ? halfWidth + 120 : -(halfWidth + 120);
    image.setScale(CloudScale);
    // By its centre, about which it is scaled; y grows upwards from the middle of the page.
    const engine::Vec2 size = image.size();
    // Turns a centre measured from the middle of the page into a corner measured from the top
    // left. On a 1080 by 1920 page, an image of 200 by 100 with its centre at x 660, y 520 goes to
    // 540 + 660 - 100 = 1100 and 960 - 520 - 50 = 390.
    const auto place = [image, halfWidth, halfHeight, y, size](float centreX) {
      image.setPosition({halfWidth + centreX - size.x / 2, halfHeight - y - size.y / 2});
    };
    // Set before the tween's first step, so that a reused image does not appear where its last
    // flight ended.
    place(x);
    const int id = ++_cloudCount;
    const float duration = random.range(20.f, 30.f);
    engine::Tween tween =
        engine::Tween::value(x, -x, duration, {this, [place](float at) { place(at); }}).onFinish({this, [this, id] {
                                                                                                    ReturnCloud(id);
                                                                                                  }});
    _cloudObjList.push_back({image, tween, id});
  }

  // Called by the finish of a tween. When onDeactivate completes the tweens, the list is already
  // empty, so the id is not found and the image is returned there instead.
  void ReturnCloud(int id) {
    const auto found = std::ranges::find(_cloudObjList, id, &Cloud::id);
    if (found == _cloudObjList.end()) return;
    // The image is returned before the erase, which invalidates `found`.
    _cloudPool.returnObj(found->image);
    _cloudObjList.erase(found);
  }

  // Adds a cloud every 0.5 to 1 second without end, so onDeactivate has to stop it. As each cloud
  // flies for 20 to 30 seconds, the number in the air settles between about 20 and 60, and the
  // pool reuses the images.
  static engine::Routine CloudEnumerator(PageWorldmap* page) {
    while (true) {
      co_await engine::seconds(Random::shared().range(0.5f, 1.0f));
      page->BuildCloud();
    }
  }

  ui::Button _inventoryBtn = child("inventoryBtn");
  ui::Nested<ObjWorldmapFlyIsland> _flyIsland = child("flyIsland");
  ui::Nested<ObjWorldmapArena> _arena = child("arena");
  ui::Nested<ObjWorldmapSoulDungeon> _soulDungeon = child("soulDungeon");
  ui::Nested<ObjWorldmapRaid> _raid = child("raid");
  ui::Nested<ObjWorldmapTower> _tower = child("tower");
  ui::Nested<ObjWorldmapCaptainPromoteBattle> _captainPromoteBattle = child("captainPromoteBattle");
  ui::Nested<ObjWorldmapWasteland> _wasteland = child("wasteland");
  ui::Nested<ObjWorldmapStarryCoast> _starryCoast = child("starryCoast");
  ui::Nested<ObjWorldmapGuildBoss> _guildBoss = child("guildBoss");
  ui::Nested<ObjWorldmapMagiciteMine> _magiciteMine = child("magiciteMine");
  ui::Nested<ObjWorldmapSanctuary> _sanctuary = child("sanctuary");
  ui::Nested<ObjWorldmapEventDungeon> _eventDungeon = child("eventDungeon");
  ui::Nested<ObjWorldmapGVG> _gvg = child("gvg");
  ui::Text _refreshTimeText = child("refreshTimeText");
  ui::Nested<SlotWorldmapEvent> _slotEventTimer = child("slotEventTimer");
  ui::Nested<UISequentialPlay> _contentPlay = child("contentPlay");
  SceneObjectPool<> _cloudPool{child("cloudParent")};
  std::vector<Cloud> _cloudObjList;
  // Source of the cloud ids. It is not reset when the page closes, so an id from an earlier
  // opening cannot match a newer cloud.
  int _cloudCount = 0;
  engine::RoutineHandle _cloudRoutine;
};

// Registers the page during static initialisation. Its loader is the same request that
// OnCompleteRefreshTimer makes, so opening the map and the daily refresh draw from the same data.
const auto registered = UIMeta::page<PageWorldmap>(Type::Worldmap, "worldmap/PageWorldmap")
                            .loadedBy([](Callback<> cb) { ContentsLogic::worldmapPage(std::move(cb)); })
                            .add();

}  // namespace
