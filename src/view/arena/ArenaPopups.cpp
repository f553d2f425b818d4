/*
 * Implements the arena's popups and enters them in the UI registry under their types. Popups with
 * changing content read it when they are opened, from their parameters, from ArenaDataSet or from
 * the logs of the battle just fought, and pass it down to small slot views. The season popups form
 * a chain: the champions lead to the rewards, and closing the rewards clears the data that started
 * the chain. The opponent's popup shows the captain in full or masks him, and hands the battle
 * over to ArenaShared::StartBattle.
 */
#include "control/resource/ResourceManager.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/arena/ArenaOpponent.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/party/Party.h"
#include "game/data/party/PartyView.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Arena.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/arena/ArenaShared.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/party/SlotFormationPos.h"
#include "view/reward/SlotResultReward.h"

namespace {

using UI::Type;

constexpr auto CaptainIdle = "idle_general";

/// One hero of an opponent's party.
class SlotArenaBattleInfo final : public ui::View {
 public:
  using View::View;

  // None writes the hero's exact level, Level writes it through commaNotationBlind, and Full drops
  // stars, role and level and puts question marks in place of the name.
  NAMED_MEMBER_ENUM(BlindType, None, Level, Full);

  void Build(int slotId, const PartyHeroView* view, int heroLevel, BlindType blind) {
    const int heroId = view ? view->hero_id : 0;
    const bool isFull = blind == BlindType::Full;
    _formationPos->Build(slotId, heroId, view ? view->set_skin : 0, false, isFull);
    // An empty seat has no stars, whatever grade its row carries.
    const bool isSeated = view && heroId != 0 && !isFull;
    _gradeGrid->BuildGrade(isSeated ? view->grade : 0, isSeated ? view->awake : 0);
    // Neither case may show a role or a level. Both are reset here because the slot may still
    // carry the hero of an earlier opening.
    if (heroId == 0 || isFull) {
      _nameText.set(isFull ? "???" : "");
      _levelText.set("");
      return _roleIcon.setActive(false);
    }
    _nameText.set(HeroDataSet::GetName(heroId));
    const auto model = HeroDataSet::getHeroModel(heroId);
    // The model can be null, in which case the icon is switched off instead of being given a
    // sprite.
    _roleIcon.setActive(model != nullptr);
    if (model) _roleIcon.set(CommonEnumUtil::getRoleSprite(model->role));
    const std::string level =
        blind == BlindType::Level ? ZUtil::commaNotationBlind(heroLevel, 2) : ZUtil::commaNotation(heroLevel);
    _levelText.set(Locale::getValue("COMMON.LEVEL", level));
  }

 private:
  ui::Nested<SlotFormationPos> _formationPos = child("formationPos");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("gradeGrid");
  ui::Text _nameText = child("nameText");
  ui::Image _roleIcon = child("roleIcon");
  ui::Text _levelText = child("levelText");
};

/// An opponent on offer, in full, with the way into the battle.
class PopupArenaBattleInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The popup closes in the callback for a started battle, so it stays open when the start
    // fails.
    _battleBtn.onClick(this, [this] {
      ArenaShared::StartBattle(_arenaTargetInfo.playerId, {this, [this] { UIManager::hide(this); }});
    });
  }

  // The parameters come from ArenaShared::MakeBattleInfoParam. Both fields must be stored before
  // the Build calls, which read them instead of taking arguments.
  void onActivate(const Param& param) override {
    _arenaTargetInfo = param.get<ArenaTargetInfo>("arenaTargetInfo");
    _blindInfo = param.get<std::string>("blindInfo");
    BuildCaptainSD();
    BuildCaptainInfo();
    BuildHeroList();
  }

 private:
  // A non-empty pattern masks the captain's name, ranking, score, icons and figure. The digits
  // themselves are not looked at here: "024" and "012345" have the same effect.
  bool isHidden() const { return !_blindInfo.empty(); }

  // Loads the captain's figure and shows the loading mark until the callback swaps it for the
  // figure. A masked captain is not loaded at all, and the blind object is shown instead.
  void BuildCaptainSD() {
    _captainBlindObj.setActive(isHidden());
    // The figure stays off until its load has finished, or the previous opponent's captain would
    // be seen beside the new name.
    _captainSD.setActive(false);
    _loadingObj.setActive(!isHidden());
    if (isHidden()) return;
    // Numbers this load. If one opening takes 1 and the next takes 2 before the first figure has
    // arrived, the first callback finds 1 != 2 and does nothing.
    const int shown = ++_loadCount;
    SDManager::loadCaptainAssetUI(_captainSD, _arenaTargetInfo.captainView, CaptainIdle,
                                  {this, [this, shown] {
                                     // A masked opening returns before raising the counter, so the
                                     // number alone would let an older load through; isHidden()
                                     // catches that case.
                                     if (shown != _loadCount || isHidden()) return;  // a later opening took over
                                     _captainSD.setActive(true);
                                     _loadingObj.setActive(false);
                                   }});
  }

  // Writes the captain's side of the popup. While he is masked, stars drop to 0 and texts become
  // placeholders, but the real level is still read, since its masked form is made from the number.
  void BuildCaptainInfo() {
    const auto& target = _arenaTargetInfo;
    const int level = target.playerCaptain ? target.playerCaptain->level : 0;
    const bool hidden = isHidden();
    const auto& view = target.captainView;
    _gradeGrid->BuildGrade(hidden || !view ? 0 : view->grade, hidden || !view ? 0 : view->awake);
    // The name is another player's text and goes through setLiteral, while the fixed question
    // marks use the ordinary set.
    hidden ? _nameText.set("???") : _nameText.setLiteral(target.name);
    if (hidden) {
      _rankingText.set("-");
    } else {
      // Ranking 0 has no place to print, so a dash goes into the usual rank wording. A masked
      // captain gets the bare dash without that wording.
      _rankingText.set(Locale::getValue("COMMON.RANK_PLACE",
                                        target.ranking == 0 ? std::string("-") : ZUtil::commaNotation(target.ranking)));
    }
    _roleIcon.setActive(!hidden);
    _attributeIcon.setActive(!hidden);
    if (!hidden && target.partyView) {
      _roleIcon.set(CommonEnumUtil::getRoleSprite(target.partyView->role));
      _attributeIcon.set(CommonEnumUtil::getAttributeSprite(target.partyView->attribute));
    }
    _scoreText.set(hidden ? "-" : ArenaDataSet::GetScoreStr(target.score));
    _levelText.set(
        Locale::getValue("COMMON.LEVEL", hidden ? ZUtil::commaNotationBlind(level, 2) : ZUtil::commaNotation(level)));
  }

  // Goes by slots, not by list entries. Where a list is shorter than the row of slots, the slot
  // gets a null view or level 0, which empties seats left over from a larger party.
  void BuildHeroList() {
    const auto& views = _arenaTargetInfo.partyView->heroViewList;
    const auto& heroes = _arenaTargetInfo.partyHeroList;
    for (int i = 0; i < countOf(_heroSlots); ++i) {
      const auto* view = i < countOf(views) ? views[i].get() : nullptr;
      const int level = i < countOf(heroes) ? heroes[i]->GetEnemyHeroLevel(Party::PartyType::None) : 0;
      _heroSlots[i]->Build(i, view, level, SlotArenaBattleInfo::BlindType::None);
    }
  }

  ui::FigureView _captainSD = child("captainSD");
  ui::Node _loadingObj = child("loadingObj");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("gradeGrid");
  ui::Text _nameText = child("nameText");
  ui::Image _roleIcon = child("roleIcon");
  ui::Image _attributeIcon = child("attributeIcon");
  ui::Text _rankingText = child("rankingText");
  ui::Text _scoreText = child("scoreText");
  ui::Text _levelText = child("levelText");
  std::vector<ui::Nested<SlotArenaBattleInfo>> _heroSlots = childrenOf("heroes");
  ui::Button _battleBtn = child("battleBtn");
  ui::Node _captainBlindObj = child("captainBlindObj");
  ArenaTargetInfo _arenaTargetInfo;
  std::string _blindInfo;
  int _loadCount = 0;
};

// Fraction for a slider: 30 out of 120 gives 0.25. With a whole of 0, as when nobody dealt damage,
// it returns 0 and skips the division.
float share(const BBNumber& part, const BBNumber& whole) {
  return whole > BBNumber(0) ? static_cast<float>((part / whole).toDouble()) : 0.f;
}

std::string damageText(const BBNumber& amount) { return amount.toSimpleString(2); }

/// What one hero dealt and took.
class SlotArenaUnit final : public ui::View {
 public:
  using View::View;

  // Fills the slot for a hero in the party. The bars are measured against the best values handed
  // in, while the texts show the amounts themselves. Both layout flags are reset, because the slot
  // may have been empty or marked as best last time.
  void OnActivate(const PartyHeroView& view, const BBNumber& dealt, const BBNumber& taken, const BBNumber& bestDealt,
                  const BBNumber& bestTaken, bool isAlive) {
    _heroThumbnail.set(ResourceManager::getHeroThumbnail(view.hero_id, view.set_skin));
    _dealtSlider.set(share(dealt, bestDealt));
    _takenSlider.set(share(taken, bestTaken));
    _dealtText.set(damageText(dealt));
    _takenText.set(damageText(taken));
    // Look 0 is for a hero still standing, look 1 for a fallen one.
    _deathLook.active(isAlive ? 0 : 1);
    _unitObj.setActive(true);
    root().setProperty("mvp", false);
    root().setProperty("empty", false);
  }

  // Marks an unused seat. The mvp flag is dropped too, since a mark from an earlier battle would
  // otherwise remain.
  void BuildEmpty() {
    _unitObj.setActive(false);
    root().setProperty("mvp", false);
    root().setProperty("empty", true);
  }

  // Call this after OnActivate, which clears the flag again.
  void BuildMVP() { root().setProperty("mvp", true); }

 private:
  ui::Node _unitObj = child("unitObj");
  ui::Image _heroThumbnail = child("heroThumbnail");
  ui::Slider _dealtSlider = child("dealtSlider");
  ui::Slider _takenSlider = child("takenSlider");
  ui::Text _dealtText = child("dealtText");
  ui::Text _takenText = child("takenText");
  UITypeSetting _deathLook = root();
};

/// One side of the statistics.
class SlotStatistic final : public ui::View {
 public:
  using View::View;

  // Fills one side from whatever is at hand: a null arena, captain or log turns into an empty
  // name, score 0 or zero damage. bestDealt and bestTaken cover both sides together, so equal bars
  // mean equal amounts on either side of the popup.
  void OnActivate(const PlayerArena* arena, const PlayerCaptain* captain, const RefList<PartyHeroView>& views,
                  const CombatLogManager* log, const BBNumber& bestDealt, const BBNumber& bestTaken, bool isWin) {
    _nameText.setLiteral(arena ? arena->name : "");
    _scoreText.set(ArenaDataSet::GetScoreStr(arena ? arena->score : 0));
    SDManager::loadCaptainAssetUI(_captainSD, captain ? captain->captainView : nullptr, CaptainIdle);
    _leagueImage.set(ArenaDataSet::GetLeagueIcon(arena ? arena->league_id : 0));

    // A captain that dealt no damage has no unit in the log: empty bars, standing.
    const auto captainUnit = log ? log->GetCaptainUnit() : nullptr;
    // captainUnit can be non-null only when log is, so the calls through log need no check of
    // their own.
    const BBNumber captainDealt = captainUnit ? log->GetDealt(*captainUnit) : BBNumber(0);
    const BBNumber captainTaken = captainUnit ? log->GetTaken(*captainUnit) : BBNumber(0);
    _damageDealtSlider.set(share(captainDealt, bestDealt));
    _damageTakenSlider.set(share(captainTaken, bestTaken));
    _damageDealtText.set(damageText(captainDealt));
    _damageTakenText.set(damageText(captainTaken));
    // The two settings count in opposite senses: 1 means fallen here, while 0 means won on the
    // next line.
    _captainDeathTypeSetting.active(captainUnit && !captainUnit->IsAlive() ? 1 : 0);
    _winTypeSetting.active(isWin ? 0 : 1);

    // The best unit has the highest sum of damage dealt and taken, and the captain is the first
    // candidate, with chosen at -1. If he has 50 + 30 and two heroes have 80 and 95, the hero with
    // 95 is chosen. Without that hero the captain keeps the title, since a tie does not replace
    // him.
    BBNumber best = captainDealt + captainTaken;
    int chosen = -1;
    for (int k = 0; k < countOf(_slotList); ++k) {
      const auto* view = k < countOf(views) ? views[k].get() : nullptr;
      // An empty seat is skipped before the comparison, so it can never be chosen as best.
      if (!view || view->hero_id == 0) {
        _slotList[k]->BuildEmpty();
        continue;
      }
      const auto unit = log ? log->GetUnit(view->hero_id) : nullptr;
      const BBNumber dealt = unit ? log->GetDealt(*unit) : BBNumber(0);
      const BBNumber taken = unit ? log->GetTaken(*unit) : BBNumber(0);
      if (dealt + taken > best) {
        best = dealt + taken;
        chosen = k;
      }
      // A hero without a unit in the log is shown standing with empty bars, like the captain
      // above.
      _slotList[k]->OnActivate(*view, dealt, taken, bestDealt, bestTaken, !unit || unit->IsAlive());
    }
    // The mark goes to the winning side alone. It is set after the loop because the choice is
    // settled only then, and because OnActivate clears the flag in each slot.
    _captainDeathTypeSetting.setProperty("mvp", isWin && chosen < 0);
    if (isWin && chosen >= 0) _slotList[chosen]->BuildMVP();
  }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _scoreText = child("scoreText");
  ui::FigureView _captainSD = child("captainSD");
  ui::Image _leagueImage = child("leagueImage");
  ui::Slider _damageDealtSlider = child("damageDealtSlider");
  ui::Slider _damageTakenSlider = child("damageTakenSlider");
  ui::Text _damageDealtText = child("damageDealtText");
  ui::Text _damageTakenText = child("damageTakenText");
  UITypeSetting _captainDeathTypeSetting = child("captainDeathTypeSetting");
  UITypeSetting _winTypeSetting = child("winTypeSetting");
  std::vector<ui::Nested<SlotArenaUnit>> _slotList = childrenOf("units");
};

/// After an arena battle: who on either side dealt and took what.
class PopupArenaBattleStatistic final : public UIBase, public PopupArenaBattleStatisticScreen {
 public:
  using UIBase::UIBase;

  // Takes both logs from the battle that CombatMain::instance still holds, finds a common scale
  // and then fills the two sides. It must therefore be opened while that battle exists.
  void onActivate(const Param& param) override {
    const bool isWin = param.get<bool>("is_win");
    const auto& main = *CombatMain::instance;
    const auto playerLog = CombatLogManager::getCurLog(main.m_playerGroup.get());
    const auto enemyLog = CombatLogManager::getCurLog(main.m_enemyGroup.get());

    BBNumber bestDealt(0);
    BBNumber bestTaken(0);
    // One maximum serves both sides. If the player's best hit total is 200 and the enemy's is 800,
    // the player's longest bar stands at 0.25.
    for (const auto* log : {playerLog.get(), enemyLog.get()}) {
      if (!log) continue;
      for (const auto& unit : log->GetUnitList()) {
        bestDealt = std::max(bestDealt, log->GetDealt(*unit));
        bestTaken = std::max(bestTaken, log->GetTaken(*unit));
      }
    }

    // The player's party is kept as hero ids, so views are made here from the current hero data;
    // the enemy's views come ready-made.
    RefList<PartyHeroView> ownViews;
    if (const auto party = PartyDataSet::GetParty(Party::PartyType::Arena)) {
      for (const int heroId : party->GetMemberList(Party::MemberType::Battle)) {
        const auto hero = heroId != 0 ? HeroDataSet::getHero(heroId) : nullptr;
        // An empty seat, or an id with no hero behind it, still gets a blank view. Skipping it
        // would move later heroes up a slot: members 12, 0 and 34 must stay in seats 0, 1 and 2.
        auto view = hero ? makeRef<PartyHeroView>(heroId, hero->set_skin) : makeRef<PartyHeroView>();
        if (hero) {
          view->grade = hero->grade;
          view->awake = hero->awake;
        }
        ownViews.push_back(view);
      }
    }
    _playerSlot->OnActivate(ArenaDataSet::getPlayerArena().get(), PlayerDataSet::GetPlayerCaptain().get(), ownViews,
                            playerLog.get(), bestDealt, bestTaken, isWin);

    const auto& enemy = ArenaDataSet::battleEnemyInfo();
    const auto& enemyView = ArenaDataSet::battleEnemyTargetInfo().partyView;
    // Without an enemy party view an empty list is passed, which turns each enemy seat into an
    // empty one. The result is inverted, since is_win speaks for the player.
    _enemySlot->OnActivate(enemy.playerArena.get(), enemy.playerCaptain.get(),
                           enemyView ? enemyView->heroViewList : RefList<PartyHeroView>{}, enemyLog.get(), bestDealt,
                           bestTaken, !isWin);
  }

 private:
  ui::Nested<SlotStatistic> _playerSlot = child("playerSide");
  ui::Nested<SlotStatistic> _enemySlot = child("enemySide");
};

/// One of the best of the closed season.
class SlotRankingTopTier final : public ui::View {
 public:
  using View::View;

  void Build(const ArenaSeasonHistory& entry) {
    // Needed because Clear may have switched the figure off at an earlier opening.
    _captainSD.setActive(true);
    SDManager::loadCaptainAssetUI(_captainSD, entry.captainView, "");
    _guildText.setLiteral(GuildDataSet::GetGuildNameStr(entry.guild_name));
    _nameText.setLiteral(entry.name);
  }

  void Clear() {
    _captainSD.setActive(false);
    _guildText.set("");
    _nameText.set("");
  }

 private:
  ui::FigureView _captainSD = child("captainSD");
  ui::Text _guildText = child("guildText");
  ui::Text _nameText = child("nameText");
};

// First step after a season has closed: shows its best players and, on leaving, goes on to the
// rewards.
class PopupArenaSeasonChampion final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto season = ArenaDataSet::prevSeasonData();
    const auto history = season ? season->seasonHistoryList : RefList<ArenaSeasonHistory>{};
    // Goes by slots: a history of two entries leaves the places after the second cleared, and
    // entries beyond the last slot are not shown.
    for (int i = 0; i < countOf(_slotTopTierList); ++i) {
      i < countOf(history) ? _slotTopTierList[i]->Build(*history[i]) : _slotTopTierList[i]->Clear();
    }
  }

  void onBack() override {
    UIBase::onBack();
    // The season data stays in ArenaDataSet at this point, because the reward popup reads it next.
    UIManager::show(Type::ArenaSeasonReward);
  }

 private:
  std::vector<ui::Nested<SlotRankingTopTier>> _slotTopTierList = childrenOf("topTiers");
};

// Second step of the season's end: sets the league and score from the closed season's snapshot
// beside the current ones and shows the season's cash and honor coins.
class PopupArenaSeasonReward final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _cashRewardSlot->OnCreate();
    _honorCoinRewardSlot->OnCreate();
  }

  // Without season data or its snapshot, the former league, score and rewards fall back to 0. The
  // player's own arena has no such fallback and must be loaded.
  void onActivate(const Param&) override {
    const auto arena = ArenaDataSet::getPlayerArena();
    const auto season = ArenaDataSet::prevSeasonData();
    const auto before = season ? season->prevSnapshot : nullptr;
    BuildLeague(_prevLeagueIcon, _prevLeagueNameText, _prevScoreText, before ? before->league_id : 0,
                before ? before->score : 0);
    BuildLeague(_curLeagueIcon, _curLeagueNameText, _curScoreText, arena->league_id, arena->score);
    _cashRewardSlot->BuildInfo(ResultItem::Target::Cash, 0, BBNumber(season ? season->prevSeasonCash : 0));
    _honorCoinRewardSlot->BuildInfo(ResultItem::Target::HonorCoin, 0,
                                    BBNumber(season ? season->prevSeasonHonorCoin : 0));
  }

  void onBack() override {
    UIBase::onBack();
    ArenaDataSet::ClearPrevSeasonData();  // so that the page opens the chain once a season
  }

 private:
  static void BuildLeague(const ui::Image& icon, const ui::Text& name, const ui::Text& score, int leagueId,
                          int points) {
    icon.set(ArenaDataSet::GetLeagueIcon(leagueId));
    name.set(ArenaDataSet::GetLeagueName(leagueId));
    score.set(ArenaDataSet::GetScoreStr(points));
  }

  ui::Image _prevLeagueIcon = child("prevLeagueIcon");
  ui::Text _prevLeagueNameText = child("prevLeagueNameText");
  ui::Text _prevScoreText = child("prevScoreText");
  ui::Image _curLeagueIcon = child("curLeagueIcon");
  ui::Text _curLeagueNameText = child("curLeagueNameText");
  ui::Text _curScoreText = child("curScoreText");
  ui::Nested<SlotResultReward> _cashRewardSlot = child("cashRewardSlot");
  ui::Nested<SlotResultReward> _honorCoinRewardSlot = child("honorCoinRewardSlot");
};

// One league in the reward list. It receives its model through a Param, so MakeParam and
// OnActivate must agree on the key.
class SlotLeagueRewardInfo final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ArenaLeagueModel> league) { return {{"league_model", league}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto league = param.get<Ref<ArenaLeagueModel>>("league_model");
    _leagueNameText.set(ArenaDataSet::GetLeagueName(league->id));
    _leagueIcon.set(ArenaDataSet::GetLeagueIcon(league->id));
    _scoreText.set(ArenaDataSet::GetScoreStr(league->required_point));
    // Type 0 has no rank to show, type 1 names a place and type 2 a percentage, the latter two
    // taken from min_rank.
    if (league->type == 0) _rankText.set("");
    if (league->type == 1)
      _rankText.set(Locale::getValue("ARENA.LEAGUE_PLACE_NUMBER", ZUtil::commaNotation(league->min_rank)));
    if (league->type == 2) _rankText.set(Locale::getValue("ARENA.LEAGUE_PLACE_PERCENT", league->min_rank));
    _firstRewardText.set(ResultItemUtil::getAmountStr(ResultItem::Target::Cash, league->season_dia_reward, true));
    _secondRewardText.set(
        ResultItemUtil::getAmountStr(ResultItem::Target::HonorCoin, league->season_coin_reward, true));
  }

 private:
  ui::Text _leagueNameText = child("leagueNameText");
  ui::Image _leagueIcon = child("leagueIcon");
  ui::Text _scoreText = child("scoreText");
  ui::Text _rankText = child("rankText");
  ui::Text _firstRewardText = child("firstRewardText");
  ui::Text _secondRewardText = child("secondRewardText");
};

/// Every league, built once from the tables loaded at the start.
class PopupArenaSeasonRewardInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Each league model becomes one Param, and the list fills its SlotLeagueRewardInfo rows from
    // these.
    _scroll->build<SlotLeagueRewardInfo>(
        mapped(ArenaDataSet::getArenaLeagueModelList(), SlotLeagueRewardInfo::MakeParam));
  }

 private:
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

// Shows the move from the former league to the present one. The former league is read from
// ArenaDataSet, so it has to be set before the popup opens.
class PopupArenaTierChange final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const int leagueId = ArenaDataSet::getPlayerArena()->league_id;
    const int before = ArenaDataSet::prevArenaLeagueId();
    // Before any battle there is no league to come from.
    _prevLeagueIcon.setActive(before > 0);
    if (before > 0) _prevLeagueIcon.set(ArenaDataSet::GetLeagueIcon(before));
    _curLeagueIcon.set(ArenaDataSet::GetLeagueIcon(leagueId));
    _curLeagueNameText.set(ArenaDataSet::GetLeagueName(leagueId));
  }

 private:
  ui::Image _prevLeagueIcon = child("prevLeagueIcon");
  ui::Image _curLeagueIcon = child("curLeagueIcon");
  ui::Text _curLeagueNameText = child("curLeagueNameText");
};

/// What the arena ability is; its words are all in the layout.
class PopupToastInfoArenaAbility final : public UIBase {
 public:
  using UIBase::UIBase;
};

// Building this constant at program start runs the registrations. The sample callbacks supply
// parameters for the gallery; those written with a comma first fill the data and then return the
// value after it.
const auto registered = {
    UIMeta::popup<PopupArenaBattleInfo>(Type::ArenaBattleInfo, "arena/PopupArenaBattleInfo")
        .sample([] {
          // Must come first: the next line needs the target with key 1, which FillSamples adds to
          // an empty dictionary.
          ArenaShared::FillSamples();
          return ArenaShared::MakeBattleInfoParam(ArenaDataSet::TargetInfoDic().at(1), "");
        })
        .add(),
    UIMeta::popup<PopupArenaBattleStatistic>(Type::ArenaBattleStatistic, "arena/PopupArenaBattleStatistic")
        .sample([] { return ArenaShared::FillSamples(), PopupArenaBattleStatisticScreen::MakeParam(true); })
        .add(),
    UIMeta::popup<PopupArenaSeasonChampion>(Type::ArenaSeasonChampion, "arena/PopupArenaSeasonChampion")
        .sample([] { return ArenaShared::FillSeasonSamples(), Param(); })
        .add(),
    UIMeta::popup<PopupArenaSeasonReward>(Type::ArenaSeasonReward, "arena/PopupArenaSeasonReward")
        .sample([] { return ArenaShared::FillSeasonSamples(), Param(); })
        .add(),
    UIMeta::popup<PopupArenaSeasonRewardInfo>(Type::ArenaSeasonRewardInfo, "arena/PopupArenaSeasonRewardInfo").add(),
    UIMeta::popup<PopupArenaTierChange>(Type::ArenaTierChange, "arena/PopupArenaTierChange")
        .sample([] {
          // A promotion into the player's league, from the one below it.
          ArenaShared::FillSeasonSamples();
          ArenaDataSet::SetPrevArenaLeagueId(ArenaDataSet::getPlayerArena()->league_id - 1);
          return Param();
        })
        .add(),
    UIMeta::popup<PopupToastInfoArenaAbility>(Type::ToastInfoArenaAbility, "arena/PopupToastInfoArenaAbility").add(),
};

}  // namespace
