#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "view/battle/UIBattleResultBase.h"

namespace {

using Target = ResultItem::Target;

/// The end of a boss fight of the event dungeon: at most one token reward and one other, and the way back to the page.
class PopupBattleResultEventDungeon final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

  void onActivate(const Param& param) override {
    _floor = param.get("floor", 0);
    UIBattleResultBase::onActivate(param);
    if (!_isWin) {
      _rewardSlot->setActive(false);
      _cashSlot->setActive(false);
    }
  }

 private:
  void BuildResultItem() override {
    _rewardSlot->setActive(false);
    _cashSlot->setActive(false);
    if (!_isWin) return;
    for (const auto& item : EventDataSet::RewardList()) {
      const bool isToken = item->target == Target::DungeonEventTokenA || item->target == Target::DungeonEventTokenB;
      showReward(isToken ? _rewardSlot : _cashSlot, item);
    }
  }

  /// The event may have ended during the fight: then the player goes back to the stage.
  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    const auto model = EventDataSet::getNowDungeonModel();
    if (!model) return CombatMain::instance->changeFSMState(GameMode::Stage);
    CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeEventDungeonParam(model),
                                [isWin = _isWin, floor = _floor] { PlayCutscene(isWin, floor); });
  }

  /// The floor's story, the first time it is won.
  static void PlayCutscene(bool isWin, int floor) {
    if (!isWin) return;
    const auto model = EventDataSet::getNowDungeonModel();
    const auto row = model ? EventDataSet::GetDungeonFloorModel(model->id, floor) : nullptr;
    if (!row || row->cutscene_id == 0 || row->cutscene_id == -1) return;
    if (!ContentsDataSet::IsHaveSeenCutscene(row->cutscene_id)) CutsceneLogic::CutscenePlay(row->cutscene_id, false);
  }

  RewardSlot _cashSlot = child("rewardSlot2");
  int _floor = 0;
};

/// The gallery's win: a token and a gem reward, as the end of a battle leaves them.
Param sample() {
  EventDataSet::SetRewardList({ResultItemUtil::MakeResultItem(Target::DungeonEventTokenA, 1, 120),
                               ResultItemUtil::MakeResultItem(Target::Cash, 0, 50)});
  return PopupBattleResultEventDungeonScreen::makeParam(true, 1);
}

const auto registered =
    UIBattleResultBase::row<PopupBattleResultEventDungeon>(UI::Type::BattleResultEventDungeon, "battle/BattleResult")
        .sample(sample)
        .add();

}  // namespace
