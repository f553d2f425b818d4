/*
 * Turns animator states into skeleton animations and reports back when they end. Entering a state
 * runs its entry in `SetEnterState`, which starts an animation on track 0. When an attack or skill
 * animation completes, `OnSkeletonComplete` sets the "off" trigger that tells the animator to
 * leave the state. Events inside the animations fire the effect callbacks and the particles.
 * `curState` holds the state and `curAnim` the last animation started, and the two are kept apart.
 */
#include "game/combat/scene/KnightAnimController.h"

#include "engine/world/Particles.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace {

using Controller = KnightAnimController;

// Names whose completion ends an attack; an attack animation missing from this list would never
// set "attackOff".
constexpr std::array attackAnimList{"attack", "bsk_attack", "bsk_attack2"};
/// The plain one, then one for each role in the order of the roles.
constexpr std::array skillAnimList{"skill", "skill_tanker", "skill_meleedealer", "skill_rangedealer",
                                   "skill_supporter"};

const auto type = engine::ComponentType<Controller>("KnightAnimController")
                      .operation("AnimEventListener", &Controller::AnimEventListener)
                      .operation("BossDeadBombEventHandler", &Controller::BossDeadBombEventHandler)
                      .operation("BossDeadEndEventHandler", &Controller::BossDeadEndEventHandler);
const engine::ComponentType<CaptainAnimController> captainType("CaptainAnimController");

}  // namespace

void KnightAnimController::configure(const Json& json) {
  // The skeleton must be linked before the effects and mixes below, which dereference it.
  skeletonAnimation = engine::linked<engine::Skeleton>(object(), "");
  animator = engine::linked<engine::Animator>(object(), "");
  isGeneral = json["general"].asBool(false);
  for (const Json& fx : json["fx"]) AddFx(fx);
  for (const Json& path : json["accessories"]) accFxList.emplace_back(engine::linkedObject(object(), path));
  InitMixes();

  animator->onStateEntered.add(this, &Controller::SetEnterState);
  skeletonAnimation->onStarted.add(this, &Controller::OnSkeletonStart);
  skeletonAnimation->onCompleted.add(this, &Controller::OnSkeletonComplete);
  skeletonAnimation->onEvent.add(this, &Controller::OnSkeletonEvent);
}

void KnightAnimController::AddFx(const Json& json) {
  engine::Object& holder = engine::resolve(object(), json["object"].text());
  if (json["bone"]) holder.add<engine::BoneFollower>(*skeletonAnimation, json["bone"].text());
  // Particles anywhere below the holder share its event. Without an "event" the name is empty, so
  // named events pass them by.
  for (auto* fx : holder.getAllInChildren<engine::Particles>()) eventFX.push_back({fx, json["event"].text("")});
}

/// Blows and hits cut in at once.
void KnightAnimController::InitMixes() {
  for (const char* skill : skillAnimList) skeletonAnimation->setMix("idle", skill, 0);
  skeletonAnimation->setMix("idle", "attack", 0);
  constexpr std::array flinching{"idle", "damage", "damage2"};
  // Covers all nine pairs, each animation to itself included, so a second hit during "damage" also
  // cuts in without a blend.
  for (const char* from : flinching) {
    for (const char* to : flinching) skeletonAnimation->setMix(from, to, 0);
  }
}

std::string KnightAnimController::GetCurAnimName(int index) const {
  const auto entry = skeletonAnimation->current(index);
  return entry ? entry->name : "";
}

void KnightAnimController::StopAttack() {
  // Set only during an attack, as a trigger set in another state could linger and end the next
  // attack early. Clearing "attackOn" drops an attack that was asked for but not yet begun.
  if (IsAttack()) animator->setTrigger("attackOff");
  animator->resetTrigger("attackOn");
}

void KnightAnimController::StopSkill() {
  if (IsSkill()) animator->setTrigger("skillOff");
  animator->resetTrigger("skillOn");
}

void KnightAnimController::PlayShockAnimation(float speed) {
  if (!hasAnimation("shock")) return Log::w(object().name + " has no animation like shock");
  PlayLoopAnimation("shock", speed);
}

void KnightAnimController::ShowAccFx(bool flag) {
  for (const auto& accessory : accFxList) accessory->setActive(flag);
}

void KnightAnimController::ResetAnim() {
  // Without this, asking for the animation that played last would be skipped as already running,
  // and the cleared track would stay empty.
  curAnim.clear();
  skeletonAnimation->clearTrack(0);
}

void KnightAnimController::AnimEventListener() {
  if (!animEventHandler) return Log::i("AnimationEventHandler is NULL");
  animEventHandler();
}

void KnightAnimController::SetEnterState(const std::string& state) {
  using Action = void (*)(Controller&);
  static const OrderedMap<std::string, Action> entryActions{
      {"idle", [](Controller& c) { c.Idle(); }},
      {"move", [](Controller& c) { c.PlayLoopAnimation(c.isGeneral ? "move_general" : "move"); }},
      {"attack", [](Controller& c) { c.Attack(); }},
      {"skill", [](Controller& c) { c.Skill(); }},
      {"dead", [](Controller& c) { c.PlayOneAnimation(c.hasAnimation("dead") ? "dead" : "damage"); }},
      {"damage", [](Controller& c) { c.PlayOneAnimation("damage"); }},
      {"stun", [](Controller& c) { c.PlayOneAnimation("stun", 1, true); }},
      {"sleep", [](Controller& c) { c.PlayOneAnimation("sleep", 1, true); }},
      {"petrification", [](Controller& c) { c.PlayOneAnimation("petrification", 1, true); }},
      {"winning_pose", [](Controller& c) { c.PlayWinningPose(); }},
  };
  if (const Action enter = valueOr(entryActions, state)) {
    // Set before the action runs, because `PlayAtAttackSpeed` may call `StopAttack` or
    // `StopSkill`, which look at `curState` to decide whether to set a trigger. States outside the
    // table leave `curState` as it was.
    curState = state;
    enter(*this);
  }
}

void KnightAnimController::Idle() { PlayLoopAnimation(isGeneral ? "idle_general" : "idle"); }

void KnightAnimController::Attack() { PlayAtAttackSpeed("attack"); }

void KnightAnimController::Skill() { PlayAtAttackSpeed("skill"); }

// The list starts with the plain skill, hence the shift by one: a role of value 0 gets index 1,
// "skill_tanker". `at` throws for a role outside the list.
void CaptainAnimController::Skill() { PlayAtAttackSpeed(skillAnimList.at(static_cast<int>(m_unitRole) + 1)); }

void KnightAnimController::PlayLoopAnimation(const std::string& name, float speed) {
  // A repeated request changes nothing, not even the speed. Unlike `PlayOneAnimation`, this does
  // not check that the figure has the animation.
  if (curAnim == name) return;
  skeletonAnimation->play(0, name, true)->timeScale = speed;
  curAnim = name;
}

void KnightAnimController::PlayOneAnimation(const std::string& name, float speed, bool isLoop) {
  if (curAnim == name || !hasAnimation(name)) return;
  const bool varies = name == "damage" && hasAnimation("damage2") && ZUtil::isHit(0.5f);
  skeletonAnimation->play(0, varies ? "damage2" : name, isLoop)->timeScale = speed;
  // Stores the name asked for, even when "damage2" plays. Otherwise a second request for "damage"
  // would not be recognised as a repeat and would restart the flinch.
  curAnim = name;
}

void KnightAnimController::PlayAtAttackSpeed(const std::string& name) {
  if (!hasAnimation(name)) {
    // With no animation to complete, the unit would never act again.
    engine::Console::defect(object().path() + " has no animation like " + name);
    // Both are called because the name does not tell which state asked; only the one matching
    // `curState` sets its "off" trigger. The call to `PlayOneAnimation` below then does nothing,
    // as it checks for the animation too.
    StopAttack();
    StopSkill();
  }
  PlayOneAnimation(name, animator->getFloat("atk_spd"));
}

void KnightAnimController::PlayThenLoop(const std::string& once, const std::string& loop) {
  // `curAnim` keeps its old value, so a later request for that same animation is skipped and does
  // not interrupt this sequence.
  skeletonAnimation->play(0, once, false);
  skeletonAnimation->queue(0, loop, true);
}

void KnightAnimController::PlayWinningPose() {
  constexpr auto pose = "promote";
  // `PlayOneAnimation` makes the same checks, but without them here the loop would still queue two
  // more poses on each repeat. In all the pose plays three times.
  if (curAnim == pose || !hasAnimation(pose)) return;
  PlayOneAnimation(pose);
  for (int encore = 0; encore < 2; ++encore) skeletonAnimation->queue(0, pose, false);
}

void KnightAnimController::OnSkeletonStart(const engine::TrackEntry&) {
  if (!IsDead()) return;
  // Triggers left over from before death could otherwise pull the animator out of "dead".
  for (const char* trigger : {"attackOff", "attackOn", "skillOff", "skillOn"}) animator->resetTrigger(trigger);
  animator->setBool("move", false);
}

void KnightAnimController::OnSkeletonComplete(const engine::TrackEntry& entry) {
  // Goes by the name of the finished entry, not by `curAnim`, so variants such as "bsk_attack" end
  // the attack as well. Clearing "attackOn" discards a request made during the swing.
  if (contains(attackAnimList, entry.name)) {
    animator->setTrigger("attackOff");
    animator->resetTrigger("attackOn");
  } else if (contains(skillAnimList, entry.name)) {
    animator->setTrigger("skillOff");
    animator->resetTrigger("skillOn");
  }
}

void KnightAnimController::OnSkeletonEvent(const std::string& event) {
  if (event == "atk_eff") atkEffAction();
  if (event == "skill_eff") skillEffAction();
  for (const auto& [fx, followevent] : eventFX) {
    if (followevent == event) fx->play();
  }
}
