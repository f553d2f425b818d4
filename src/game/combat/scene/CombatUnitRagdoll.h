#pragma once

#include "engine/animation/Skeleton.h"

class CombatUnit;

/// A grey copy of a unit's figure that tumbles out of the picture.
class CombatUnitRagdoll final : public engine::Component {
 public:
  static void DropRagdoll(const CombatUnit& base_unit);

  void onUpdate() override;

 private:
  void InitRagdoll(const engine::Skeleton& original);

  engine::Vec2 end_pos;
  float cur_spd = 0;
  /// In degrees a second.
  float spin_spd = 0;
};
