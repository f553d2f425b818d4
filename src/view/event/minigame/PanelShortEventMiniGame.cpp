/*
 * Shows the live short event's game, making it on first use and keeping it in a map for later
 * activations. Each activation asks for the live event again, puts away a game that no longer fits
 * and activates the right one.
 */
#include "view/event/minigame/PanelShortEventMiniGame.h"

#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotShortEventMiniGame.h"

void PanelShortEventMiniGame::OnCreate() {}

void PanelShortEventMiniGame::OnActivate() {
  UIPanel::OnActivate();
  BuildMiniGame();
}

void PanelShortEventMiniGame::OnDeactivate() {
  UIPanel::OnDeactivate();
  for (const auto& [type, game] : _slotMiniGameDic) game->OnDeactivate();
}

SlotShortEventMiniGame* PanelShortEventMiniGame::game(ShortMiniGameType type) const {
  if (const auto found = _slotMiniGameDic.find(type); found != _slotMiniGameDic.end()) return found->second;
  // NONE has no place in the layout, so it must return before the child lookup below.
  if (type == ShortMiniGameType::NONE) return nullptr;
  SlotShortEventMiniGame& made = makeShortMiniGame(
      type, child(enumName(type) + "Place").instantiate("event/minigame/SlotShortEventMiniGame" + enumName(type)));
  made.OnCreate();
  _slotMiniGameDic.emplace(type, &made);
  return &made;
}

void PanelShortEventMiniGame::BuildMiniGame() {
  const auto model = EventDataSet::getNowShortModel();
  const ShortMiniGameType type = model ? model->shortMiniGameType : ShortMiniGameType::NONE;
  for (const auto& [other, game] : _slotMiniGameDic) {
    // Games already hidden are passed over, so they are not deactivated twice.
    if (other != type && game->isShown()) game->OnDeactivate();
  }
  if (SlotShortEventMiniGame* shown = game(type)) shown->OnActivate();
}
