#pragma once

#include <string>

#include "base/Callback.h"
#include "control/ui/UIType.h"

/// A question with two answers, for the start-up, the options and the platform's stand-ins.
struct Choice {
  static constexpr auto KEY = "choice";

  std::string title;
  /// Shown literally.
  std::string message;
  std::string confirmText;
  std::string declineText;
  /// The popup confirms by itself after that many seconds, unless this is 0.
  int countdown = 0;
  /// Whether the back key declines; otherwise it does nothing.
  bool canBackOut = true;
  /// Learns, exactly once and after the popup has closed, whether the player confirmed.
  Callback<bool> done;

  /// Shows the question as the screen `type`. When that is already open, the answer is no.
  void ask(UI::Type type) const;
};
