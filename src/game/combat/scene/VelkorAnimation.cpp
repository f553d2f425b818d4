/*
 * Animates the vessel by layering looped animations, one track for each moving part, and setting
 * their speeds and weights from the fields in every frame. A changed field therefore shows at the
 * next update without any call. The portal track is apart from this: PortalDealy plays it once,
 * and shipSetupPose clears it.
 */
#include "game/combat/scene/VelkorAnimation.h"

namespace {

enum Track { FrontScrew, SideScrew, FlagFlutter, FlagDown, LargeBulb, SmallBulb, Portal };

const auto type =
    engine::ComponentType<VelkorAnimation>("VelkorAnimation")
        .operation("openPortal", &VelkorAnimation::openPortal)
        .operation("closePortal", &VelkorAnimation::closePortal)
        .operation("shipSetupPose", &VelkorAnimation::shipSetupPose)
        .operation("PortalDealy", [](VelkorAnimation& vessel) { vessel.startRoutine(vessel.PortalDealy()); })
        .property("screw_speed", &VelkorAnimation::screw_speed)
        .property("flag_flutter", &VelkorAnimation::flag_flutter)
        .property("flag_speed", &VelkorAnimation::flag_speed)
        .property("L_ON", &VelkorAnimation::L_ON)
        .property("S_ON", &VelkorAnimation::S_ON);

}  // namespace

void VelkorAnimation::configure(const Json& json) {
  skelAnim = engine::linked<engine::Skeleton>(object(), "");
  portal_anim = engine::linked<engine::Animator>(object(), json["portal"]);
  // Without a value in the data the field keeps its own default.
  portal_delay = json["portal_delay"].asFloat(portal_delay);
  L_ON = json["L_ON"].asBool(false);
  S_ON = json["S_ON"].asBool(false);
}

engine::Routine VelkorAnimation::PortalDealy() {
  // Waits out the portal's opening first: a 1.2 second clip with a delay of 0.3 starts the
  // vessel's animation after 1.5 seconds. If there is no such clip, only the delay counts.
  co_await engine::seconds(portal_anim->clipLength("portal_open").value_or(0) + portal_delay);
  skelAnim->play(Portal, "portal_in", false);
}

void VelkorAnimation::shipSetupPose() { skelAnim->clearTrack(Portal, 0.25f); }

void VelkorAnimation::onUpdate() {
  setAnimation(FrontScrew, "screw_front").timeScale = screw_speed;
  setAnimation(SideScrew, "screw_side").timeScale = screw_speed;
  auto& flutter = setAnimation(FlagFlutter, "flag_flutter");
  flutter.timeScale = flag_speed;
  // The two flag weights add up to 1: a `flag_flutter` of 0.7 leaves 0.3 for the lowered flag.
  flutter.weight = flag_flutter;
  setAnimation(FlagDown, "flag_down").weight = 1 - flag_flutter;
  // Switching a bulb changes the name asked for, and that makes setAnimation start the other loop.
  setAnimation(LargeBulb, L_ON ? "bulb_L" : "bulb_L_OFF");
  setAnimation(SmallBulb, S_ON ? "bulb_S" : "bulb_S_OFF");
}

// Returns the entry already playing under that name, so callers can adjust it in place; playing it
// anew each frame would keep the loop at its start.
engine::TrackEntry& VelkorAnimation::setAnimation(int index, std::string_view name) {
  // Asked for six times in every frame, and nearly always what plays already.
  if (engine::TrackEntry* playing = skelAnim->playing(index); playing && playing->name == name) return *playing;
  return *skelAnim->play(index, std::string(name), true);
}
