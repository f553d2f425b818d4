#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "view/reward/SlotResultReward.h"

class SlotMiniGame;

/// The mission row below a seasonal or dungeon mini-game: the next goal on the game's counter and its reward. The last
/// goal of a set repeats, each time with the target raised by its own goal.
class SlotMiniGameMission final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  void OnCreate();
  /// `miniGameId` is the event's `MiniGameType` number, which picks the texts.
  void Build(int miniGameId, bool isSeasonal, SlotMiniGame* slotMiniGame);

  /// What the row aims at: the goal's slot in the set and the counter it needs, which is cumulative.
  struct Goal {
    int slotId = 0;
    int64_t target = 0;
    bool isRepeat = false;
  };
  /// For a set of `count` goals of which `claimed` are claimed, with the goals of its last one-off slot and of its
  /// repeating last slot.
  static Goal nextGoal(int count, int claimed, int64_t lastOnceGoal, int64_t repeatGoal);

 private:
  void BuildMission();
  bool isPlaying() const;
  void OnClickInfoBtn();
  void OnClickGetRewardBtn();
  void AfterGetReward();

  ui::Button _infoBtn = child("infoBtn");
  ui::Text _titleText = child("titleText");
  ui::Nested<SlotResultRewardBtn> _slotResultRewardBtn = child("rewardSlot");
  UITypeSetting _uiTypeSetting = child("state");
  ui::Text _descText = child("descText");
  ui::Text _countText = child("countText");
  ui::Button _getRewardBtn = child("getRewardBtn");
  bool _isSeasonal = true;
  int _miniGameId = 0;
  SlotMiniGame* _slotMiniGame = nullptr;  // beside it in the same panel
};
