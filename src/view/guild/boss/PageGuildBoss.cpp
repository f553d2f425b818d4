/*
 * Drives the guild boss page from opening to the start of a fight. The Build methods read the data
 * sets afresh and write the widgets, so a request's answer only has to call them again, which
 * AfterRefresh does. Four timers keep the countdown texts moving, while two routines started in
 * AfterActivate ask for boss and chat news until onDeactivate stops them. The way into the fight
 * runs from OnClickBattleBtn through AskEntry and BattleJoin to AfterBattleJoin, which hands over
 * to the combat state machine; a failed start goes to AfterStartFail, which asks for the boss
 * again.
 */
#include <algorithm>

#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/party/Party.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/ChatDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/GuildBossLogic.h"
#include "game/logic/GuildLogic.h"
#include "game/scene/UIMain.h"
#include "game/screens/Guild.h"
#include "game/screens/Home.h"
#include "game/screens/Ranking.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "util/CSave.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/chat/UIObjChat.h"
#include "view/guild/boss/GuildBossPopups.h"
#include "view/guild/boss/GuildBossSample.h"
#include "view/guild/boss/GuildBossSlots.h"
#include "view/party/UIPartyInfoMini.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using UI::Type;
using TimeStr = TimeControl::TimeStrType;

/// Where back leads: the guild's hall when the player came from it, else the world map. It outlives the page, which
/// the fight closes.
bool isFromGuildHall = false;

// In seconds. AutoRefresh waits before it asks, so its first request goes out 30 seconds after it
// was started.
constexpr float AUTO_REFRESH_TIME = 30;
// The save key of the last announced pair of season and grade, written by BuildNextBoss.
constexpr auto SHOW_BOSS_INFO_KEY = "show_boss_info";
// The lowest player level that may open the ranking: 3 is turned away, 4 gets in.
constexpr int RankingLevel = 4;

std::string remain(TimeStr type, int64_t end) { return TimeControl::getRemainTimeStr(type, end); }

/// The guild boss's page on the world map: the season, the guild's progress against the boss, the torch, the members'
/// ranking, the player's tickets and the way into the fight.
class PageGuildBoss final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  // Only wires things up. The timers get their callbacks here, but their end times and their start
  // come from the Build methods, which know whether there is anything to count.
  void onCreate() override {
    PageWorldmapContents::onCreate();
    _homeBtn.onClick(this, [this] { goHome(_worldmapHome); });
    _seasonTimer.setTickCallback({this, &PageGuildBoss::OnTickSeasonTimer});
    _seasonTimer.setCompleteCallback({this, [this] { _seasonTimeText.set("-"); }});
    _torchTimer.setTickCallback({this, &PageGuildBoss::OnTickTorchTimer});
    _torchTimer.setCompleteCallback({this, &PageGuildBoss::BuildTorch});
    _ticketTimer.setTickCallback({this, &PageGuildBoss::OnTickTicketTimer});
    _ticketTimer.setCompleteCallback({this, &PageGuildBoss::OnCompleteTicketTimer});
    _seasonEndTimer.setTickCallback({this, &PageGuildBoss::OnTickSeasonEndTimer});
    _seasonEndTimer.setCompleteCallback({this, [this] { _seasonEndTimeText.set("-"); }});
    _uiPartyInfo->OnCreate(Party::PartyType::GuildBoss);
    _uiChat->OnCreate();
    _rewardInfoBtn.onClick([] { UIManager::show(Type::GuildBossRewardInfo); });
    _guildBtn.onClick(&PageGuildBoss::OnClickGuildBtn);
    _rankingBtn.onClick(&PageGuildBoss::OnClickRankingBtn);
    _bossSkillInfoBtn.onClick([] { UIManager::show(Type::GuildBossSkillInfo); });
    _bossInfoBtn.onClick(&PageGuildBoss::OnClickBossInfoBtn);
    _torchBtn.onClick(&PageGuildBoss::OnClickTorchBtn);
    _torchInfoBtn.onClick(&PageGuildBoss::OnClickTorchInfoBtn);
    _refreshBtn.onClick(this, &PageGuildBoss::OnClickRefreshBtn);
    _formationInfoBtn.onClick([] { UIManager::showYesPopup(Locale::get("GUILDBOSS.FORMATION_DESC")); });
    _ticketBtn.onClick([] {
      UIManager::show(Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(ResultItem::Target::GuildBossTicket, 0));
    });
    _battleBtn.onClick(this, &PageGuildBoss::OnClickBattleBtn);
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    // The flag's own value is the default, so an opening without the parameter leaves the way back
    // as it was.
    isFromGuildHall = param.get("from_guild_hall", isFromGuildHall);
    BuildSeason();
    BuildGuildInfo();
    BuildBossInfo();
    // Cleared before the torch is drawn. Only AfterTorchBtn starts the effect, so a page opened on
    // a burning torch shows its state without the lighting.
    _torchOnFx.setActive(false);
    BuildTorch();
    BuildRanking();
    _uiPartyInfo->OnActivate();
    BuildTicket();
    BuildJoinMember();
    BuildSeasonEnd();
    BuildNextBoss();
    BuildSeasonHistory();
    // A late answer finds the page closed and leaves the preview off.
    ChatLogic::getGuildChatList({this,
                                 [this] {
                                   if (isActive()) _uiChat->OnActivate(ChatDataSet::ChatType::Guild, true);
                                 }},
                                false, false);
    listen({MM::Key::GuildBossPartyChange, MM::Key::PartyFamiliarChange}, [this] { _uiPartyInfo->OnActivate(); });
    listen(MM::Key::GuildBossTorch, &PageGuildBoss::AfterTorchBtn);
    listen(MM::Key::DailyTimerComplete, &PageGuildBoss::DailyRefresh);
  }

  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    // Stopping first keeps a second activation, with no deactivation between, from leaving two
    // pollers of each kind running.
    _chatRoutine.stop();
    _refreshRoutine.stop();
    _chatRoutine = UIMain::startRoutine(ChatPoll());
    _refreshRoutine = UIMain::startRoutine(AutoRefresh());
    LoadingManager::endLoading(LoadingManager::LoadingType::Common);
    SoundManager::SetStageMuteState(true);
    SoundManager::PlayContentBgm(true, "bgm_guild_boss_normal");
  }

  void onDeactivate() override {
    PageWorldmapContents::onDeactivate();
    _uiChat->OnDeactivate();
    _rankingScroll->ClearCells();
    // Both loops have no end of their own and were started through UIMain, so they are stopped
    // here by their handles.
    _chatRoutine.stop();
    _refreshRoutine.stop();
    SoundManager::PlayContentBgm(false);
    SoundManager::SetStageMuteState(false);
  }

  void onBack() override {
    if (isBlockBack) return;
    if (isFromGuildHall) return UIGuildUtil::enterGuild();
    // The world map's data is asked for first and the page is hidden only in the callback, so it
    // stays on screen until then.
    ContentsLogic::worldmapPage({this, [this] {
                                   UIManager::hide(this);
                                   UIManager::show(Type::Worldmap);
                                   UIManager::show(Type::BottomMenu, BottomMenuScreen::MakeParam(true));
                                   UIManager::show(Type::EnumInfo);
                                 }});
  }

 private:
  // ---- what the page shows ----

  void BuildSeason() {
    const auto season = GuildBossDataSet::GetGuildBossSeason();
    _seasonText.set(fmt::format("{} {}", Locale::get("GUILDBOSS.SEASON"), season ? season->id : 0));
    // Without a season, or with a closed one, there is no end to count to: the timer stops and the
    // text is a dash.
    if (!season || season->IsClosed()) {
      _seasonTimer.tickOff();
      return _seasonTimeText.set("-");
    }
    _seasonTimer.setTime(season->close_at);
    _seasonTimer.tickOn();
    // Called by hand so that the text is right at once and does not wait for the first tick.
    OnTickSeasonTimer();
  }
  void OnTickSeasonTimer() { _seasonTimeText.set(remain(TimeStr::d_HH_mm_ss, _seasonTimer.end_time())); }

  void BuildGuildInfo() {
    const auto guild = GuildDataSet::getGuild();
    _emblemFrame.set(GuildDataSet::GetFrameSprite(guild ? guild->frame_id : 0));
    _emblemThumb.set(GuildDataSet::GetThumbSprite(guild ? guild->thumb_id : 0));
    // A guild's name is players' own text, hence setLiteral where the page's other texts use set.
    _guildNameText.setLiteral(guild ? guild->name : "");
    const int rank = GuildBossDataSet::MyGuildRanking();
    // Rank 0 means that the guild has none and is shown as a dash.
    _guildRankingText.set(Locale::getValue("GUILDBOSS.RANKING_UNIT", rank == 0 ? "-" : ZUtil::commaNotation(rank)));
  }

  void BuildBossInfo() {
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    const auto model = monster ? monster->GetModel() : nullptr;
    if (!model) return;
    _bossNameText.set(GuildBossDataSet::GetGuildBossName(model->monster_id));
    _bossType.set(CommonEnumUtil::getAttributeSprite(model->attribute));
    _gradeText.set(GuildBossDataSet::GetGradeStr(monster->grade));
    _bossThumb.set(GuildBossDataSet::GetBossThumbFull(model->monster_id));
  }

  // Sets button, look and timer together for both states, so the same call serves the opening, a
  // refresh, the lighting of the torch and the end of its time.
  void BuildTorch() {
    const auto boss = GuildBossDataSet::GetGuildBoss();
    if (boss && boss->IsTorchActive()) {
      _torchTimer.setTime(boss->torch_end_at);
      _torchTimer.tickOn();
      _torchBtn.EnableSettingActive(false);
      _torchType.active(1);
      return OnTickTorchTimer();
    }
    _torchTimer.tickOff();
    _torchTimeText.set("");
    _torchBtn.EnableSettingActive(true);
    _torchType.active(0);
  }
  void OnTickTorchTimer() { _torchTimeText.set(remain(TimeStr::mm_ss, _torchTimer.end_time())); }

  void AfterTorchBtn() {
    _torchOnFx.restart();
    BuildTorch();
  }

  void BuildRanking() {
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    const auto rows = GuildBossDataSet::GetMemberBattleInfoRank();
    if (rows.empty()) {
      _rankingScroll->ClearCells();
      _rankingEmptyObj.setActive(true);
      _myRankingSlot->BuildMyInfo(0, 0);
    } else {
      _rankingEmptyObj.setActive(false);
      // The player's place is the own row below the board, which lists the others.
      const auto& me = *PlayerDataSet::getPlayer();
      _rankingScroll->build<SlotGuildBossMemberRanking>(GuildBossRanking::rankingParams(rows, me.id));
      // The first row is taken as the leader, which relies on GetMemberBattleInfoRank giving the
      // highest count first. rankingParams does not need that order, as it sorts for itself.
      const int leader = rows.front()->total_purify_count;
      const auto mine = GuildBossDataSet::GetPlayerGuildBossBattleInfo();
      // The player's record may still belong to another grade. With his record at grade 2 and the
      // boss at grade 3, his row shows 0 against the leader and carries no rank.
      const bool isCurrent = mine && monster && mine->grade == monster->grade;
      const int rank = GuildBossRanking::rankOf(rows, me.id);
      if (isCurrent && rank > 0) {
        _myRankingSlot->Build(me.name, rank, mine->total_purify_count, leader);
      } else {
        _myRankingSlot->BuildMyInfo(isCurrent ? mine->total_purify_count : 0, leader);
      }
    }
    // The count and the need are separate texts that read as one, such as "1,200" and " / 5,000";
    // without a boss they read "0 / 0".
    const auto grade = monster ? GuildBossDataSet::GetMonsterGradeModelBySeason(monster->grade) : nullptr;
    _purifyText.set(ZUtil::commaNotation(monster ? monster->purify_count : 0));
    _needPurifyText.set(" / " + ZUtil::commaNotation(grade ? grade->need_purify : 0));
  }

  void BuildTicket() {
    const auto fighter = GuildBossDataSet::GetPlayerGuildBoss();
    _ticketText.set(ZUtil::commaNotation(fighter ? fighter->ticket : 0) + " / " +
                    ZUtil::commaNotation(GuildBossDataSet::GetConst()->max_ticket));
    // With full tickets nothing is due, so the countdown is stopped and blanked; otherwise it runs
    // to the daily refresh.
    if (!fighter || fighter->IsMaxTicket()) {
      _ticketTimer.tickOff();
      return _ticketTimeText.set("");
    }
    _ticketTimer.setTime(fighter->daily_refresh_at);
    _ticketTimer.tickOn();
    OnTickTicketTimer();
  }
  void OnTickTicketTimer() { _ticketTimeText.set(remain(TimeStr::HH_mm_ss, _ticketTimer.end_time())); }
  void OnCompleteTicketTimer() {
    // The day's tickets come back without a request; the server's reset agrees.
    if (const auto fighter = GuildBossDataSet::GetPlayerGuildBoss()) fighter->RefreshDaily();
    _ticketTimeText.set("");
    BuildTicket();
  }

  void BuildJoinMember() {
    const auto boss = GuildBossDataSet::GetGuildBoss();
    // A seat with player id 0 is empty. Seats are counted, not matched by place: with ids 0, 12, 0
    // and 31 the count is 2 and the first two markers light up.
    const int joined = boss ? static_cast<int>(std::count_if(boss->joinMemberList.begin(), boss->joinMemberList.end(),
                                                             [](const auto& seat) { return seat->player_id != 0; }))
                            : 0;
    // The layout sets how many markers there are; joined members beyond that number are not shown.
    for (int i = 0; i < countOf(_joinMemberList); ++i) _joinMemberList[i]->OnActivate(i < joined);
  }

  void BuildSeasonEnd() {
    const auto season = GuildBossDataSet::GetGuildBossSeason();
    // Three cases: a running season hides the cover, a missing or closed one shows the end notice
    // without a countdown, and what is left counts down to battle_start_at.
    if (season && season->IsRunning()) {
      _seasonEndTimer.tickOff();
      return _seasonEndObj.setActive(false);
    }
    _seasonEndObj.setActive(true);
    if (!season || season->IsClosed()) {
      _seasonEndTimer.tickOff();
      _seasonEndText.set(Locale::get("SERVER_guild_boss_season_end"));
      return _seasonEndTimeText.setActive(false);
    }
    _seasonEndText.set(Locale::get("GUILDBOSS.SEASON_END_RESET"));
    _seasonEndTimeText.setActive(true);
    _seasonEndTimer.setTime(season->battle_start_at);
    _seasonEndTimer.tickOn();
    OnTickSeasonEndTimer();
  }
  void OnTickSeasonEndTimer() { _seasonEndTimeText.set(remain(TimeStr::d_HH_mm_ss, _seasonEndTimer.end_time())); }

  /// The first sight of a grade in a season announces its boss.
  void BuildNextBoss() {
    const auto season = GuildBossDataSet::GetGuildBossSeason();
    const auto boss = GuildBossDataSet::GetGuildBoss();
    if (!season || !boss || season->IsClosed() || season->IsPrepare()) return;
    // Season 7 at grade 3 gives "7 3". Only the last pair is kept, and the season is part of it,
    // so a new season announces a grade that was already seen in the one before.
    const std::string pair = fmt::format("{} {}", season->id, boss->current_grade);
    if (CSave::GetString(SHOW_BOSS_INFO_KEY) == pair) return;
    // Saved before the popup opens, as AfterRefresh comes back here with later answers and would
    // otherwise open it again.
    CSave::SetString(SHOW_BOSS_INFO_KEY, pair);
    if (GuildBossDataSet::GetGuildBossMonster()) UIManager::show(Type::GuildBossNextBoss);
  }

  /// Last season's champions and the guild's own result, once for each page answer that brings them.
  static void BuildSeasonHistory() {
    if (!GuildBossDataSet::GetGuildBossSeasonHistoryList().empty()) UIManager::show(Type::GuildBossSeasonChampion);
    if (GuildBossDataSet::GetGuildBossSnapshot()) UIManager::show(Type::GuildBossSeasonReward);
  }

  // ---- refreshes ----

  void OnClickRefreshBtn() {
    // The wait applies to the button alone: AutoRefresh, DailyRefresh and the battle path send
    // their requests without this check.
    if (!GuildBossDataSet::CanRefresh()) {
      return UIManager::playToast(Locale::getValue("RAID.TOAST_REFRESH_DELAY_TIME",
                                                   ZUtil::commaNotation(GuildBossDataSet::RefreshTimer().count())));
    }
    GuildBossLogic::Refresh({this, &PageGuildBoss::AfterRefresh});
    GuildBossDataSet::Refresh();
  }

  // Redraws what can change while the page is open. BuildSeasonHistory is not among the calls:
  // from here it would open its popups again with each answer for as long as the data set holds
  // the results.
  void AfterRefresh() {
    BuildBossInfo();
    BuildTorch();
    BuildRanking();
    BuildJoinMember();
    BuildNextBoss();
    BuildTicket();
    BuildSeasonEnd();
  }

  // A new day asks through Page instead of Refresh, but the answer is drawn the same way.
  void DailyRefresh() { GuildBossLogic::Page({this, &PageGuildBoss::AfterRefresh}); }

  // Runs until its handle is stopped. It does not wait for the answer; the next 30 seconds start
  // as soon as the request is out.
  engine::Routine AutoRefresh() {
    for (;;) {
      co_await engine::seconds(AUTO_REFRESH_TIME);
      GuildBossLogic::Refresh({this, &PageGuildBoss::AfterRefresh});
    }
  }

  static engine::Routine ChatPoll() {
    for (;;) {
      // Read anew on each round, so a changed interval counts from the next wait.
      co_await engine::seconds(ChatDataSet::ChatRefreshTime());
      ChatLogic::getGuildChatList({}, false, false);
    }
  }

  // ---- buttons ----

  static void OnClickGuildBtn() {
    GuildLogic::reloadGuild([] { UIGuildUtil::ShowGuildMainUI(UIGuildUtil::PageGuildMainState::Lobby); });
  }

  static void OnClickRankingBtn() {
    if (PlayerDataSet::getPlayer()->level <= RankingLevel - 1)
      return UIManager::playToast(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", std::to_string(RankingLevel)));
    using S = PageNewRankingScreen;
    UIManager::show(Type::NewRanking,
                    S::makeParam(S::PageState::Guild, S::RankingState::None, S::RankingState::None,
                                 S::GuildRankingState::GuildBoss),
                    true);
  }

  static void OnClickBossInfoBtn() {
    const auto boss = GuildBossDataSet::GetGuildBoss();
    UIManager::show(Type::GuildBossInfo, PopupGuildBossInfoScreen::MakeParam(boss ? boss->current_grade : 1));
  }

  static void OnClickTorchBtn() {
    // Both refusals are decided from the data at hand, before the popup opens. A player without a
    // membership counts as one without the right.
    if (GuildBossDataSet::IsTorchActive())
      return UIManager::playToast(Locale::get("SERVER_guild_boss_torch_already_active"));
    const auto membership = GuildDataSet::getPlayerGuild();
    if (!membership || !membership->isManagePosition())
      return UIManager::playToast(Locale::get("SERVER_guild_boss_torch_dont_have_right"));
    UIManager::show(Type::GuildBossTorch);
  }

  static void OnClickTorchInfoBtn() {
    const std::string state =
        Locale::get(GuildBossDataSet::IsTorchActive() ? "GUILDBOSS.TORCH_EFFECT_ON" : "GUILDBOSS.TORCH_EFFECT_OFF");
    // The ratio is a fraction: 0.3 becomes 30 for the text.
    const std::string ratio = (GuildBossDataSet::GetTorchDamageRatio() * 100).toSimpleString(0, 2);
    UIManager::showSystemPopup(state + "\n" + Locale::getValue("GUILDBOSS.TORCH_EFFECT_DESC", ratio));
  }

  void OnClickBattleBtn() {
    if (isBlockBack) return;
    const auto party = PartyDataSet::GetParty(Party::PartyType::GuildBoss);
    const auto fighter = GuildBossDataSet::GetPlayerGuildBoss();
    // The order decides which message a player gets: a hero that has already fought is reported
    // before a lack of tickets, and only then comes the question about an incomplete party. A
    // missing party passes the first check and is caught by that question.
    if (party && fighter && fighter->IsContainsBattleHero(*party))
      return UIManager::playToast(Locale::get("SERVER_guild_boss_hero_already_battle"));
    if (!fighter || fighter->ticket < 1) return UIManager::playToast(Locale::get("SERVER_lack_ticket"));
    if (!party || party->IsEmptyHero(Party::MemberType::Battle)) {
      return UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageGuildBoss::AskEntry},
                                       {this, &PageGuildBoss::AfterStartFail});
    }
    AskEntry();
  }

  void AskEntry() {
    // Given no second handler, so a refusal here leaves the page as it is.
    UIManager::showYesnoPopup(Locale::get("GUILDBOSS.ENTRY_NOTICE"), {this, &PageGuildBoss::BattleJoin});
  }

  void BattleJoin() {
    // The fight is made from what the page knows of the boss; a join without it would take a ticket for a fight that
    // cannot start.
    if (!GuildBossDataSet::HasCurrentBoss()) return GuildBossLogic::Refresh({this, &PageGuildBoss::JoinAfterRefresh});
    // Reached only with the boss known. From here a failure has to pass through AfterStartFail,
    // which also calls the base page's own part.
    PageWorldmapContents::OnClickStartBtn();
    const auto boss = GuildBossDataSet::GetGuildBoss();
    GuildBossLogic::BattleJoin(boss ? boss->current_grade : 0, {this, &PageGuildBoss::AfterBattleJoin},
                               {this, &PageGuildBoss::AfterStartFail});
  }

  void JoinAfterRefresh() {
    AfterRefresh();
    // This check ends the round trip: without it BattleJoin would ask for another refresh and come
    // back here for as long as the boss stayed unknown.
    if (!GuildBossDataSet::HasCurrentBoss()) return UIManager::showSystemPopup(Locale::get("SERVER_invalid_state"));
    BattleJoin();
  }

  void AfterBattleJoin() {
    UIManager::hide(this);
    CombatMain::instance->changeFSMState(GameMode::GuildBossReady);
  }

  void AfterStartFail() override {
    PageWorldmapContents::AfterStartFail();
    // A start that failed may mean that the page shows an old state of the boss, so it is asked
    // for again.
    GuildBossLogic::Refresh({this, &PageGuildBoss::AfterRefresh});
  }

  UIWorldmapHome _worldmapHome{Type::GuildBoss, false};
  RemainTimer _seasonTimer;
  RemainTimer _torchTimer;
  RemainTimer _ticketTimer;
  RemainTimer _seasonEndTimer;
  engine::RoutineHandle _chatRoutine;
  engine::RoutineHandle _refreshRoutine;

  ui::Text _seasonText = child("seasonText");
  ui::Text _seasonTimeText = child("seasonTimeText");
  ui::Image _emblemFrame = child("emblemFrame");
  ui::Image _emblemThumb = child("emblemThumb");
  ui::Text _guildNameText = child("guildNameText");
  ui::Text _guildRankingText = child("guildRankingText");
  ui::Text _bossNameText = child("bossNameText");
  ui::Image _bossType = child("bossType");
  ui::Text _gradeText = child("gradeText");
  ui::Image _bossThumb = child("bossThumb");
  // A UIButtonUtil and not a plain button, as BuildTorch switches it with EnableSettingActive.
  UIButtonUtil _torchBtn = child("torchBtn");
  ui::Text _torchTimeText = child("torchTimeText");
  UITypeSetting _torchType = child("torchType");
  ui::Clip _torchOnFx = child("torchOnFx");
  ui::Text _purifyText = child("purifyText");
  ui::Text _needPurifyText = child("needPurifyText");
  ui::Nested<RecyclingScrollList> _rankingScroll = child("rankingScroll");
  ui::Nested<SlotGuildBossMemberRanking> _myRankingSlot = child("myRankingSlot");
  ui::Node _rankingEmptyObj = child("rankingEmptyObj");
  ui::Text _ticketText = child("ticketText");
  ui::Text _ticketTimeText = child("ticketTimeText");
  std::vector<ui::Nested<ObjGuildBossJoinMember>> _joinMemberList = childrenOf("joinMemberList");
  ui::Node _seasonEndObj = child("seasonEndObj");
  ui::Text _seasonEndText = child("seasonEndText");
  ui::Text _seasonEndTimeText = child("seasonEndTimeText");
  ui::Nested<UIPartyInfoMini> _uiPartyInfo = child("uiPartyInfo");
  ui::Nested<UIObjChat> _uiChat = child("chatObj");
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _rewardInfoBtn = child("rewardInfoBtn");
  ui::Button _guildBtn = child("guildBtn");
  ui::Button _rankingBtn = child("rankingBtn");
  ui::Button _bossSkillInfoBtn = child("bossSkillInfoBtn");
  ui::Button _bossInfoBtn = child("bossInfoBtn");
  ui::Button _torchInfoBtn = child("torchInfoBtn");
  ui::Button _refreshBtn = child("refreshBtn");
  ui::Button _formationInfoBtn = child("formationInfoBtn");
  ui::Button _ticketBtn = child("ticketBtn");
  ui::Button _battleBtn = child("battleBtn");
};

// Nothing reads this constant: initialising it at program start is what registers the page.
const auto registered =
    UIMeta::page<PageGuildBoss>(Type::GuildBoss, "guild/boss/PageGuildBoss").sample(GuildBossSample::leaveFight).add();

}  // namespace
