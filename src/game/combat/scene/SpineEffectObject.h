#pragma once

#include <string>

#include "engine/core/Object.h"

/// A pooled figure that plays one animation as an effect, on the battle's clock.
class SpineEffectObject final : public engine::Component {
 public:
  // Nothing in the game calls these two.
  static SpineEffectObject* GetSpineEffectFromPool();
  void PlayEffect(const std::string& resKey, const std::string& animKey, engine::Vec3 position, float scale,
                  int dir = 1);

  void onUpdate() override;

 private:
  double end_time = 0;
};
