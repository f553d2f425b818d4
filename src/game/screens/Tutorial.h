#pragma once

#include "control/ui/UIType.h"

/// How the rest of the game calls the tutorial overlay, which is no registered screen.
struct UITutorialScreen {
  /// Set by the overlay for as long as it lives. Without one, no tutorial starts.
  static inline UITutorialScreen* instance = nullptr;

  /// Takes over the caller's transparent veil, and ends it.
  virtual void Play(int tutorialId) = 0;
  virtual bool isPlaying() const = 0;

 protected:
  ~UITutorialScreen() = default;
};

namespace TutorialManager {

/// The tutorial that starts when the screen opens; 0 for none.
int GetTutorialMeta(UI::Type type);

}  // namespace TutorialManager

namespace UIManager {

inline int playedTutorialId = 0;

/// Tells the server that the tutorial has been seen, behind the transparent veil, and then plays it.
void PlayTutorial(int tutorialId);

}  // namespace UIManager
