/*
 * Shows the result of a captain's awakening battle and registers the popup under its UI type. The
 * rewards, the stage and the newly met grades are read from CaptainDataSet, so the outcome must be
 * stored there before the popup opens. Confirming leads back to the lobby, where a win on the last
 * stage may start a cutscene.
 */
#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "view/battle/UIBattleResultBase.h"
#include "view/captain/CaptainAwakenBattleWidgets.h"

namespace {

using Target = ResultItem::Target;

constexpr int LastStageCutscene = 10005;

/// The end of a sanctuary battle: its first-clear rewards, and the grades met, the new ones marked.
class PopupBattleResultCaptainAwaken final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

 private:
  void onActivate(const Param& param) override {
    UIBattleResultBase::onActivate(param);
    BuildProgressSlot();
  }

  void BuildResultItem() override {
    // A lost battle leaves both reward slots unfilled.
    if (!_isWin) return;
    showRewards(CaptainDataSet::AwakenBattleRewardList(),
                {{Target::PureSoul, _rewardSlot}, {Target::AwakenStone, _awakenStoneRewardSlot}});
  }

  void BuildProgressSlot() {
    const int stage = CaptainDataSet::AwakenBattleStage();
    const auto model = CaptainDataSet::GetAwakenBattleStageModel(stage);
    const auto record = CaptainDataSet::GetPlayerAwakenBattleStage(stage);
    const auto fresh = CaptainDataSet::AwakenBattleNewGrade();
    // Grades count from 1 and the lists from 0, so grade 1 uses entry 0. Without a stage model the
    // slot gets id 0, and without a record no grade counts as met.
    for (int grade = 1; grade <= countOf(_progressSlotList); ++grade) {
      const bool isClear = record && record->IsClearGrade(grade);
      _progressSlotList[grade - 1]->Build(model ? model->GetGradeModelId(grade) : 0, isClear);
      // Looks: 0 not met, 1 met in this battle, 2 met before.
      if (grade <= countOf(_pureStarTypeList))
        _pureStarTypeList[grade - 1].active(!isClear ? 0 : contains(fresh, grade) ? 1 : 2);
    }
  }

  void OnClickConfirmBtn() override {
    // Worked out before the popup is hidden and captured by value, so the lobby's callback needs
    // nothing from the popup.
    const bool isLastWin = _isWin && CaptainDataSet::AwakenBattleStage() == CaptainDataSet::AwakenBattleLastStage();
    UIManager::hide(this);
    CombatLobbyMain::EnterLobby(
        CombatLobbyMain::MakeBaseParam(GameMode::CaptainAwakeReady, Party::PartyType::CaptainAwaken,
                                       UI::Type::CaptainAwakenBattle),
        [isLastWin] {
          const auto contents = ContentsDataSet::playerContents();
          // The contents are fetched once the callback runs; if there are none, or the cutscene
          // was already shown, nothing plays.
          if (isLastWin && contents && !contents->IsShowCutscene(LastStageCutscene))
            CutsceneLogic::CutscenePlay(LastStageCutscene, false);
        });
  }

  RewardSlot _awakenStoneRewardSlot = child("rewardSlot2");
  std::vector<UITypeSetting> _pureStarTypeList = childrenOf("pureStarTypes");
  std::vector<ui::Nested<SlotCaptainAwakenBattleResultProgress>> _progressSlotList = childrenOf("progressList");
};

// Initialising this constant is what registers the popup, so no other code has to name it.
const auto registered =
    UIBattleResultBase::row<PopupBattleResultCaptainAwaken>(UI::Type::BattleResultCaptainAwakenBattle,
                                                            "captain/PopupBattleResultCaptainAwaken")
        .sample([] {
          // The sample stores an outcome first, because its parameters carry only the win and the
          // popup takes the rest from CaptainDataSet.
          CaptainDataSet::AfterAwakenBattle(1,
                                            {ResultItemUtil::MakeResultItem(Target::PureSoul, 0, 1),
                                             ResultItemUtil::MakeResultItem(Target::AwakenStone, 0, 10)},
                                            "1 2");
          return BattleResultScreen::makeParam(true);
        })
        .add();

}  // namespace
