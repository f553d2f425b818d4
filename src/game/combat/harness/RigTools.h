#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Skeleton;
}

/// For looking at a figure closely. What the figure lacks is a warning, and changes nothing.
namespace RigTools {

/// Holds the animation still at `progress`, from 0 to 1.
void Pose(engine::Skeleton& skeleton, const std::string& animation, float progress);
void SetAnim(engine::Skeleton& skeleton, const std::string& animation, bool loop);
/// After what is playing.
void AddAnim(engine::Skeleton& skeleton, const std::string& animation, bool loop);
/// Puts the sprite "atlas/name" into the slot; an empty key empties the slot.
void Customize(engine::Skeleton& skeleton, const std::string& slot, const std::string& spriteKey);
/// Labels that follow the figure's bones and name them; for none, it takes them away.
void LabelBones(engine::Skeleton& skeleton, bool isShown);

}  // namespace RigTools

/// A crowd of captains with random looks.
class TestCaptainGenerator final : public engine::Component {
 public:
  void GenerateRandomCaptain(engine::Vec2 place);
  void clearObj();

 private:
  std::vector<Handle<engine::Object>> objList;
};
