#pragma once

#include "control/ui/UIBase.h"

/// The show between a pull and its result, over a hidden game. `GachaDirectionStart` with the pull's best grade starts
/// it, and it answers with `GachaDirectionFinish`. Layout: gacha/GachaDirection.
class GachaDirection final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  /// Under the loading overlays, so that the white one can fade off it.
  static GachaDirection& Create();

 private:
  void Init();
  void Play(const MM::Args& parameters);
  void OnClickStartBtn();
  void Finish();

  ui::Button _startBtn = child("startBtn");
  ui::Button _skipBtn = child("skipBtn");
  ui::Clip _reveal = child("reveal");
  bool _isPlaying = false;
};
