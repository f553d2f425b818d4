/*
 * Chooses what the stage and map cameras show by switching virtual cameras on and off, with a
 * director for each side doing the blend. configure links the shots, Init then places their follow
 * points to suit the UI, and SetCamMode swaps a stage and map pair together. The close and far
 * shots are switched apart from the mode. Shaking runs over its own list of shots until onUpdate
 * ends it.
 */
#include "game/combat/scene/CombatCameraManager.h"

#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"
#include "game/scene/UIMain.h"
#include "util/Log.h"

namespace {

const engine::ComponentType<CombatCameraManager> type("CombatCameraManager");

// The blend time is set before the shot changes, so that the director has it for this very switch.
// It stays on the director afterwards.
void switchShot(engine::CameraDirector& director, engine::VirtualCamera& shot, bool flag, float blendTime) {
  director.blendTime = blendTime;
  shot.object().setActive(flag);
}

}  // namespace

void CombatCameraManager::configure(const Json& json) {
  const auto shot = [this](const Json& name) { return engine::linked<engine::VirtualCamera>(object(), name); };
  m_mainCam = engine::linked<engine::Camera>(object(), "main_camera");
  m_stageBrain = engine::linked<engine::CameraDirector>(object(), "stage_brain");
  m_mapBrain = engine::linked<engine::CameraDirector>(object(), "map_brain");
  m_stageNormalCam = shot("stage_normal");
  m_stageCloseCam = shot("stage_close");
  m_stageFarCam = shot("stage_far");
  m_guildRaidBattleCam = shot("stage_guild_raid");
  m_mapFarCam = shot("map_far");
  m_shakeChannels = engine::linkedAll<engine::VirtualCamera>(object(), json["shaken"]);
  // Each mode names two shots, the stage's first and the map's second.
  for (const auto& [mode, pair] : json["modes"].members()) {
    m_camStateInfoDict[engine::enumOf<CamMode>(mode)] = {shot(pair.at(0)), shot(pair.at(1))};
  }
}

void CombatCameraManager::Init() {
  // Must run once only: the follow points are moved with +=, so a second pass would lift them
  // again.
  if (!std::exchange(isInit, true)) InitCamFollower();
}

void CombatCameraManager::InitCamFollower() {
  if (!UIMain::exists())
    return Log::w("CombatCameraControl::InitCamFollower() - UIMain.instance is null. CHECK THIS OUT");
  // The view is centred on the world's origin while the follow points are set.
  m_stageNormalCam->follow->position.y += std::abs(UIMain::GetBelowTransformTopPos(*this).y);
  // Comes after the normal shot is lifted, so that both start from the same point.
  m_stageCloseCam->follow->position = m_stageNormalCam->follow->position;
  m_stageFarCam->follow->position.y += CalcLiftOverBattleInfo(*m_stageFarCam);
  m_guildRaidBattleCam->follow->position.y += CalcGuildBossCamY();
}

void CombatCameraManager::InitCamFollower(const CombatCameraManager& other) {
  const auto copy = [](Shot to, Shot from) { to->follow->setWorldPosition(from->follow->worldPosition()); };
  copy(m_stageNormalCam, other.m_stageNormalCam);
  // Taken from the other's normal shot, because its close one may be zoomed in on some other
  // place.
  copy(m_stageCloseCam, other.m_stageNormalCam);
  copy(m_stageFarCam, other.m_stageFarCam);
  copy(m_guildRaidBattleCam, other.m_guildRaidBattleCam);
}

float CombatCameraManager::CalcLiftOverBattleInfo(const engine::VirtualCamera& shot) const {
  // Scales the height with the shot: 3 units in a normal shot of size 5 become 6 in one of size
  // 10.
  return std::abs(UIMain::GetBattleInfoTransformTopPos(*this)) * shot.size / m_stageNormalCam->size;
}

float CombatCameraManager::CalcGuildBossCamY() const { return CalcLiftOverBattleInfo(*m_guildRaidBattleCam); }

void CombatCameraManager::SetStageCamEnable(bool flag) {
  m_stageBrain->object().setActive(flag);
  m_mapBrain->object().setActive(flag);
}

void CombatCameraManager::SetCamMode(CamMode mode, float blendTime) {
  if (std::exchange(m_curCamMode, mode) == mode) return;
  const auto switchPair = [&](bool flag) {
    switchShot(*m_stageBrain, *m_curCamStateInfo.m_stageCam, flag, blendTime);
    switchShot(*m_mapBrain, *m_curCamStateInfo.m_mapCam, flag, blendTime);
  };
  // Before the first mode is set there is no pair to switch off.
  if (m_curCamStateInfo.m_stageCam) switchPair(false);
  // A mode without a pair of its own falls back to Default, which must therefore be configured.
  m_curCamStateInfo = valueOr(m_camStateInfoDict, mode, m_camStateInfoDict.at(CamMode::Default));
  switchPair(true);
}

void CombatCameraManager::SetStageCloseCamEnable(bool flag, float blendTime) {
  m_stageBrain->isRealTime = true;
  switchShot(*m_stageBrain, *m_stageCloseCam, flag, blendTime);
}

void CombatCameraManager::SetStageZoomInCamera(bool flag, float x, float y, float time) {
  // Zooming out brings the point back to the normal shot, and the blend then takes 1 whatever time
  // was passed.
  m_stageCloseCam->follow->setWorldPosition(flag ? engine::Vec3{x, y} : m_stageNormalCam->follow->worldPosition());
  SetStageCloseCamEnable(flag, flag ? time : 1);
}

void CombatCameraManager::SetStageFarCamEnable(bool flag, float time) {
  switchShot(*m_stageBrain, *m_stageFarCam, flag, time);
}

void CombatCameraManager::SetMapFarCamEnable(bool flag, float time) {
  switchShot(*m_mapBrain, *m_mapFarCam, flag, time);
}

void CombatCameraManager::SetReturnBaseCamEnable(bool flag) {
  SetStageFarCamEnable(flag, 1);
  SetMapFarCamEnable(flag, 1);
}

// A new shake replaces the power and the end of a running one; they do not add up.
void CombatCameraManager::ShakeCamera(float time, float power) {
  SetShake(power);
  m_shakeEndTime = engine::Clock::time() + time;
}

void CombatCameraManager::SetShake(float amplitude) {
  for (Shot shot : m_shakeChannels) shot->shakeAmplitude = amplitude;
}

void CombatCameraManager::onUpdate() {
  // An empty end time means that no shake is running.
  if (!m_shakeEndTime || engine::Clock::time() < *m_shakeEndTime) return;
  SetShake(0);
  m_shakeEndTime.reset();
}

engine::Vec3 CombatCameraManager::GetStagePosFromMouse() const {
  return stageCam().camera().screenToWorld(engine::Application::pointerPosition());
}

engine::Vec2 CombatCameraManager::GetGuildRaidCameraSize() const {
  // Aspect is width over height: size 10 at an aspect of 0.5 gives 5 by 10.
  return {m_guildRaidBattleCam->size * engine::Camera::Aspect, m_guildRaidBattleCam->size};
}
