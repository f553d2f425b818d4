#pragma once

#include "engine/ui/Widgets.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"

/// A text that counts down to a time of the server, and is empty from then on.
class CountdownText {
 public:
  using Format = TimeControl::TimeStrType;

  CountdownText(ui::Node text, Format format = Format::HH_mm_ss) : _text(std::move(text)) {
    _timer.tickCall = [this, format] { _text.set(TimeControl::getRemainTimeStr(format, _timer.end_time())); };
  }

  /// `onEnd` runs once the text has been emptied: at once, for a time that has passed.
  void countTo(int64_t time, Callback<> onEnd = {}) {
    _timer.completeCall = [this, onEnd] {
      _text.set("");
      onEnd();
    };
    _timer.setTime(time);
    _timer.is_tick() ? _timer.tickCall() : _timer.completeCall();
  }

  const ui::Text& text() const { return _text; }

 private:
  ui::Text _text;
  RemainTimer _timer;
};
