#pragma once

#include <vector>

#include "base/Containers.h"
#include "engine/world/Camera.h"

/// The cameras of a battle or a lounge. The stage (units, field, effects) and the map behind it are filmed separately;
/// a mode names one shot for each, and the close-up and the far views go on top of those.
class CombatCameraManager final : public engine::Component {
 public:
  NAMED_MEMBER_ENUM(CamMode, None, Default, Start_01, Start_02, Stage, Boss, ChangeVelkor, ArenaLounge, Arena,
                    SkyTowerLounge, Boss_GuildRaid, Boss_GuildRaid_Start_01, Boss_GuildRaid_Start_02,
                    Boss_GuildRaid_Clear_01);

  void configure(const Json& json);
  /// Lifts the follow points over the HUD's panels, once.
  void Init();
  /// Takes over the follow points of another manager. Nothing in the game calls it.
  void InitCamFollower(const CombatCameraManager& other);
  float CalcGuildBossCamY() const;

  engine::Camera& mainCam() const { return *m_mainCam; }
  engine::CameraDirector& stageCam() const { return *m_stageBrain; }

  /// The whole picture, for screens that cover it.
  void SetStageCamEnable(bool flag);
  /// The same, for the lounge. The picture shows while both are on.
  void SetCombatCameraEnable(bool flag) { m_mainCam->object().setActive(flag); }

  /// A mode without shots of its own takes those of `Default`.
  void SetCamMode(CamMode mode, float blendTime);
  /// From now on the stage blends in real time.
  void SetStageCloseCamEnable(bool flag, float blendTime);
  /// Zooming out always takes a second.
  void SetStageZoomInCamera(bool flag, float x, float y, float time);
  void SetStageFarCamEnable(bool flag, float time);
  void SetMapFarCamEnable(bool flag, float time);
  /// Both far views, blending in a second. Nothing in the game calls it.
  void SetReturnBaseCamEnable(bool flag);
  /// In place of a running shake. `time` is scaled.
  void ShakeCamera(float time, float power);

  engine::Vec3 GetCamPos() const { return m_mainCam->object().worldPosition(); }
  /// The world height of the picture's top edge. Nothing in the game calls it.
  float GetCameraHeadPos() const { return GetCamPos().y + m_mainCam->size; }
  /// The world height of the picture's bottom edge. Nothing in the game calls it.
  float GetCameraBottomPos() const { return GetCamPos().y - m_mainCam->size; }
  engine::Vec3 GetWorldPosFromViewport(float x, float y) const { return m_mainCam->viewportToWorld({x, y}); }
  /// The same through the stage layer's camera. Nothing in the game calls it.
  engine::Vec3 GetStageWorldPosFromViewport(float x, float y) const {
    return stageCam().camera().viewportToWorld({x, y});
  }
  engine::Vec3 GetStagePosFromMouse() const;
  /// The point of the display, as layouts measure it.
  engine::Vec2 GetUIPosFromWorld(engine::Vec3 position) const { return stageCam().camera().worldToScreen(position); }

  /// Half the width and half the height. Nothing in the game calls it.
  engine::Vec2 GetStageCameraSize() const { return stageCam().camera().extents(); }
  engine::Vec2 GetGuildRaidCameraSize() const;
  float GetRaidScreenWidthDiff() const { return GetGuildRaidCameraSize().x; }

  void onStart() override { Init(); }
  void onUpdate() override;

 private:
  using Shot = engine::VirtualCamera*;
  struct CamStateInfo {
    Shot m_stageCam = nullptr;
    Shot m_mapCam = nullptr;
  };

  void InitCamFollower();
  float CalcLiftOverBattleInfo(const engine::VirtualCamera& shot) const;
  void SetShake(float amplitude);

  OrderedMap<CamMode, CamStateInfo> m_camStateInfoDict;
  CamMode m_curCamMode = CamMode::None;
  CamStateInfo m_curCamStateInfo;
  // All on objects below this one.
  engine::Camera* m_mainCam = nullptr;
  engine::CameraDirector* m_stageBrain = nullptr;
  engine::CameraDirector* m_mapBrain = nullptr;
  Shot m_stageNormalCam = nullptr;
  Shot m_stageCloseCam = nullptr;
  Shot m_stageFarCam = nullptr;
  Shot m_guildRaidBattleCam = nullptr;
  Shot m_mapFarCam = nullptr;
  std::vector<Shot> m_shakeChannels;
  std::optional<double> m_shakeEndTime;
  bool isInit = false;
};
