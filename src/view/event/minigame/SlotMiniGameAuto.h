#pragma once

#include "base/Callback.h"
#include "engine/core/Routine.h"
#include "view/event/minigame/SlotMiniGame.h"

/// A mini-game that can play on by itself until its tickets run out: the dice board and the roulette. Auto play sends
/// a play, shows it, waits a second after the show, puts the rewards away and plays again. It ends when the player
/// presses the auto button (the play under way finishes), when a reply leaves no ticket, or when a play fails.
class SlotMiniGameAuto : public SlotMiniGame {
 public:
  using SlotMiniGame::SlotMiniGame;
  ~SlotMiniGameAuto() override { _autoRoutine.stop(); }

  bool getIsPlaying() const override { return _isPlaying || _isAuto; }

 protected:
  static constexpr double AUTO_PAUSE = 1;  // seconds of game time between a show and the next play

  virtual void BuildButton() = 0;
  /// Sends one play: its reply calls `cb` with the result.
  virtual void SendPlay(Callback<int> cb, Callback<> failCb) = 0;
  /// Shows a play's result: `_isPlaying` rises at once and falls when the show is over.
  virtual void PlayResult(int result) = 0;

  void OnClickAutoBtn();
  void StartAuto();
  void StopAuto();

  bool _isAuto = false;

 private:
  void AfterAuto(int result);
  static engine::Routine Auto(Handle<SlotMiniGameAuto> self);

  engine::RoutineHandle _autoRoutine;  // one loop at most
};
