#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "game/data/CommonEnum.h"

namespace engine {
class Particles;
}

/// Couples a unit's animator, which decides the state, to its skeleton, which plays it. The skeleton's "atk_eff" and
/// "skill_eff" events are the moments at which blows land.
class KnightAnimController : public engine::Component {
 public:
  void configure(const Json& json);

  /// False from the start of an attack or a skill until the animator has left it.
  bool IsAttackable() const { return !IsAttack() && !IsSkill(); }
  bool IsAttack() const { return curState == "attack"; }
  bool IsSkill() const { return curState == "skill"; }
  bool IsDead() const { return curState == "dead"; }
  bool hasAnimation(const std::string& name) const { return skeletonAnimation->hasAnimation(name); }
  /// Empty when the track is. Nothing in the game calls it.
  std::string GetCurAnimName(int index = 0) const;

  void SetUnitRole(Morvek::Role role) { m_unitRole = role; }
  void UpdateAtkSpd(float spd) { animator->setFloat("atk_spd", spd); }
  void StopAttack();
  void StopSkill();
  void PlayShockAnimation(float speed = 1);
  void ShowAccFx(bool flag);
  /// Forgets what the last unit did with the figure.
  virtual void ResetAnim();

  // Targets of the animator's clip events.
  void AnimEventListener();
  void BossDeadBombEventHandler() { bossDeadBombEvent(); }
  void BossDeadEndEventHandler() { bossDeadEndEvent(); }

  Handle<engine::Skeleton> skeletonAnimation;
  Handle<engine::Animator> animator;
  /// The animator state entered last.
  std::string curState = "idle";

  Callback<> atkEffAction;
  Callback<> skillEffAction;
  Callback<> animEventHandler;
  Callback<> bossDeadBombEvent;
  Callback<> bossDeadEndEvent;

 protected:
  virtual void Idle();
  virtual void Attack();
  virtual void Skill();

  // Neither restarts what this controller started last.
  void PlayLoopAnimation(const std::string& name, float speed = 1);
  /// Skips an animation that the figure lacks.
  void PlayOneAnimation(const std::string& name, float speed = 1, bool isLoop = false);
  void PlayAtAttackSpeed(const std::string& name);
  /// Writes the track directly, whatever was started last.
  void PlayThenLoop(const std::string& once, const std::string& loop);

  /// Idles and moves unarmed.
  bool isGeneral = false;
  Morvek::Role m_unitRole = Morvek::Role::NONE;

 private:
  struct fxSystem {
    Handle<engine::Particles> fx;
    std::string followevent;
  };

  void AddFx(const Json& json);
  void InitMixes();
  void SetEnterState(const std::string& state);
  void PlayWinningPose();
  void OnSkeletonStart(const engine::TrackEntry& entry);
  void OnSkeletonComplete(const engine::TrackEntry& entry);
  void OnSkeletonEvent(const std::string& event);

  std::vector<fxSystem> eventFX;
  std::vector<Handle<engine::Object>> accFxList;
  std::string curAnim;
};

/// Has a skill animation for each role.
class CaptainAnimController final : public KnightAnimController {
 private:
  void Skill() override;
};
