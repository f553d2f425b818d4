/*
 * Plays out the deaths of stage enemies and passes the mine crystals' damage on to their boss. A
 * monster vanishes at once. A stage boss first halts the battle for its animation, whose events
 * set off the bombs and finally resume play and lead to the same vanishing. The shared steps act
 * only on a unit whose state is `die`, so the base `DoDie` has to run before them.
 */
#include "game/combat/units/StageUnits.h"

#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/StageResourceToast.h"
#include "game/combat/units/LevelingBossUnit.h"

using Morvek::EffectPos;
using SoundManager::SoundType;

namespace {

void playDeath(const CombatUnit& unit, const std::string& effect, const char* sound) {
  const engine::Vec3 centre = unit.GetFxPos(EffectPos::center);
  // The toast is placed where the enemy fell, at the same point as the blast.
  StageResourceToast::SetPosition(centre);
  CombatEffectManager::PlayFx(effect, centre);
  SoundManager::playFxSound(SoundType::Battle, sound);
}

void PlayBomb(const CombatUnit& boss) {
  CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_BOSS_BOOM_FX, boss.GetFxPos(EffectPos::center_rand), 5);
  SoundManager::playFxSound(SoundType::Battle, "sound/fx/sfx_bomb_01.wav");
}

void DeadEnd(CombatUnit& boss) {
  // This runs when the animation ends, some time after the death. If the unit has left the `die`
  // state by then, the battle's play state is left alone too.
  if (boss.unit_state != CombatUnit::UnitState::die) return;
  CombatMain::instance->m_playState = true;
  EnemyDeath::Vanish(boss);
}

}  // namespace

// Both check the state first: what the death has set off may have ended the battle and released the unit.

void EnemyDeath::Vanish(CombatUnit& unit) {
  if (unit.unit_state != CombatUnit::UnitState::die) return;
  unit.unitView->PlayDie(false);
  playDeath(unit, CombatEffectManager::DEFAULT_MONSTER_DIE_FX_01, "sound/fx/sfx_bomb_02.wav");
  CombatMain::cameraManager()->SetCamMode(CombatCameraManager::CamMode::Stage, 1);
  // The side is told last, after every step here that still needs the unit or its view.
  unit.unit_group->ProcUnitDie(unit);
}

void EnemyDeath::PlayBossDeath(CombatUnit& unit) {
  if (unit.unit_state != CombatUnit::UnitState::die) return;
  CombatUnitView& view = *unit.unitView;
  CombatMain::instance->m_playState = false;
  // Both events are in place before the animation starts, so neither can come too early to be
  // heard.
  view.m_knightAnimController->bossDeadBombEvent = {&unit, [&unit] { PlayBomb(unit); }};
  view.m_knightAnimController->bossDeadEndEvent = {&unit, [&unit] { DeadEnd(unit); }};
  view.PlayAnim("boss_dead");
  view.PlayDie(true);
}

void StageMonsterUnit::DoDie() {
  CombatUnit::DoDie();
  EnemyDeath::Vanish(*this);
}

void StageBossUnit::DoDie() {
  CombatUnit::DoDie();
  EnemyDeath::PlayBossDeath(*this);
}

bool MagiciteCrystal::TakeDmgAndCheckDie(CombatUnit* attacker, const BBNumber& dmg, bool /*addHitCount*/) {
  // The boss counts every hit, whatever the caller asked for. A crystal without a boss still shows
  // the effect and plays the sound.
  if (mineBoss) mineBoss->TakeDmgAndCheckDie(attacker, dmg, true);
  CombatEffectManager::PlayFx("fx_prefab/fx_magicitecrystal_hit.prefab", GetFxPos(EffectPos::center));
  SoundManager::playFxSound(SoundType::Battle, SoundName::GetSoundKey(SoundType::Effect, "effect_coast_dig1_3"));
  // Damage never kills the crystal itself, so its own health plays no part here.
  return false;
}

void MagiciteCrystal::DoDie() {
  CombatUnit::DoDie();
  // The base death has been carried out by now; only the show needs a view.
  if (!unitView) return;
  // The crystal that stands for the boss goes from `dead` on to `promote`, while the others are
  // put away through `PlayDie`.
  if (isBoss) {
    unitView->m_skelAnim->play(0, "dead", false);
    unitView->m_skelAnim->queue(0, "promote", true);
  } else {
    unitView->PlayDie(false);
  }
  playDeath(*this, "fx_prefab/fx_magicitecrystal_death.prefab", "sound/fx/sfx_magicite_crystal_hit.wav");
}
