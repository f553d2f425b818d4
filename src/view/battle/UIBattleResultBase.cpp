/*
 * Runs what result popups share: opening reads the outcome, sets the win look, loads the captain's
 * figure and plays the matching sound, then leaves the rewards to the subclass. Closing publishes
 * the confirmation, and the static helpers fill reward slots or lead on to the lobby.
 */
#include "view/battle/UIBattleResultBase.h"

#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data_set/PlayerDataSet.h"

void UIBattleResultBase::onCreate() {
  UIBase::onCreate();
  _confirmBtn.onClick(this, &UIBattleResultBase::OnClickConfirmBtn);
}

void UIBattleResultBase::onActivate(const Param& param) {
  _isWin = param.get("is_win", false);
  _anim.active(_isWin);
  SDManager::loadCaptainAssetUI(_mvpSD, PlayerDataSet::GetPlayerCaptain()->captainView);
  SoundManager::playRealSound(SoundManager::SoundType::Effect, _isWin ? "effect_contents_win" : "effect_contents_lose");
  // Has to come before BuildResultItem: slots filled at an earlier opening would stay on screen,
  // and hiding them later would undo the new ones.
  for (const auto& slot : child("rewards").children()) slot.setActive(false);
  BuildResultItem();
}

void UIBattleResultBase::onDeactivate() {
  UIBase::onDeactivate();
  // Sent from the closing itself, not from the button handler.
  MM::pub(MM::Key::BattleResultConfirm);
}

void UIBattleResultBase::showReward(const RewardSlot& slot, const Ref<ResultItem>& item) {
  if (!item) return;
  slot->BuildInfo(*item);
  slot->setActive(true);
}

void UIBattleResultBase::showReward(const RewardSlot& slot, ResultItem::Target target, int id, BBNumber amount) {
  slot->BuildInfo(target, id, amount);
  slot->setActive(true);
}

void UIBattleResultBase::showRewards(const RefList<ResultItem>& items,
                                     std::initializer_list<std::pair<ResultItem::Target, RewardSlot>> slots) {
  for (const auto& item : items) {
    // There is no early exit, so two slots listed for the same target both show the item.
    for (const auto& [target, slot] : slots) {
      if (target == item->target) showReward(slot, item);
    }
  }
}

void UIBattleResultBase::enterLobby(GameMode mode, Party::PartyType partyType, UI::Type page, Param pageParam) {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(mode, partyType, page, std::move(pageParam)));
}
