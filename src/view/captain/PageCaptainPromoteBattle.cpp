/*
 * Lets the player look through the promotion trials and start the next one. The scroll pages are
 * built once from the table, and each opening moves to the first trial not yet cleared.
 * `BuildEnemyInfo` turns the page index into `_currentId`, and the title, the power, the battle
 * button and the start request all follow from that id. Starting passes through a check of the
 * order, a question about empty places in the party and a request, before the combat state
 * changes.
 */
#include "control/scroll/DynamicHorizontalScrollSnap.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatCaptainPromoteState.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/party/Party.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/screens/Hero.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "view/captain/SlotCaptainBattleEnemy.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using PartyType = Party::PartyType;

// Asked for anew at each use, so no method works with a captain kept from before a change.
Ref<PlayerCaptain> captain() { return PlayerDataSet::GetPlayerCaptain(); }

/// The trials that pay pure souls, fought in order inside the lounge. Page i shows trial i + 1.
class PageCaptainPromoteBattle final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    // Opened without a hero list, so the captain page hides its arrows to the neighbouring heroes.
    _captainBtn.onClick(
        [] { UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1), true); });
    _prevEnemyInfoBtn.onClick(this, [this] { MovePage(-1); });
    _nextEnemyInfoBtn.onClick(this, [this] { MovePage(1); });
    _battleBtn.onClick(this, &PageCaptainPromoteBattle::OnClickStartBtn);
    _formationBtn.onClick(
        [] { UIManager::show(UI::Type::PartyEdit, PagePartyEditScreen::MakeParam(PartyType::CaptainPromote), true); });
    _closeBtn.onClick(this, &PageCaptainPromoteBattle::onBack);
    _homeBtn.onClick(this, [this] { goHome(_home); });
    _rewardSlot->BuildInfo(ResultItem::Target::PureSoul, 0, 1);
    _scroll->OnCreate<SlotCaptainBattleEnemy>();
    std::vector<Param> pages;
    for (const auto& row : CaptainDataSet::GetPromoteBattleModelList())
      pages.push_back(SlotCaptainBattleEnemy::MakeParam(row->id, row->boss_id, row->monsterList, false, false));
    // Counted before the move below, after which the contents of `pages` can no longer be relied
    // on.
    _pageCount = countOf(pages);
    _scroll->OnActivate(std::move(pages));
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    SDManager::loadCaptainAssetUI(_captainSD, captain()->captainView, SDManager::ANIM_IDLE);
    BuildCaptainInfo();
    // With 3 trials cleared this gives trial 4, shown on page 3. When the last trial, say 12, is
    // cleared, there is no row 13, so the next line falls back to 12 and page 11 is shown.
    int next = captain()->clear_promote_battle + 1;
    if (!CaptainDataSet::GetPromoteBattleModel(next)) next = captain()->clear_promote_battle;
    // With no battle cleared and none in the table, the first page stands.
    _currentScrollPage = std::clamp(next - 1, 0, std::max(0, _pageCount - 1));
    BuildEnemyInfo();
    BuildMoveEnemyInfoBtns();
    // The captain page can be opened from here and publishes this when it closes after a change,
    // which refreshes the grade and the promote dot.
    listen(MM::Key::CaptainChange, &PageCaptainPromoteBattle::BuildCaptainInfo);
  }

  void AfterActivate() override {
    PageWorldmapContents::AfterActivate();
    // The cutscene is left to this later step so that the page is already set up beneath it.
    // Without the player's contents data it is skipped.
    const auto contents = ContentsDataSet::playerContents();
    if (contents && !contents->is_promote_cutscene) ContentsLogic::ShowPromoteCutscene();
  }

  void onBack() override {
    if (isBlockBack) return;
    // Leaving goes through `ContentsLogic`, which receives the base class's `onBack` as a callback
    // instead of having it run here.
    ContentsLogic::worldmapPage({this, [this] { PageWorldmapContents::onBack(); }});
  }

 private:
  void BuildCaptainInfo() {
    _captainGradeGrid->Build(*captain());
    _captainBtn.setRedDot(captain()->CanPromote());
  }

  SlotCaptainBattleEnemy* page(int index) const {
    const auto& pages = _scroll->pages();
    // Gives null for an index outside the list, as on an empty table, and for a page of another
    // type. Callers have to test for it.
    return index >= 0 && index < countOf(pages) ? dynamic_cast<SlotCaptainBattleEnemy*>(pages[index]) : nullptr;
  }

  // Just one trial can be fought at a time: with 3 cleared, trial 4 passes, while 3 and 5 do not.
  // The id 0, which stands for no page, does not match either, since the right side starts at 1.
  bool isFightable() const { return _currentId == captain()->clear_promote_battle + 1; }

  void BuildEnemyInfo() {
    const auto* entry = page(_currentScrollPage);
    // Set before anything else here, because `isFightable()` and the texts below depend on it.
    _currentId = entry ? entry->PromoteBattleId : 0;
    if (entry) entry->SetFightable(isFightable());
    _scroll->ChangePage(_currentScrollPage);
    const auto row = CaptainDataSet::GetPromoteBattleModel(_currentId);
    _titleText.set(CaptainDataSet::PromoteBattleTitle(_currentId));
    // Without a row the recommended power is shown as 0.
    _battlePowerText.set(
        Locale::getValue("TEMPLE.RECOMENDED_POWER", PartyDataSet::GetBattlePowerStr(row ? row->battle_power : 0)));
    _battleBtn.EnableSettingActive(isFightable());
  }

  void BuildMoveEnemyInfoBtns() {
    // With a single page or none, both arrows are hidden.
    _prevEnemyInfoBtn.setActive(_currentScrollPage > 0);
    _nextEnemyInfoBtn.setActive(_currentScrollPage < _pageCount - 1);
  }

  void MovePage(int step) {
    // The inner `max` keeps the upper bound from falling to -1 when there are no pages, as
    // `std::clamp` needs its bounds in order. On the last of 5 pages a step of 1 stays at index 4.
    _currentScrollPage = std::clamp(_currentScrollPage + step, 0, std::max(0, _pageCount - 1));
    BuildEnemyInfo();
    BuildMoveEnemyInfoBtns();
  }

  // The base class's start step runs first, and each way out that starts no battle answers it with
  // `AfterStartFail`: a trial out of order, a declined question and a failed request.
  void OnClickStartBtn() override {
    PageWorldmapContents::OnClickStartBtn();
    // Checked here as well as in the look of the button, so a click on a trial out of order gets
    // an explanation.
    if (!isFightable()) {
      UIManager::playToast(Locale::get("SERVER_invalid_promote_grade"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(PartyType::CaptainPromote);
    // An incomplete party is allowed after a question. A party that does not exist yet skips the
    // question and goes straight to the request.
    if (party && party->IsEmptyHero(Party::MemberType::Battle)) {
      return UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"),
                                       {this, &PageCaptainPromoteBattle::BattleStart},
                                       {this, &PageCaptainPromoteBattle::AfterStartFail});
    }
    BattleStart();
  }

  void BattleStart() {
    CaptainLogic::PromoteBattleStart(_currentId, {this, &PageCaptainPromoteBattle::AfterPromoteBattleStart},
                                     {this, &PageCaptainPromoteBattle::AfterStartFail});
  }

  // The combat state changes here, after the request has succeeded, so a refused start leaves the
  // player on this page.
  void AfterPromoteBattleStart() {
    PluginManager::LogEvent("log_mode_Temple_of_Vevazi_combat");
    CombatMain::instance->changeFSMState(GameMode::CaptainPromoteReady,
                                         CombatCaptainPromoteState::MakeParam(_currentId));
  }

  ui::FigureView _captainSD = child("captainSD");
  ui::Nested<ObjHeroGradeGrid> _captainGradeGrid = child("captainGradeGrid");
  ui::Button _captainBtn = child("captainBtn");
  ui::Text _titleText = child("titleText");
  ui::Text _battlePowerText = child("battlePowerText");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Button _prevEnemyInfoBtn = child("prevEnemyInfoBtn");
  ui::Button _nextEnemyInfoBtn = child("nextEnemyInfoBtn");
  ui::Nested<DynamicHorizontalScrollSnap> _scroll = child("scroll");
  UIButtonUtil _battleBtn = child("battleBtn");
  ui::Button _formationBtn = child("formationBtn");
  ui::Button _homeBtn = child("homeBtn");
  ui::Button _closeBtn = child("closeBtn");
  UIWorldmapHome _home{UI::Type::CaptainPromoteBattle, true};
  // Counts from 0, whereas `_currentId` holds the trial's id from the table.
  int _currentScrollPage = 0;
  int _currentId = 0;
  int _pageCount = 0;
};

// The name `registered` is used in other view files too; the unnamed namespace keeps them apart.
const auto registered =
    UIMeta::page<PageCaptainPromoteBattle>(UI::Type::CaptainPromoteBattle, "captain/PageCaptainPromoteBattle").add();

}  // namespace
