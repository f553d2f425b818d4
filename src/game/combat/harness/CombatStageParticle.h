#pragma once

#include "base/BBNumber.h"
#include "engine/core/Object.h"

/// A pooled burst of loot that then flies to where it is counted.
class CombatStageParticle final : public engine::Component {
 public:
  enum class Type { Metal = 1, Magicite = 2, HolidayCookie = 1001 };

  /// Nothing while effects are switched off, or for no amount. A buff doubles the burst.
  static void PlayStageParticle(Type type, engine::Vec3 position, engine::Vec3 destPos, const BBNumber& amount,
                                bool isBuff);

 private:
  engine::Routine Fly(engine::Vec3 position, engine::Vec3 destPos);
};
