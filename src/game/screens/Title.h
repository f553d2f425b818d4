#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "engine/core/Routine.h"

struct Channel;

/// What the start-up tells the title screen.
class TitleScreen {
 public:
  /// Covers the title with a film, until that ends or the player skips it.
  virtual engine::Routine playOpening(std::string videoKey) = 0;
  /// Shows what is being waited for, in place of the buttons.
  virtual void showStatus(std::string_view text) = 0;
  /// Shows the start button, which releases the lock `title` once `Setting::channelGroup` names one of `channels`.
  virtual void offerStart(RefList<Channel> channels) = 0;

 protected:
  ~TitleScreen() = default;
};
