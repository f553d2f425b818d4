#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/data/CommonEnum.h"

class CombatFxObject;
class CombatUnit;
struct CombatSkillEffectModel;

/// Plays the battle's pooled effects, by their prefabs' keys, under its own object. Nothing plays while the player has
/// effects switched off, or without a battle scene.
class CombatEffectManager final : public engine::Component {
 public:
  static constexpr auto DEFAULT_MONSTER_DIE_FX_01 = "fx_prefab/fx_raid_die_immediate.prefab";
  static constexpr auto DEFAULT_MONSTER_DIE_FX_02 = "fx_prefab/fx_test_die.prefab";
  static constexpr auto DEFAULT_BOSS_BOOM_FX = "fx_prefab/fx_boss_die_bomb.prefab";
  static constexpr auto DFEAULT_FAMILIAR_ATK_FX = "fx_prefab/fx_using_skill.prefab";
  static constexpr float DEFAULT_MONSTER_FX_SCALE = 2;
  static constexpr float DEFAULT_PVP_FX_SCALE = 1.3f;

  static bool isInit();
  /// A `dir` of -1 faces left.
  static void PlayFx(const std::string& key, engine::Vec3 position, float scale = 1, int dir = 1,
                     Morvek::Attribute attribute = Morvek::Attribute::NONE, engine::Object* parent = nullptr);
  static void PlayFx(const CombatSkillEffectModel& effModel, const CombatUnit& caster, const CombatUnit& target);
  static void EndEffect(CombatFxObject& eff);
  /// Ends every effect that plays.
  static void ResetCombatEffect();
  /// Hangs an object under the effect layer. Nothing in the game calls it.
  static void AttachToEffectLayer(engine::Object& object);
  /// The point of the battle under the pointer. Nothing in the game calls it.
  static engine::Vec3 getWorldPosFromMouse();

  void onAttached() override;
};
