#pragma once

#include <string>

#include "base/Json.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class TextRenderer;
}  // namespace engine

/// A pooled text that floats over the battle until its animation ends.
class CombatTextBase final : public engine::Component {
 public:
  /// `trigger` picks its animation.
  static CombatTextBase& Show(const std::string& prefabKey, engine::Vec3 position, std::string data,
                              std::string_view trigger);

  void configure(const Json& json);

  /// Back to the pool.
  void OnAnimationEnd();

  /// What picked its animation when it was last shown.
  const std::string& trigger() const { return _trigger; }

  Handle<engine::TextRenderer> txtFont;
  Handle<engine::Animator> anim;

 private:
  std::string _prefabKey;
  std::string _trigger;
};
