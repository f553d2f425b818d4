#pragma once

#include <vector>

#include "game/combat/scene/StageCell.h"

class AnimatorEventCallback;
class CombatGroup;

namespace engine {
class Animator;
}

/// What a battle stands on, with the formation of both sides.
class CombatFieldObject : public engine::Component {
 public:
  static constexpr float MONSTER_POS_X = 1.8f;
  static constexpr float MONSTER_POS_Y = 3.5f;

  void configure(const Json& json);

  /// Readies the cells, and hangs the battle's unit layers into the field.
  void LoadSuccessCallback(engine::Object& playerLayer, engine::Object& enemyLayer);
  /// The familiar's cell shows once raids are unlocked.
  void PlayFamiliarCellAlarm(bool flag);

  Handle<engine::Object> playerUnitLayer;
  Handle<engine::Object> enemyUnitLayer;
  std::vector<Handle<StageCell>> playerPosList;
  std::vector<Handle<StageCell>> enemyPosList;
  /// May be empty.
  Handle<StageFamiliarCell> familiarCell;
};

/// The player's vessel.
class CombatShipObject final : public CombatFieldObject {
 public:
  void configure(const Json& json);

  void PlayHitEffect();
  /// Plays the destruction, whose last event loses the stage.
  void PlayDeadEffect(CombatGroup& group);
  engine::Vec3 GetBombPos() const;

 private:
  void PlayBomb();
  void DeadEnd();
  void StageFailProc();

  Handle<engine::Animator> shipAnimator;
  Handle<AnimatorEventCallback> animCallback;
  Handle<CombatGroup> m_targetGroup;
};
