#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/ui/View.h"

/// Shows subtitles in step with a film, fading from one label to the other. Layout: cutscene/Subtitles.
class SubtitleDisplayer final : public ui::View {
 public:
  using View::View;

  /// How far the film has played, in seconds.
  std::function<double()> videoTime;
  float FadeTime = 0.3f;
  /// Film time that passes while this is set does not count.
  bool _isPaused = false;

  /// The text of a SubRip file. Nothing in the game calls it.
  void SetSubtitleAsset(std::string asset) { Subtitle = std::move(asset); }
  void Play();
  void Stop() { _routine.stop(); }

 private:
  struct Label {
    ui::Text text;
    engine::Tween fade;
  };

  engine::Routine display();
  void fade(Label& label, bool isIn);

  std::optional<std::string> Subtitle;
  Label _current{child("text1")};
  Label _other{child("text2")};
  engine::RoutineHandle _routine;
};
