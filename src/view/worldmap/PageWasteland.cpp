/*
 * Shows the wasteland mode's page, a popup with the details of the best run and a popup naming the
 * rewards. The page and the best run popup read the same record from WastelandDataSet, and both
 * fill their hero places through buildPosition. When the countdown ends, the page asks
 * WastelandLogic::Page for fresh data and then rebuilds only the time. A tap on the battle button
 * passes the notice about empty places, if one is due, and reaches WastelandLogic::BattleStart,
 * whose callbacks either hide the page and switch the combat state or show a toast and call
 * AfterStartFail.
 */
#include "control/ui/UIMeta.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data/player/Player.h"
#include "game/data/ranking/RankingItem.h"
#include "game/data/wasteland/PlayerWasteland.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/WastelandLogic.h"
#include "game/screens/Party.h"
#include "game/screens/Ranking.h"
#include "game/screens/Screens.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/familiar/ObjFamiliarButton.h"
#include "view/party/SlotFormationPos.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/ContentsRanking.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

// Captain level at which the ranking opens. OnClickRankingBtn refuses levels up to 4 - 1, so level
// 3 gets the toast, which names 4, and level 4 gets in.
constexpr int RankingLevel = 4;

/// The skin a hero wears when the player owns it.
int ownSkin(int heroId) {
  // Id 0 means an empty place and is not looked up. A hero missing from HeroDataSet falls back to
  // skin 0. The skin is the one set now, even when the place shows a past run.
  const auto hero = heroId != 0 ? HeroDataSet::getHero(heroId) : nullptr;
  return hero ? hero->set_skin : 0;
}

// The slot id is the index of the place, or -1 for the two single portraits in the best run popup.
// A hero id of 0 builds an empty place.
void buildPosition(SlotFormationPos& position, int slotId, int heroId) {
  position.Build(slotId, heroId, ownSkin(heroId), false, false);
}

class PageWasteland final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _homeBtn.onClick(this, [this] { goHome(_worldmapHome); });
    _rewardBtn.onClick([] { UIManager::show(Type::WastelandReward); });
    _formationBtn.onClick(
        [] { UIManager::show(Type::PartyEdit, PagePartyEditScreen::MakeParam(Party::PartyType::Wasteland), true); });
    _bestRecordBtn.onClick([] { UIManager::show(Type::WastelandBattleInfo); });
    _battleBtn.onClick(this, [this] { OnClickStartBtn(); });
    _rankingBtn.onClick(&PageWasteland::OnClickRankingBtn);
    _remainTimer.setTickCallback({this, &PageWasteland::OnTickRemainTime});
    // At zero the data is requested again, and BuildTime then winds the timer to the new refresh
    // time, so one countdown leads into the next while the page stays open.
    _remainTimer.setCompleteCallback({this, [this] { WastelandLogic::Page({this, &PageWasteland::BuildTime}); }});
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    Build();
    _familiarBtn->Build(Party::PartyType::Wasteland);
  }

  // Runs at each activation, so the countdown is wound again from the current refresh_at and the
  // record and ranking reflect what the data sets hold by then.
  void Build() {
    BuildTime();
    BuildBestRecord();
    _ranking.Build(
        mapped(RankingDataSet::getRankingWastelandList(), [](const auto& row) { return Ref<RankingItem>(row); }));
  }

 private:
  void BuildTime() {
    const auto wasteland = WastelandDataSet::playerWasteland();
    if (!wasteland) return _timeText.set("");
    _remainTimer.setTime(wasteland->refresh_at);
    _remainTimer.tickOn();
    // Draws the time at once, so the text does not wait for the first tick.
    OnTickRemainTime();
  }

  // Reads the end from the timer, not from WastelandDataSet, so a tick works even if the wasteland
  // data has gone since the timer was set.
  void OnTickRemainTime() {
    _timeText.set(
        Locale::getValue("COMMON.LIMIT_TIME",
                         TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _remainTimer.end_time())));
  }

  void BuildBestRecord() {
    const auto record = WastelandDataSet::playerWastelandParty();
    if (!record) {
      // Zero takes the same formatting calls as a real record, so both cases look alike on the
      // page.
      _bestLevelText.set(ZUtil::levelText(0));
      return _bestDamageText.set(BBNumber(0).toSimpleString(0, 2));
    }
    _bestLevelText.set(ZUtil::levelText(record->wasteland_level));
    _bestDamageText.set(record->TotalDamage.toSimpleString(0, 2));
    for (int i = 0; i < countOf(_positionList); ++i) {
      // The record may hold fewer heroes than the page has places. With five places and three
      // heroes, places 3 and 4 get hero id 0 and are drawn empty.
      const int heroId = i < countOf(record->heroViewList) ? record->heroViewList[i]->hero_id : 0;
      buildPosition(*_positionList[i], i, heroId);
    }
  }

  static void OnClickRankingBtn() {
    if (PlayerDataSet::getPlayer()->level <= RankingLevel - 1)
      return UIManager::playToast(Locale::getValue("CONTENTS.CAPTAIN_LEVEL_LOCKED", std::to_string(RankingLevel)));
    using S = PageNewRankingScreen;
    UIManager::show(Type::NewRanking,
                    S::makeParam(S::PageState::Contents, S::RankingState::None, S::RankingState::Wasteland,
                                 S::GuildRankingState::None),
                    true);
  }

  /// A second tap while the start is on its way is ignored, and a refusal says why.
  void OnClickStartBtn() override {
    if (isBlockBack) return;
    PageWorldmapContents::OnClickStartBtn();
    const auto party = PartyDataSet::GetParty(Party::PartyType::Wasteland);
    // Without party data there is nothing to ask about, so the start is requested straight away,
    // as it is for a full party.
    if (!party || !party->IsEmptyHero(Party::MemberType::Battle)) return BattleStart();
    // Yes goes on to BattleStart and no goes to AfterStartFail, so a declined notice ends the
    // attempt the same way as a refused start.
    UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"), {this, &PageWasteland::BattleStart},
                              {this, &PageWasteland::AfterStartFail});
  }

  // Sends the request only. The page stays up until the answer comes, so a refusal can be shown on
  // it.
  void BattleStart() {
    WastelandLogic::BattleStart({this, &PageWasteland::AfterStart}, {this, &PageWasteland::AfterStartRefused});
  }

  void AfterStartRefused() {
    UIManager::playToast(Locale::get("WORLDMAP.START_REFUSED"));
    AfterStartFail();
  }

  // Runs only once the start has been accepted. The page is hidden before the combat state
  // changes.
  void AfterStart() {
    PluginManager::LogEvent("log_mode_Wasteland_combat");
    UIManager::hide(this);
    CombatMain::instance->changeFSMState(GameMode::WastelandReady);
  }

  UIWorldmapHome _worldmapHome{Type::Wasteland, true};
  RemainTimer _remainTimer;
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _rewardBtn = child("rewardBtn");
  ui::Nested<ObjFamiliarButton> _familiarBtn = child("familiarBtn");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _bestRecordBtn = child("bestRecordBtn");
  ui::Button _battleBtn = child("battleBtn");
  ui::Button _rankingBtn = child("rankingBtn");
  ui::Text _timeText = child("timeText");
  ui::Text _bestLevelText = child("bestLevelText");
  ui::Text _bestDamageText = child("bestDamageText");
  // The order of the children is the order of the places: child i shows hero i of the record.
  std::vector<ui::Nested<SlotFormationPos>> _positionList = childrenOf("positionList");
  ContentsRanking _ranking{child("rank1Text"), child("rank2Text"), child("rank3Text")};
};

/// One position of the best run.
class SlotWastelandBattleInfo final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // Rows are built again at each opening, so everything BuildEmpty clears is set here, including
  // the grade object, which it switches off.
  void Build(int index, const WastelandPartyHeroView& view) {
    if (view.hero_id == 0) return BuildEmpty(index);
    buildPosition(*_position, index, view.hero_id);
    _nameText.set(HeroDataSet::GetName(view.hero_id));
    _levelText.set(ZUtil::levelText(view.level));
    _grade->setActive(true);
    _grade->BuildGrade(view.grade, view.awake);
  }

  void BuildEmpty(int index) {
    buildPosition(*_position, index, 0);
    _nameText.set("");
    _levelText.set("");
    _grade->setActive(false);
  }

 private:
  ui::Nested<SlotFormationPos> _position = child("position");
  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Nested<ObjHeroGradeGrid> _grade = child("grade");
};

/// The best run in detail: every hero's part, the best single blow and the most damage.
class PopupWastelandBattleInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto record = WastelandDataSet::playerWastelandParty();
    if (!record) return BuildEmpty();
    // Both stay null until a row matches. `best` is found by the hero id stored in the record,
    // `top` by comparing the damage of the rows.
    Ref<WastelandPartyHeroView> best, top;
    for (int i = 0; i < countOf(_rowList); ++i) {
      const auto view = i < countOf(record->heroViewList) ? record->heroViewList[i] : Ref<WastelandPartyHeroView>();
      if (!view) {
        _rowList[i]->BuildEmpty(i);
        continue;
      }
      _rowList[i]->Build(i, *view);
      if (view->hero_id == record->best_damage_hero_id) best = view;
      // The strict comparison leaves a tie with the earlier hero: for damages 300, 500 and 500 the
      // second row stays on top. The first hero found is taken whatever the damage.
      if (!top || view->damage > top->damage) top = view;
    }
    _levelText.set(ZUtil::levelText(record->wasteland_level));
    _totalDamageText.set(record->TotalDamage.toSimpleString(0, 2));
    // A best dealer who is not among the heroes shows as nobody, never as a stale face.
    BuildHero(*_bestPosition, *_bestGrade, best);
    _bestDamageText.set(best ? record->bestDamage.toSimpleString(0, 2) : "-");
    BuildHero(*_topPosition, *_topGrade, top);
    _topDamageText.set(top ? top->damage.toSimpleString(0, 2) : "-");
  }

 private:
  // Writes each text and portrait that the filled case writes, so nothing from an earlier opening
  // remains.
  void BuildEmpty() {
    for (int i = 0; i < countOf(_rowList); ++i) _rowList[i]->BuildEmpty(i);
    _levelText.set(ZUtil::levelText(0));
    _totalDamageText.set("0");
    BuildHero(*_bestPosition, *_bestGrade, {});
    BuildHero(*_topPosition, *_topGrade, {});
    _bestDamageText.set("-");
    _topDamageText.set("-");
  }

  // A null view gives hero id 0, grade 0 and awake 0, which lets callers pass a hero that was not
  // found without a test of their own.
  static void BuildHero(SlotFormationPos& position, ObjHeroGradeGrid& grade, const Ref<WastelandPartyHeroView>& view) {
    buildPosition(position, -1, view ? view->hero_id : 0);
    grade.BuildGrade(view ? view->grade : 0, view ? view->awake : 0);
  }

  std::vector<ui::Nested<SlotWastelandBattleInfo>> _rowList = childrenOf("rowList");
  ui::Text _levelText = child("levelText");
  ui::Text _totalDamageText = child("totalDamageText");
  ui::Nested<SlotFormationPos> _bestPosition = child("bestPosition");
  ui::Nested<ObjHeroGradeGrid> _bestGrade = child("bestGrade");
  ui::Text _bestDamageText = child("bestDamageText");
  ui::Nested<SlotFormationPos> _topPosition = child("topPosition");
  ui::Nested<ObjHeroGradeGrid> _topGrade = child("topGrade");
  ui::Text _topDamageText = child("topDamageText");
};

/// What the wasteland pays, without amounts.
class PopupWastelandReward final : public UIBase {
 public:
  using UIBase::UIBase;

  // Built once at creation, since the three targets are fixed and do not depend on player data.
  void onCreate() override {
    UIBase::onCreate();
    _coreReward->BuildInfo(Target::Core, 0, 0);
    _magiciteReward->BuildInfo(Target::Magicite, 0, 0);
    _essenceReward->BuildInfo(Target::Essence, 0, 0);
    // Comes after the BuildInfo calls, which need an amount and are handed 0; the popup shows what
    // can be won, not how much.
    for (const auto* slot : {_coreReward.get(), _magiciteReward.get(), _essenceReward.get()})
      slot->BuildAmountStrEmpty();
  }

 private:
  ui::Nested<SlotResultRewardBtn> _coreReward = child("coreReward");
  ui::Nested<SlotResultRewardBtn> _magiciteReward = child("magiciteReward");
  ui::Nested<SlotResultRewardBtn> _essenceReward = child("essenceReward");
};

// These constants are there for their initialisers: add() runs during static initialisation and
// registers the page and both popups under their types. The page alone names a loader.
const auto page =
    UIMeta::page<PageWasteland>(Type::Wasteland, "worldmap/PageWasteland").loadedBy(WastelandLogic::Page).add();
const auto info =
    UIMeta::popup<PopupWastelandBattleInfo>(Type::WastelandBattleInfo, "worldmap/PopupWastelandBattleInfo").add();
const auto reward = UIMeta::popup<PopupWastelandReward>(Type::WastelandReward, "worldmap/PopupWastelandReward").add();

}  // namespace
