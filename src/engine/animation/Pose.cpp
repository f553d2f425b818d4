/*
 * Keeps a figure's momentary state as offsets from rest for the bones and as sprite and colour for
 * the slots, in lists that run parallel to the figure's own. Animations are laid on one after
 * another, each pulling the present values towards its curves, so their order matters. Only
 * drawing, or asking for bone transforms, joins the offsets to the rest pose. The figure is held
 * by reference and must outlive the pose.
 */
#include "engine/animation/Pose.h"

namespace engine {

Pose::Pose(const Figure& figure, const std::string& skin) : _figure(figure), _bones(figure.bones.size()) {
  for (const auto& slot : figure.slotList) {
    const Sprite sprite = figure.spriteOf(figure.partOf(slot.name, skin));
    _slots.push_back({sprite, sprite, {.a = slot.alpha}});
  }
}

// Sets the resting sprite too, so that a "*" key brings back the attachment and not the skin's
// part. Attach before applying animations, or this overwrites the sprite they chose. An unknown
// slot is ignored.
void Pose::attach(const std::string& slot, Sprite sprite) {
  if (const int index = _figure.slotIndex(slot); index >= 0) _slots[index].resting = _slots[index].shown = sprite;
}

void Pose::apply(const Clip& animation, float time, float weight) {
  for (const auto& channel : animation.channels) {
    if (channel.property == "art" || channel.property == "alpha" || channel.property == "color") {
      if (const int slot = _figure.slotIndex(channel.target); slot >= 0) change(_slots[slot], channel, time, weight);
    } else if (const int bone = _figure.boneIndex(channel.target); bone >= 0) {
      move(_bones[bone], channel, time, weight);
    }
  }
}

void Pose::move(BonePose& bone, const Clip::Channel& channel, float time, float weight) {
  const auto towardsKey = [&](auto& now) { lerp(Value(now), channel.curve.at(time), weight).into(now); };
  if (channel.property == "turn") return towardsKey(bone.turn);
  if (channel.property == "x") return towardsKey(bone.shift.x);
  if (channel.property == "y") return towardsKey(bone.shift.y);
  towardsKey(channel.property == "at" ? bone.shift : bone.scale);
}

void Pose::change(SlotPose& slot, const Clip::Channel& channel, float time, float weight) const {
  if (channel.property == "alpha") {
    slot.color.a = lerp(slot.color.a, channel.curve.at(time).number(), weight);
  } else if (channel.property == "color") {
    slot.color = lerp(slot.color, channel.curve.at(time).color(), weight);
  } else if (weight >= 0.5f) {
    const std::string& part = channel.curve.nameAt(time);
    slot.shown = part == "*" ? slot.resting : _figure.spriteOf(part);
  }
}

void Pose::blend(const Pose& other, float weight) {
  for (size_t i = 0; i < _bones.size(); ++i) {
    // From 350 to 10 degrees the difference of -340 becomes 20, so half the weight gives 360 and
    // not 180.
    const BonePose &from = _bones[i], &to = other._bones[i];
    // The short way round, or a figure would unwind after every spin.
    _bones[i] = {lerp(from.shift, to.shift, weight), from.turn + std::remainder(to.turn - from.turn, 360.f) * weight,
                 lerp(from.scale, to.scale, weight)};
  }
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (weight >= 0.5f) _slots[i].shown = other._slots[i].shown;
    _slots[i].color = lerp(_slots[i].color, other._slots[i].color, weight);
  }
}

std::vector<Affine> Pose::boneTransforms() const {
  const auto whole = Affine::from({}, 0, {_figure.scale, _figure.scale});
  std::vector<Affine> transforms;
  for (size_t i = 0; i < _bones.size(); ++i) {
    const auto& rest = _figure.bones[i];
    const auto& [shift, turn, scale] = _bones[i];
    const auto local =
        Affine::from(rest.position + shift, rest.rotation + turn, {rest.scale.x * scale.x, rest.scale.y * scale.y});
    // A parent comes earlier in the list, so its transform is ready here. Only roots take in the
    // figure's scale; the bones below inherit it, so it counts once.
    transforms.push_back((rest.parent < 0 ? whole : transforms[rest.parent]) * local);
  }
  return transforms;
}

void Pose::draw(Canvas& canvas, const Pen& pen) const {
  const auto transforms = boneTransforms();
  for (size_t i = 0; i < _slots.size(); ++i) {
    canvas.draw(_slots[i].shown, pen.inside(transforms[_figure.slotList[i].bone], _slots[i].color));
  }
}

}  // namespace engine
