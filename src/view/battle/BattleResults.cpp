// The results that show nothing but their rewards.

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/WastelandDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/FlyIslandLogic.h"
#include "game/logic/GVGLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "view/battle/UIBattleResultBase.h"

namespace {

using Target = ResultItem::Target;
using PartyType = Party::PartyType;

// Confirming goes straight to CombatLobbyMain::EnterLobby instead of the enterLobby helper that
// other popups here use, because the promotion has a story step to hand over as a callback.
class PopupBattleResultCaptainPromote final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

 private:
  void BuildResultItem() override {
    // The prize is fixed at one PureSoul for a win, so no data set is read, and after a loss
    // showReward is not called at all.
    if (_isWin) showReward(_rewardSlot, Target::PureSoul, 0, 1);
  }

  void OnClickConfirmBtn() override {
    // The lambda copies _isWin instead of holding the popup, so it does not depend on the popup
    // still existing when it runs. PlayerDataSet is read inside it, so clear_promote_battle has
    // the value of that moment and not of the button press.
    const auto tellStory = [isWin = _isWin] {
      if (isWin) ContentsLogic::AfterPromoteStageClear(PlayerDataSet::GetPlayerCaptain()->clear_promote_battle);
    };
    CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::CaptainPromoteReady, PartyType::CaptainPromote,
                                                               UI::Type::CaptainPromoteBattle),
                                tellStory);
  }
};

class PopupBattleResultFlyIsland final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

 private:
  void BuildResultItem() override {
    if (_isWin) showReward(_rewardSlot, FlyIslandDataSet::rewardItem());
  }

  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    // The id is used twice, for the island lobby itself and as the "fly_island_id" parameter, and
    // both must name the same island.
    const int islandId = FlyIslandLogic::battleFlyIslandId();
    CombatLobbyMain::EnterLobby(
        CombatLobbyMain::MakeIslandParam(GameMode::IslandReady, islandId, true, {{"fly_island_id", islandId}}));
  }
};

class PopupBattleResultGVG final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

 private:
  void BuildResultItem() override {
    // Won or lost, the tokens are paid once and show once: the rewards are one row here, with no box of a defeat's.
    showRewards(
        GVGDataSet::BattleRewardList(),
        {{Target::Cash, _firstClearCash}, {Target::Essence, _firstClearEssence}, {Target::GVGEventToken, _rewardSlot}});
  }

  // This mode goes back to GameMode::Stage through the FSM and not through a ready lobby. The
  // state change is asked for before the page request, and the GVG screen is entered only from
  // that request's callback.
  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    CombatMain::instance->changeFSMState(GameMode::Stage);
    // The floor-battle page opens on the mode's record, which its page request brings.
    GVGLogic::Page([] { UIManager::enter(UI::Type::GVG); });
  }

  // The inherited constructor builds the base before these initialisers run, so child() already
  // has a popup to search. The main _rewardSlot belongs to the base, and these are the further
  // slots of the shared layout.
  RewardSlot _firstClearCash = child("rewardSlot2");
  RewardSlot _firstClearEssence = child("rewardSlot3");
};

class PopupBattleResultMagiciteMine final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

 private:
  void BuildResultItem() override {
    // _isWin is not consulted, so the list that the data set holds is shown after a defeat too.
    // Each pair sends the item of one target to its slot.
    showRewards(MagiciteMineDataSet::BattleRewardList(), {{Target::Magicite, _rewardSlot}, {Target::Cash, _cashSlot}});
  }

  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    enterLobby(GameMode::MagiciteReady, PartyType::MagiciteMine, UI::Type::MagiciteMine);
  }

  RewardSlot _cashSlot = child("rewardSlot2");
};

class PopupBattleResultSoul final : public UIBattleResultBase, public PopupBattleResultSoulScreen {
 public:
  using UIBattleResultBase::UIBattleResultBase;

  void onActivate(const Param& param) override {
    // The flag is written on every activation, with false when the parameter is absent, so a sweep
    // shown earlier leaves no trace. It is set before the base's activation so that whatever that
    // triggers sees the current value.
    _isSweep = param.get("is_sweep", false);
    UIBattleResultBase::onActivate(param);
  }

 private:
  void BuildResultItem() override {
    // A loss returns before the reward list is read, so a list left by an earlier win cannot
    // appear.
    if (!_isWin) return;
    showRewards(SoulDungeonDataSet::rewardItemList(),
                {{Target::SoulCoin, _rewardSlot}, {Target::EquipmentOrb, _equipmentOrbSlot}});
  }

  void OnClickConfirmBtn() override {
    // A sweep only closes the popup and leaves the player on the current screen, while a fought
    // battle goes on to the ready lobby.
    if (_isSweep) return UIManager::hide(this);
    enterLobby(GameMode::SoulDungeonReady, PartyType::SoulDungeon, UI::Type::SoulDungeon);
  }

  RewardSlot _equipmentOrbSlot = child("rewardSlot2");
  bool _isSweep = false;
};

class PopupBattleResultWasteland final : public UIBattleResultBase {
 public:
  using UIBattleResultBase::UIBattleResultBase;

 private:
  void BuildResultItem() override {
    if (!_isWin) return;
    showRewards(WastelandDataSet::RewardList(),
                {{Target::Core, _rewardSlot}, {Target::Magicite, _magiciteSlot}, {Target::Essence, _essenceSlot}});
  }

  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    enterLobby(GameMode::WastelandReady, PartyType::Wasteland, UI::Type::Wasteland);
  }

  RewardSlot _magiciteSlot = child("rewardSlot2");
  RewardSlot _essenceSlot = child("rewardSlot3");
};

/// For the gallery's win: what the reply of such a battle leaves in its data set.
RefList<ResultItem> rewardsOf(std::initializer_list<std::pair<Target, BBNumber>> amounts) {
  // Each pair becomes one item with id 0, as these targets are told apart by kind alone: {Core,
  // 12} gives a Core item of amount 12. The fly island stores a single item and not a list, so its
  // sample takes at(0) of a list of one.
  return mapped(amounts,
                [](const auto& amount) { return ResultItemUtil::MakeResultItem(amount.first, 0, amount.second); });
}

template <class Popup>
bool add(UI::Type type, void (*leaveRewards)() = nullptr) {
  // All popups registered through add share one layout. The sample is optional: when it is asked
  // for, it first fills the data set through leaveRewards and then returns the parameters of a
  // win, since the popups read their rewards from the data set and not from the parameters.
  auto row = UIBattleResultBase::row<Popup>(type, "battle/BattleResult");
  if (leaveRewards) {
    row.sample([leaveRewards] {
      leaveRewards();
      return BattleResultScreen::makeParam(true);
    });
  }
  return row.add();
}

// The array exists for its initialisers, which register the popups during static initialisation.
// The promotion popup passes no function and so gets no sample. The lambdas must stay without
// captures, or they would not convert to the plain function pointer that add takes.
const bool registered[] = {
    add<PopupBattleResultCaptainPromote>(UI::Type::BattleResultCaptainPromote),
    add<PopupBattleResultFlyIsland>(
        UI::Type::BattleResultFlyIsland,
        [] { FlyIslandDataSet::SetRewardItem(rewardsOf({{Target::FireMaterial, 30}}).at(0)); }),
    add<PopupBattleResultGVG>(
        UI::Type::BattleResultGVG,
        [] { GVGDataSet::SetBattleRewardList(rewardsOf({{Target::GVGEventToken, 120}, {Target::Cash, 50}})); }),
    add<PopupBattleResultMagiciteMine>(UI::Type::MagiciteMineBattleResult,
                                       [] {
                                         MagiciteMineDataSet::SetBattleReward(
                                             rewardsOf({{Target::Magicite, BBNumber(4'000'000)}, {Target::Cash, 100}}));
                                       }),
    add<PopupBattleResultSoul>(
        UI::Type::BattleResultSoul,
        [] { SoulDungeonDataSet::setRewardItem(rewardsOf({{Target::SoulCoin, 40}, {Target::EquipmentOrb, 5}})); }),
    add<PopupBattleResultWasteland>(UI::Type::BattleResultWasteland, [] {
      WastelandDataSet::SetRewardList(
          rewardsOf({{Target::Core, 12}, {Target::Magicite, BBNumber(250'000)}, {Target::Essence, 30}}));
    })};

}  // namespace
