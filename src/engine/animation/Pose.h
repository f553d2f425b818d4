#pragma once

#include <vector>

#include "engine/animation/Figure.h"
#include "engine/world/Renderer.h"

namespace engine {

/// A figure at one moment: at rest, until animations are laid over it.
class Pose {
 public:
  explicit Pose(const Figure& figure, const std::string& skin = "default");

  /// Puts a sprite in the place of a slot's resting part. An animation may still show another for a while.
  void attach(const std::string& slot, Sprite sprite);
  /// Moves what the animation has curves for `weight` of the way to them.
  void apply(const Clip& animation, float time, float weight = 1);
  /// Moves everything `weight` of the way to another pose of the same figure.
  void blend(const Pose& other, float weight);

  /// From each bone's space to the figure's, in pixels.
  std::vector<Affine> boneTransforms() const;
  void draw(Canvas& canvas, const Pen& pen) const;

 private:
  /// Away from the rest pose.
  struct BonePose {
    Vec2 shift;
    float turn = 0;
    Vec2 scale{1, 1};
  };
  struct SlotPose {
    Sprite resting;
    Sprite shown;
    Color color;
  };

  static void move(BonePose& bone, const Clip::Channel& channel, float time, float weight);
  void change(SlotPose& slot, const Clip::Channel& channel, float time, float weight) const;

  const Figure& _figure;
  std::vector<BonePose> _bones;
  std::vector<SlotPose> _slots;
};

}  // namespace engine
