/*
 * Runs a ladder of battle stages on one page: it picks the stage to play next, lists the stages,
 * shows the chosen one and starts its battle. _currentStage ties the parts together: opening sets
 * it from the best cleared stage, a message from a row changes it, and the details and the start
 * button read it. Stages count from 1 and list positions from 0, so the code shifts by one between
 * them. A start passes the local checks before the request goes out, and a refusal or a declined
 * question ends in AfterStartFail.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatCaptainAwakeBattleState.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data/party/Party.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/CutsceneLogic.h"
#include "game/screens/Hero.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/captain/CaptainAwakenBattleWidgets.h"
#include "view/captain/SlotCaptainBattleEnemy.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/reward/SlotResultReward.h"
#include "view/worldmap/PageWorldmapContents.h"

namespace {

using PartyType = Party::PartyType;

constexpr int IntroCutscene = 10004;

Ref<PlayerCaptain> captain() { return PlayerDataSet::GetPlayerCaptain(); }
// Gives 0 when there is no progress yet, so that adding one yields the first stage.
int bestStage() {
  const auto progress = CaptainDataSet::GetPlayerAwakenBattle();
  return progress ? progress->best_stage : 0;
}

/// The sanctuary: a ladder of stages whose grades give the pure stars that the captain's traits spend.
class PageCaptainAwakenBattle final : public PageWorldmapContents {
 public:
  using PageWorldmapContents::PageWorldmapContents;

  void onCreate() override {
    PageWorldmapContents::onCreate();
    _formationBtn.onClick(
        [] { UIManager::show(UI::Type::PartyEdit, PagePartyEditScreen::MakeParam(PartyType::CaptainAwaken), true); });
    _captainBtn.onClick(
        [] { UIManager::show(UI::Type::CaptainInfo, PageCaptainInfoScreen::MakeParam(nullptr, 1), true); });
    _battleStartBtn.onClick(this, &PageCaptainAwakenBattle::OnClickBattleStartBtn);
    _closeBtn.onClick(this, &PageCaptainAwakenBattle::onBack);
    _homeBtn.onClick(this, [this] { goHome(_home); });
    _progressToggle.onChange(this, [this](bool isOn) { _progress.setActive(isOn); });
    _infoToggle.onChange(this, [this](bool isOn) { _info.setActive(isOn); });
  }

  void onActivate(const Param& param) override {
    PageWorldmapContents::onActivate(param);
    _currentStage = bestStage() + 1;
    // Past the end of the ladder the page falls back to the last cleared stage. With a best stage
    // of 7, it opens at 8 if that exists and otherwise at 7; max keeps the result at 1 when
    // nothing is cleared.
    if (!CaptainDataSet::GetAwakenBattleStageModel(_currentStage)) _currentStage = std::max(1, bestStage());
    BuildCaptainSD();
    BuildCaptainInfo();
    BuildCurrentStageInfo();
    BuildStageScroll();
    // The key carries the position of the pressed row, which AfterStageSelect turns into a stage.
    listen(MM::Key::CaptainAwakenBattleStageSelect, &PageCaptainAwakenBattle::AfterStageSelect);
    listen(MM::Key::CaptainChangeSkin, &PageCaptainAwakenBattle::BuildCaptainSD);
    listen(MM::Key::CaptainChange, &PageCaptainAwakenBattle::BuildCaptainInfo);
  }

  void AfterActivate() override {
    const auto contents = ContentsDataSet::playerContents();
    // Plays the intro only while the player's contents do not have it as shown; without those
    // contents it is left out.
    if (contents && !contents->IsShowCutscene(IntroCutscene)) CutsceneLogic::CutscenePlay(IntroCutscene, false);
    PageWorldmapContents::AfterActivate();
    // A toggle already on reports no change, so its node is shown directly; otherwise the onChange
    // handler does it.
    _progressToggle.isOn() ? _progress.setActive(true) : _progressToggle.set(true);
    // Relies on the list built in onActivate and on stage n standing at position n - 1, so the
    // stage models have to run from 1 without gaps.
    _stageScroll->SetSelectedSlot(_currentStage - 1);
  }

  void onBack() override {
    if (isBlockBack) return;
    // The base class closes the page from the callback, so the page stays until worldmapPage has
    // answered.
    ContentsLogic::worldmapPage({this, [this] { PageWorldmapContents::onBack(); }});
  }

 private:
  void BuildCaptainSD() { SDManager::loadCaptainAssetUI(_captainSD, captain()->captainView, SDManager::ANIM_IDLE); }

  void BuildCaptainInfo() {
    _captainGradeGrid->Build(*captain());
    _captainBtn.setRedDot(captain()->CanPromote());
  }

  void BuildCurrentStageInfo() {
    const auto model = CaptainDataSet::GetAwakenBattleStageModel(_currentStage);
    const auto record = CaptainDataSet::GetPlayerAwakenBattleStage(_currentStage);
    _currentStageText.set(Locale::getValue("WORLDMAP.SANCTUARY_STAGE", ZUtil::commaNotation(_currentStage)));
    _pureStarObj->Build(record);
    // True while clearing this stage would still raise the best one. With a best stage of 4, the
    // rewards of stage 5 look enabled and those of stage 4 do not.
    const bool isFirstClearAhead = model && bestStage() < model->stage;
    const auto reward = [&](const ui::Nested<SlotResultRewardBtn>& slot, const UIButtonUtil& look,
                            ResultItem::Target target, int amount) {
      // An amount of 0, also used when the stage has no model, hides the slot and leaves its
      // content alone.
      slot->setActive(amount >= 1);
      if (amount < 1) return;
      slot->BuildInfo(target, 0, amount);
      look.EnableSettingActive(isFirstClearAhead);
    };
    reward(_pureSoulRewardBtn, _pureSoulRewardBtnUtil, ResultItem::Target::PureSoul,
           model ? model->clear_pure_soul : 0);
    reward(_awakenStoneRewardBtn, _awakenStoneRewardBtnUtil, ResultItem::Target::AwakenStone,
           model ? model->clear_awaken_stone : 0);
    // Grade 1 fills the first slot. Without a model the grade id is 0, and without a record the
    // grade counts as not met.
    for (int grade = 1; grade <= countOf(_progressSlotList); ++grade) {
      _progressSlotList[grade - 1]->Build(model ? model->GetGradeModelId(grade) : 0,
                                          record && record->IsClearGrade(grade));
    }
    if (model) {
      _enemySlot->OnActivate(SlotCaptainBattleEnemy::MakeParam(model->stage, model->boss_id, model->monsterList,
                                                               model->boss_awaken > 0, model->monster_awaken > 0));
      _enemySlot->SetFightable(true);
    }
    // This sets the look by the same limit that the press handler checks again: with a best stage
    // of 4, stage 5 looks ready and stage 6 does not.
    _battleStartBtn.EnableSettingActive(_currentStage <= bestStage() + 1);
  }

  void BuildStageScroll() {
    std::vector<Param> items;
    int earned = 0;
    for (const auto& model : CaptainDataSet::GetAwakenBattleStageModelList()) {
      items.push_back(SlotCaptainAwakenBattleStage::MakeParam(model->stage, model->stage == _currentStage));
      // Stages never played have no record and add nothing to the sum.
      if (const auto record = CaptainDataSet::GetPlayerAwakenBattleStage(model->stage))
        earned += record->GetClearGradeCount();
    }
    // From the first stage, scrolled on only as far as the current one needs to be in sight: after the first clear,
    // the stage cleared stays above the one that is next.
    _stageScroll->build<SlotCaptainAwakenBattleStage>(std::move(items));
    _stageScroll->bringIntoSight(std::max(0, _currentStage - 1));
    _pureStarText.set(ZUtil::commaNotation(earned) + "/" + ZUtil::commaNotation(CaptainDataSet::GetTotalPureStar()));
  }

  void AfterStageSelect(const MM::Args& args) {
    const int index = args.get<int>();
    const auto& items = _stageScroll->paramList();
    // The position comes from a message, so it is checked against the present list before it is
    // used.
    if (index < 0 || index >= countOf(items)) return;
    _currentStage = items[index].has("stage") ? items[index].get<int>("stage") : 0;
    // The mark moves first and the details follow; the list is not rebuilt, so it keeps its scroll
    // position.
    _stageScroll->SetSelectedSlot(index);
    BuildCurrentStageInfo();
  }

  /// The stage is checked before the question about an empty place, so that no answer sends a locked stage.
  void OnClickBattleStartBtn() {
    // The base class handles the press before the checks, and the ways out that start no battle
    // call AfterStartFail.
    PageWorldmapContents::OnClickStartBtn();
    if (bestStage() + 1 < _currentStage) {
      UIManager::playToast(Locale::get("SERVER_invalid_sanctuary_stage"));
      return AfterStartFail();
    }
    const auto party = PartyDataSet::GetParty(PartyType::CaptainAwaken);
    if (party && party->IsEmptyHero(Party::MemberType::Battle)) {
      // The battle request waits for the answer: yes goes on to BattleStart, no ends as a failed
      // start.
      return UIManager::showYesnoPopup(Locale::get("FORMATION.EMPTY_NOTICE"),
                                       {this, &PageCaptainAwakenBattle::BattleStart},
                                       {this, &PageCaptainAwakenBattle::AfterStartFail});
    }
    BattleStart();
  }

  void BattleStart() {
    // Copied so that the request and the battle get the same stage, even if another row is chosen
    // before the reply. The success callback needs only this copy, not the page.
    const int stage = _currentStage;
    // A refused start lets back work again.
    CaptainLogic::AwakenBattleStart(stage,
                                    [stage] {
                                      CombatMain::instance->changeFSMState(
                                          GameMode::CaptainAwakeReady, CombatCaptainAwakeBattleState::MakeParam(stage));
                                    },
                                    {this, &PageCaptainAwakenBattle::AfterStartFail});
  }

  ui::Button _formationBtn = child("formationBtn");
  ui::Button _homeBtn = child("homeBtn");
  ui::FigureView _captainSD = child("captainSD");
  ui::Nested<ObjHeroGradeGrid> _captainGradeGrid = child("captainGradeGrid");
  ui::Button _captainBtn = child("captainBtn");
  ui::Text _pureStarText = child("pureStarText");
  ui::Nested<RecyclingScrollList> _stageScroll = child("stageScroll");
  ui::Text _currentStageText = child("currentStageText");
  ui::Nested<ObjPureStar> _pureStarObj = child("pureStarObj");
  ui::Toggle _progressToggle = child("progressToggle");
  ui::Node _progress = child("progress");
  // The children of the node that the toggle shows and hides, one for each grade in order.
  std::vector<ui::Nested<SlotCaptainAwakenBattleResultProgress>> _progressSlotList = childrenOf("progress");
  ui::Toggle _infoToggle = child("infoToggle");
  ui::Node _info = child("info");
  ui::Nested<SlotCaptainBattleEnemy> _enemySlot = child("enemySlot");
  UIButtonUtil _battleStartBtn = child("battleStartBtn");
  ui::Nested<SlotResultRewardBtn> _pureSoulRewardBtn = child("pureSoulRewardBtn");
  // Wraps the same node as the slot above: the slot fills in the reward, this one sets whether it
  // looks enabled.
  UIButtonUtil _pureSoulRewardBtnUtil = child("pureSoulRewardBtn");
  ui::Nested<SlotResultRewardBtn> _awakenStoneRewardBtn = child("awakenStoneRewardBtn");
  UIButtonUtil _awakenStoneRewardBtnUtil = child("awakenStoneRewardBtn");
  ui::Button _closeBtn = child("closeBtn");
  UIWorldmapHome _home{UI::Type::CaptainAwakenBattle, true};
  int _currentStage = 1;
};

// Initialising this constant registers the page under its type; the class cannot be named outside
// this namespace.
const auto registered =
    UIMeta::page<PageCaptainAwakenBattle>(UI::Type::CaptainAwakenBattle, "captain/PageCaptainAwakenBattle").add();

}  // namespace
