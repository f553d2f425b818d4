/*
 * Collects the moving parts of a background from its named children, then plays or stops them on
 * request. SetBgFlow stores the speed and switches particles, and onUpdate hands that speed to the
 * ground and sky layers on each update.
 */
#include "game/combat/scene/CombatBgObject.h"

#include "control/sound/SoundManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"
#include "engine/world/Particles.h"
#include "game/combat/scene/CombatFlowLayer.h"

namespace {

const engine::ComponentType<CombatBgObject> type("CombatBgObject");

template <class T>
std::vector<T*> allIn(const engine::Object& root, std::string_view childName) {
  // A background may lack any of these children: the list is then empty and the loops over it do
  // nothing.
  const engine::Object* child = root.find(childName);
  return child ? child->getAllInChildren<T>() : std::vector<T*>{};
}

void setPlaying(const std::vector<engine::Particles*>& effects, bool flag) {
  for (auto* effect : effects) flag ? effect->play() : effect->stop();
}

}  // namespace

void CombatBgObject::configure(const Json& json) {
  if (json["bgm"]) m_bgm = engine::AudioClip::find(json["bgm"].text());
  m_bgScrollList = allIn<SpriteScroller>(object(), "bg_layer");
  m_rayParticleList = allIn<engine::Particles>(object(), "rays");
  m_flowParticleList = allIn<engine::Particles>(object(), "flow");
  m_weatherParticleList = allIn<engine::Particles>(object(), "weather");
  towerSkeletonList = allIn<engine::Skeleton>(object(), "tower");
  if (auto* ground = object().find("ground")) m_groundLayer = ground->get<CombatFlowLayer>();
  if (auto* sky = object().find("sky")) m_skyLayer = sky->get<CombatFlowLayer>();
  // Either layer may be null, when its child or the component on it is missing.
  for (auto* layer : {m_groundLayer, m_skyLayer}) {
    if (layer) layer->Init(engine::enumOf<BgType>(json["type"]));
  }
}

void CombatBgObject::SetBgFlow(float spd) {
  // An unchanged speed leaves the particles alone instead of starting them again. This includes a
  // first call with the initial 0.5.
  if (std::exchange(m_curFlowSpd, spd) == spd) return;
  // At exactly 1 the rays are stopped; at 1.5 they play.
  setPlaying(m_rayParticleList, spd > 1);
  setPlaying(m_flowParticleList, true);
}

void CombatBgObject::PlayBgm() { SoundManager::playRealSound(SoundManager::SoundType::BGM, m_bgm); }

void CombatBgObject::SetStartView(bool flag) {
  if (m_groundLayer) m_groundLayer->SetStartView(flag);
}

void CombatBgObject::PlayWeatherEffect(bool flag) { setPlaying(m_weatherParticleList, flag); }

void CombatBgObject::PlaySkyTowerUpAnim() {
  for (auto* tower : towerSkeletonList) {
    tower->play(0, "towerup", false);
    // Queued behind the one-time climb, so the tower goes over to its idle loop without another
    // call.
    tower->queue(0, "idle", true);
  }
}

void CombatBgObject::PlaySkyTowerIdleAnim() {
  for (auto* tower : towerSkeletonList) tower->play(0, "idle", true);
}

void CombatBgObject::PlaySkyTowerEnterAnim() {
  // Nothing is queued after the entry, so the idle loop has to be asked for separately.
  for (auto* tower : towerSkeletonList) tower->play(0, "entry", false);
}

// The sprite scrollers keep still: only the flow layers move with the flow.
void CombatBgObject::onUpdate() {
  for (auto* layer : {m_groundLayer, m_skyLayer}) {
    if (layer) layer->UpdateLayer(m_curFlowSpd);
  }
}
