#pragma once

#include "engine/ui/Widgets.h"

namespace ui {

/// A `Film` of a layout. It plays in real time, silently when there is no sound device, and stops when it is hidden.
class Video : public Widget {
 public:
  Video() = default;
  Video(Node node) : Widget(std::move(node), "playing") {}

  /// `key` names a file of the assets, such as "video/opening.webm".
  void play(std::string key, float volume = 1) const { item().call("play", {std::move(key), double(volume)}); }
  void stop() const { item().call("stop"); }
  /// False once it has ended or been stopped, and for a file that is missing or cannot be decoded.
  bool isPlaying() const { return flag("playing"); }
  /// Seconds from its beginning.
  double time() const { return number("time"); }
};

}  // namespace ui
