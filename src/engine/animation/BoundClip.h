#pragma once

#include <vector>

#include "engine/world/ComponentType.h"

namespace engine {

/// A clip whose channels are tied to the objects at and below one root.
class BoundClip {
 public:
  BoundClip() = default;
  /// The clip has to outlive this. Throws `Error` for a channel that names nothing.
  BoundClip(const Clip& clip, Object& root);

  /// A weight below 1 blends with the values that were found at binding.
  void apply(float time, float weight = 1) const;
  void restore() const { apply(0, 0); }

 private:
  struct Channel {
    const Curve* curve;
    Handle<Object> target;
    Property property;
    Value rest;
  };

  std::vector<Channel> _channels;
};

}  // namespace engine
