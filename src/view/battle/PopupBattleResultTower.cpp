/*
 * Shows the outcome of a tower battle: the floor's reward after a win, or the boss's remaining
 * health after a loss. The reward is looked up by the floor that was fought, while the health
 * comes from the player's tower record.
 */
#include "control/ui/UIManager.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/TowerDataSet.h"
#include "view/battle/BossGauge.h"
#include "view/battle/UIBattleResultBase.h"

namespace {

class PopupBattleResultTower final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

  void onActivate(const Param& param) override {
    UIBattleResultBase::onActivate(param);
    _bossHpObj.setActive(!_isWin);
    if (!_isWin) BuildBossHp();
  }

 private:
  void BuildResultItem() override {
    const auto floor = TowerDataSet::getTowerModel(TowerDataSet::battleFloor());
    // A floor without a row in the table shows no reward, even after a win.
    if (_isWin && floor) showReward(_rewardSlot, floor->rewardType, floor->reward_id, floor->rewardValue);
  }

  void BuildBossHp() {
    const auto tower = TowerDataSet::getPlayerTower();
    const auto boss = TowerDataSet::GetBossModel(TowerDataSet::getTowerModel(tower->floor)->boss_id);
    _bossHpSlider.set(tower->remain_progress);
    // remain_progress is a fraction: with a maximum of 2,000,000, a value of 0.345 gives 690,000
    // and 34.5%.
    _bossHpSlider.setText(bossHpText(boss->maxHp * tower->remain_progress, tower->remain_progress));
  }

  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    enterLobby(GameMode::TowerReady, Party::PartyType::Tower, UI::Type::Tower);
  }

  ui::Node _bossHpObj = child("bossHpObj");
  ui::Slider _bossHpSlider = child("bossHpSlider");
};

/// The gallery's win is on the floor that the player has reached.
Param sample() {
  const auto tower = TowerDataSet::getPlayerTower();
  // The reward depends on the battle floor, so the sample sets one, at least 1 even without a
  // tower record.
  TowerDataSet::SetBattleFloor(tower ? std::max(tower->floor, 1) : 1);
  return BattleResultScreen::makeParam(true);
}

const auto registered =
    UIBattleResultBase::row<PopupBattleResultTower>(UI::Type::BattleResultTower, "battle/PopupBattleResultTower")
        .sample(sample)
        .add();

}  // namespace
