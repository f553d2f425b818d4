#pragma once

#include <vector>

#include "base/Json.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class CombatFlowLayer;
class SpriteScroller;

namespace engine {
class Particles;
class Skeleton;
}  // namespace engine

/// The root of a background: the land and the sky that flow past the vessel, and the music of the place.
class CombatBgObject final : public engine::Component {
 public:
  NAMED_MEMBER_ENUM(BgType, Day, Night);

  void configure(const Json& json);

  float curFlowSpd() const { return m_curFlowSpd; }
  /// Above 1 the speed rays show.
  void SetBgFlow(float spd);
  void PlayBgm();
  /// Lays the drifting objects flat, or raises them.
  void SetStartView(bool flag);
  /// Nothing in the game calls it.
  void PlayWeatherEffect(bool flag);
  void PlaySkyTowerUpAnim();
  void PlaySkyTowerIdleAnim();
  void PlaySkyTowerEnterAnim();

  void onUpdate() override;

 private:
  float m_curFlowSpd = 0.5f;
  engine::AudioClip m_bgm;
  // All on objects below this one.
  CombatFlowLayer* m_groundLayer = nullptr;
  CombatFlowLayer* m_skyLayer = nullptr;
  std::vector<SpriteScroller*> m_bgScrollList;
  std::vector<engine::Particles*> m_rayParticleList;
  std::vector<engine::Particles*> m_flowParticleList;
  std::vector<engine::Particles*> m_weatherParticleList;
  std::vector<engine::Skeleton*> towerSkeletonList;
};
