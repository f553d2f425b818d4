/*
 * Holds what the mini-games share: the event family and content they were opened for, the tickets
 * of that family and the display of rewards after a play. The family flag set in OnActivate steers
 * both the ticket count and the ticket icon, so it must be set before either is asked for.
 */
#include "view/event/minigame/SlotMiniGame.h"

#include "control/ui/UIManager.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"

void SlotMiniGame::OnActivate(bool isSeasonal, int contentId) {
  setActive(true);
  _isSeasonal = isSeasonal;
  _contentId = contentId;
}

void SlotMiniGame::OnDeactivate() {
  stopListening();
  setActive(false);
}

// Read from the player's event record at each call, so a caller sees the current count. Without a
// record it is 0, which callers treat as having no ticket.
int SlotMiniGame::GetMiniGameTicketValue() const {
  if (_isSeasonal) {
    const auto seasonal = EventDataSet::playerEventSeasonal();
    return seasonal ? seasonal->mini_game_ticket : 0;
  }
  const auto dungeon = EventDataSet::playerEventDungeon();
  return dungeon ? dungeon->mini_game_ticket : 0;
}

ResultItem::Target SlotMiniGame::ticketTarget() const {
  return _isSeasonal ? ResultItem::Target::SeasonalEventMiniGameTicket : ResultItem::Target::DungeonEventMiniGameTicket;
}

engine::Sprite SlotMiniGame::ticketSprite(int miniGameType) const {
  return ResultItemUtil::getResultItemSmallSprite(ticketTarget(), miniGameType);
}

void SlotMiniGame::ShowMiniGameRewards() {
  const auto rewards = EventDataSet::MiniGameRewardList();
  // An automatic play ends by itself, maybe while other rewards are up.
  if (!rewards.empty()) UIManager::showRewardsInTurn(PopupRewardListScreen::MakeParam(rewards));
}
