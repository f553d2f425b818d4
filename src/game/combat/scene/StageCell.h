#pragma once

#include <vector>

#include "base/Json.h"
#include "engine/core/Object.h"

class CombatUnit;

namespace engine {
class Particles;
}

/// One place of a formation. It keeps its own and its unit's reference to each other in step.
class StageCell : public engine::Component {
 public:
  void configure(const Json& json);
  void init(float prob);

  /// In the world, with the height as the depth.
  engine::Vec3 cellPos() const;
  engine::Vec3 GetCellPos(const CombatUnit& unit) const;
  engine::Vec3 GetGroundPos() const;

  /// A living unit stands on it.
  bool isValidCell() const;
  CombatUnit* GetDeployedUnit() const { return unit.get(); }
  /// Null empties the cell.
  void DeployUnit(CombatUnit* newUnit);
  void ResetCell();
  /// The weight with which its unit is picked as a target; at least 1.
  float GetTargetingProb() const;

  virtual void PlayEmptyCellEffect(bool flag);
  void ActiveEmptyCellObject(bool flag);

  int cell_x = 0;
  int cell_y = 0;
  float targeting_prob = 1;
  /// `cellPos` when the field was loaded.
  engine::Vec3 stage_pos;
  Handle<CombatUnit> unit;
  std::vector<Handle<StageCell>> m_nearCellList;

 private:
  Handle<engine::Object> m_emptyCellObject;
  Handle<engine::Particles> m_emptyParticleEff;
  Handle<engine::Object> m_groundTransform;
};

/// Never shows the alarm.
class StageFamiliarCell final : public StageCell {
 public:
  void PlayEmptyCellEffect(bool flag) override;
};
