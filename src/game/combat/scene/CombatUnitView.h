#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/combat/rules/UnitType.h"
#include "game/combat/scene/KnightAnimController.h"

class CombatUI;
class CombatUnit;

/// The scene side of a unit: the rules animate the unit and find places on it through this, and it relays the
/// animation's hit events back. Views are pooled by their prefab's key.
class CombatUnitView : public engine::Component {
 public:
  /// A pooled view, shown, or null.
  static CombatUnitView* GetEntryFromQueue(const std::string& key);
  /// A pooled view or else a new one, shown. Null, with an error, when the prefab does not load.
  static CombatUnitView* Obtain(const std::string& key);
  static bool CheckNeedToLoad(const std::string& key);
  /// Pools one view for each key that has none.
  static engine::Routine CheckAndPrepare(std::vector<std::string> keyList);
  static void ReturnToEntryQueue(CombatUnitView& view);

  void configure(const Json& json);

  void SetUnit(CombatUnit& unit);
  void SetUnitRole(const CombatUnit& unit);
  void SetPosition(engine::Vec3 position) { object().setWorldPosition(position); }
  /// Faces left below 1.
  void SetDir(int dir);

  /// Sets an animator trigger: "attackOn", "skillOn", "boss_dead", "winning_pose".
  void PlayAnim(std::string_view trigger) { m_spineAnimator->setTrigger(trigger); }
  void PlayHitAnimation(bool useHitAnimation);
  void SetStunState(bool flag) { m_spineAnimator->setBool("stun", flag); }
  void SetPetrificationState(bool flag) { m_spineAnimator->setBool("petrification", flag); }
  void SetSleepState(bool flag) { m_spineAnimator->setBool("sleep", flag); }
  void SetDieState(bool flag);
  /// Gets up again. A crew that went down with the vessel is alive all along, and keeps its views.
  void PlayRevive();
  /// Without the animation the figure vanishes at once.
  void PlayDie(bool usingDieAnim);
  /// Also stops the routines that run on this view.
  void StopAction();

  // In the world.
  engine::Vec3 GetPosition() const { return object().worldPosition(); }
  engine::Vec3 GetCenterPos() const { return GetMarkerPos(m_centerTransform); }
  engine::Vec3 GetUIPos() const { return GetMarkerPos(m_uiTransform); }
  /// Somewhere near the centre.
  engine::Vec3 GetHitPos() const;
  engine::Vec3 GetDmgTxtPos() const;

  /// A figure with no rules behind it.
  bool isDummy = false;
  std::string m_resKey;
  Handle<CombatUnit> m_combatUnit;
  Handle<engine::Object> m_spineObj;
  Handle<engine::Animator> m_spineAnimator;
  Handle<engine::Skeleton> m_skelAnim;
  Handle<KnightAnimController> m_knightAnimController;
  /// The figure's size when the unit was bound.
  engine::Vec2 bound;
  int viewIdentifier = 0;

  void onUpdate() override;

 protected:
  void SetScale(float scale);

 private:
  void InitKnightAnimController(UnitType type);
  void InitSpineAnimator(UnitType type);
  void ReleaseHealthBar();
  void ProcAttack();
  void ProcSkill();
  engine::Vec3 GetMarkerPos(const Handle<engine::Object>& marker) const;

  engine::AudioClip m_initSound;
  Handle<engine::Object> m_uiTransform;
  Handle<engine::Object> m_centerTransform;
  Handle<CombatUI> m_healthBar;
};

class CombatFamiliarView final : public CombatUnitView {
 public:
  void SetFamiliarScale(float scale) { SetScale(scale); }
  /// `action` runs on the attack's hit event.
  void SetEventAction(Callback<> action) { m_knightAnimController->atkEffAction = std::move(action); }
};
