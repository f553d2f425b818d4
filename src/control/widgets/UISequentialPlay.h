#pragma once

#include <string>

#include "engine/ui/View.h"

/// Reveals the named items inside its own one after another.
class UISequentialPlay : public ui::View {
 public:
  using View::View;

  float delayTime = 0.2f;
  /// An effect sound for each item.
  std::string soundName;
  /// Reveals all items whenever it is shown.
  bool playsOnEnable = false;
  /// Reveals only the items that are shown when the play starts, and leaves hidden ones hidden.
  bool keepsHiddenItems = false;
  engine::Signal<> onFinish;

  void setChildActive(bool active) const;
  /// Hides all items, then reveals the first `count`. While hidden it waits until it is shown.
  void play(int count);
  void play(int count, std::string sound);
  /// Shows the rest at once.
  void skip();
  bool isPlaying() const { return _isPlaying; }

  void onEnabled() override;

 protected:
  virtual void onRevealed() {}

 private:
  engine::Routine reveal();
  void finish();

  std::vector<ui::Node> _waiting;  // the next one last
  bool _isPlaying = false;
};

/// The same for a scroll view, which follows the newest item.
class UIScrollSequentialPlay final : public UISequentialPlay {
 public:
  using UISequentialPlay::UISequentialPlay;

 private:
  void onRevealed() override { _scroll.setProgress(1); }

  ui::ScrollView _scroll = root();
};
