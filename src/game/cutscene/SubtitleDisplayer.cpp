/*
 * Runs a routine that follows the film's clock and cross-fades two labels, which swap roles at
 * each new block; Play stops the earlier run first, so that two runs do not share the labels.
 */
#include "game/cutscene/SubtitleDisplayer.h"

#include "game/cutscene/SubRip.h"
#include "util/Log.h"

void SubtitleDisplayer::Play() {
  Stop();
  if (!Subtitle) return Log::w("Subtitle file is null. break");
  _routine = startRoutine(display());
}

engine::Routine SubtitleDisplayer::display() {
  for (auto* label : {&_current, &_other}) {
    label->fade.pause();
    label->text.set("");
    label->text.setAlpha(0);
    label->text.setActive(true);
  }
  SubRip subtitles(*Subtitle);
  double startTime = videoTime();
  for (SubRip::Block shown;; co_await engine::nextFrame()) {
    if (_isPaused) {
      const double pausedTime = videoTime();
      co_await engine::whilst([this] { return _isPaused; });
      // Moves the origin by the film time that passed in the pause: with start 2 and a pause from
      // 5 to 8 it becomes 5, so film time 9 asks for second 4.
      startTime += videoTime() - pausedTime;
    }
    const auto block = subtitles.blockAt(videoTime() - startTime);
    if (!block) break;
    // The blank block that `shown` starts as equals a gap, so a wait before the first subtitle
    // starts no fade.
    if (*block == shown) continue;
    shown = *block;
    std::swap(_current, _other);
    // A fade-out still running on this label would otherwise clear the new text when it finishes.
    _current.fade.pause();
    _current.text.set(shown.text);
    fade(_other, false);
    co_await engine::seconds(FadeTime / 3);
    fade(_current, true);
    co_await engine::seconds(FadeTime);
  }
  for (auto* label : {&_current, &_other}) fade(*label, false);
  co_await engine::seconds(FadeTime);
  for (auto* label : {&_current, &_other}) label->text.setActive(false);
}

void SubtitleDisplayer::fade(Label& label, bool isIn) {
  const ui::Text text = label.text;
  label.fade.pause();
  // Starts from the present alpha, so a fade that was cut short does not jump.
  label.fade =
      engine::Tween::value(text.alpha(), isIn ? 1.f : 0.f, FadeTime, {this, [text](float a) { text.setAlpha(a); }})
          .ease(isIn ? engine::Ease::InQuad : engine::Ease::OutQuad);
  if (!isIn) label.fade.onFinish({this, [text] { text.set(""); }});
}
