/*
 * Keeps the mini-game tab in step with the live event: it finds the event's game type, makes that
 * game on first use and activates it, then builds the mission row for it. Made games stay in a map
 * for later visits, and `_shownType` tells which one is on show. The same code serves the seasonal
 * and the dungeon event, chosen by one flag.
 */
#include "view/event/minigame/PanelGrowthEventMiniGame.h"

#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data_set/EventDataSet.h"
#include "view/event/minigame/MiniGames.h"
#include "view/event/minigame/SlotMiniGame.h"
#include "view/event/minigame/SlotMiniGameMission.h"

PanelGrowthEventMiniGame::PanelGrowthEventMiniGame(ui::Node root, bool isSeasonal)
    : UIPanel(std::move(root)), _isSeasonal(isSeasonal) {}

void PanelGrowthEventMiniGame::OnCreate() {
  _slotMiniGameMission = &child("missionSlot").view<SlotMiniGameMission>();
  _slotMiniGameMission->OnCreate();
}

void PanelGrowthEventMiniGame::OnActivate() {
  stopListening();  // once, however often the popup activates it
  UIPanel::OnActivate();
  Build();
  listen(MM::Key::EventMiniGameUpdate, &PanelGrowthEventMiniGame::BuildMission);
}

void PanelGrowthEventMiniGame::OnDeactivate() {
  UIPanel::OnDeactivate();
  // Reaches every game made so far, not just the one on show.
  for (const auto& [type, game] : _slotMiniGameDic) game->OnDeactivate();
  // With NONE here, the next `BuildMiniGame` has no old game to put away.
  _shownType = MiniGameType::NONE;
}

bool PanelGrowthEventMiniGame::CanOnBack() {
  const SlotMiniGame* shown = game(_shownType);
  // Without a game on show nothing can be playing, so back is allowed.
  return !shown || !shown->getIsPlaying();
}

// The order matters: `BuildMission` reads the `_shownType` that `BuildMiniGame` sets.
void PanelGrowthEventMiniGame::Build() {
  BuildMiniGame();
  BuildMission();
}

SlotMiniGame* PanelGrowthEventMiniGame::game(MiniGameType type) const {
  if (const auto found = _slotMiniGameDic.find(type); found != _slotMiniGameDic.end()) return found->second;
  const ui::Node place = optionalChild(enumName(type) + "Place");
  // Null is not stored in the map, so a type without a place is looked up again at each call.
  if (type == MiniGameType::NONE || !place) return nullptr;
  SlotMiniGame& made = makeMiniGame(type, place.instantiate("event/minigame/SlotMiniGame" + enumName(type)));
  made.OnCreate();
  _slotMiniGameDic.emplace(type, &made);
  return &made;
}

void PanelGrowthEventMiniGame::BuildMiniGame() {
  const MiniGameType type = liveType();
  // A game that the event changed under an open tab gives way to the new one.
  if (_shownType != type) {
    if (SlotMiniGame* old = game(_shownType)) old->OnDeactivate();
  }
  _shownType = type;
  // Runs even when the type is unchanged, so the game gets the current content id each time.
  if (SlotMiniGame* shown = game(type)) shown->OnActivate(_isSeasonal, liveContentId());
}

void PanelGrowthEventMiniGame::BuildMission() {
  const bool hasGame = game(_shownType) != nullptr;
  _slotMiniGameMission->setActive(hasGame);
  // The row also receives the game itself, so it has to be built after the game exists.
  if (hasGame) _slotMiniGameMission->Build(static_cast<int>(_shownType), _isSeasonal, game(_shownType));
}

MiniGameType PanelGrowthEventMiniGame::liveType() const {
  if (_isSeasonal) {
    const auto model = EventDataSet::getNowSeasonalModel();
    return model ? model->miniGameType : MiniGameType::NONE;
  }
  const auto model = EventDataSet::getNowDungeonModel();
  return model ? model->miniGameType : MiniGameType::NONE;
}

int PanelGrowthEventMiniGame::liveContentId() const {
  if (_isSeasonal) {
    const auto model = EventDataSet::getNowSeasonalModel();
    return model ? model->mini_game_content_id : 0;
  }
  const auto model = EventDataSet::getNowDungeonModel();
  return model ? model->mini_game_content_id : 0;
}
