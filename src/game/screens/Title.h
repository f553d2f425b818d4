#pragma once

#include <string_view>

#include "base/Ref.h"

struct Channel;

/// What the start-up tells the title screen.
class TitleScreen {
 public:
  /// Shows what is being waited for, in place of the buttons.
  virtual void showStatus(std::string_view text) = 0;
  /// Shows the start button, which releases the lock `title` once `Setting::channelGroup` names one of `channels`.
  virtual void offerStart(RefList<Channel> channels) = 0;

 protected:
  ~TitleScreen() = default;
};
