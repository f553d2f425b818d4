#pragma once

#include <string>

#include "engine/ui/View.h"

/// Types a text one character at a time; a tag appears at once.
class UISequentialText final : public ui::View {
 public:
  using View::View;

  /// Seconds of game time for a character.
  float delayTime = 0.1f;
  /// The sequential callbacks run every so many characters; 0 for never.
  int textSoundSpeed = 0;

  /// While hidden it waits until it is shown.
  void play(std::string markup);
  /// Shows the whole text and reports the finish.
  void skip();
  void stop();
  bool isPlaying() const { return _isPlaying; }

  void setFinishCb(Callback<> callback) { _finished.add(std::move(callback)); }
  void addSequentialCb(Callback<> callback) { _typed.add(std::move(callback)); }

  void onEnabled() override;

 private:
  engine::Routine type();

  ui::Text _label = root();
  std::string _markup;
  size_t _shownBytes = 0;
  bool _isPlaying = false;
  engine::Signal<> _finished;
  engine::Signal<> _typed;
};
