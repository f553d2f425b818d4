/*
 * Drives the animations and sounds of two special bosses on top of KnightAnimController. The
 * wasteland boss picks its idle and attack clips by isBerserk, while the guild boss swaps the
 * figure of its skeleton and reacts to an event in the animation.
 */
#include "game/combat/scene/BossControllers.h"

#include "control/sound/SoundManager.h"
#include "game/combat/scene/CombatEffectManager.h"

namespace {

const engine::ComponentType<WastelandBossController> wastelandType("WastelandBossController");
const engine::ComponentType<GuildBossController> guildType("GuildBossController");

void playSound(std::string_view key) { SoundManager::playFxSound(SoundManager::SoundType::Battle, key); }

}  // namespace

void WastelandBossController::PlayReadyState() {
  isBerserk = false;
  skeletonAnimation->play(0, "off_idle", true);
}

void WastelandBossController::PlayInit() {
  PlayThenLoop("on", "idle");
  playSound("sound/fx/boss_ironhulk_start.wav");
}

void WastelandBossController::PlayOff() { PlayThenLoop("off", "off_idle"); }

void WastelandBossController::SetBerserkMode() {
  // A repeated call must not restart the berserk clips while they are running.
  if (std::exchange(isBerserk, true)) return;
  PlayThenLoop("bsk", "bsk_idle");
  skeletonAnimation->queue(0, "bsk_attack", false, 1);
}

/// The pooled view may serve as an ordinary boss next.
void WastelandBossController::ResetAnim() {
  KnightAnimController::ResetAnim();
  isBerserk = false;
}

void WastelandBossController::Idle() {
  // The berserk idle needs both the flag and a view that is not isGeneral; otherwise the base
  // class decides.
  isBerserk && !isGeneral ? PlayLoopAnimation("bsk_idle") : KnightAnimController::Idle();
}

void WastelandBossController::Attack() { PlayAtAttackSpeed(isBerserk ? "bsk_attack" : "attack"); }

void GuildBossController::configure(const Json& json) {
  KnightAnimController::configure(json);
  // Kept before any purification replaces it, since ResetBoss has to find its way back to this
  // figure.
  orgBossAsset = skeletonAnimation->figure();
  purifyBossAsset = engine::Figure::find(json["purified"].text());
  // A missing figure fails here, at setup, and not in the middle of a battle when PlayPurify needs
  // it.
  if (!purifyBossAsset) throw Error("There is no figure {}", json["purified"].text());
  skeletonAnimation->onEvent.add(this, &GuildBossController::OnPurifyEvent);
}

void GuildBossController::ResetBoss() {
  KnightAnimController::ResetAnim();
  skeletonAnimation->setFigure(orgBossAsset);
}

void GuildBossController::PlayInit() { PlayThenLoop("init", "idle"); }

void GuildBossController::PlayPurify() {
  // The figure changes first, so that the clip plays on the purified one.
  skeletonAnimation->setFigure(purifyBossAsset);
  PlayThenLoop("Purification", "idle");
}

void GuildBossController::Attack() {
  playSound("sound/fx/sfx_guild_boss_atk_start.wav");
  KnightAnimController::Attack();
}

void GuildBossController::OnPurifyEvent(const std::string& event) {
  if (event != "purification_fx") return;
  // The effect starts where the bone is at the moment of the event.
  CombatEffectManager::PlayFx("fx_prefab/fx_boss_souleater_after.prefab",
                              skeletonAnimation->boneWorldPosition("effect"), 5);
  playSound("sound/fx/sfx_guild_boss_purified.mp3");
}
