#pragma once

#include <string>
#include <vector>

#include "base/Containers.h"
#include "engine/world/Renderer.h"
#include "game/data/CommonEnum.h"

/// The root of a pooled effect. It plays for a fixed time, then goes back to its pool.
class CombatFxObject : public engine::Component {
 public:
  static constexpr double LifeTime = 2;

  void configure(const Json& json);

  virtual void Play(float scale, int dir, Morvek::Attribute attribute);

  /// Of its pool.
  std::string key;

  void onUpdate() override;

 private:
  void AdjustGroundOrder(bool isStage);

  double end_time = 0;
  std::vector<engine::Object*> m_optObjList;
  std::vector<engine::Renderer*> m_groundObjRenderer;
};

/// Takes the colour of the caster's attribute.
class CombatFxAttributeObject final : public CombatFxObject {
 public:
  void configure(const Json& json);

  void Play(float scale, int dir, Morvek::Attribute attribute) override;

 private:
  std::vector<engine::Renderer*> attributeParticleList;
  OrderedMap<Morvek::Attribute, engine::Color> colorDict;
};
