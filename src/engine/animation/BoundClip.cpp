/*
 * Looks up each channel's property once and notes its value, so that apply only has to sample the
 * curves and blend.
 */
#include "engine/animation/BoundClip.h"

namespace engine {

BoundClip::BoundClip(const Clip& clip, Object& root) {
  for (const auto& channel : clip.channels) {
    Object& target = resolve(root, channel.target);
    const Property property = ComponentTypes::property(target, channel.property);
    _channels.push_back({&channel.curve, &target, property, property.get()});
  }
}

void BoundClip::apply(float time, float weight) const {
  for (const auto& [curve, target, property, rest] : _channels) {
    // Full weight sets the curve's value without blending; weight 0 gives the noted value back.
    if (target) property.set(weight == 1 ? curve->at(time) : lerp(rest, curve->at(time), weight));
  }
}

}  // namespace engine
