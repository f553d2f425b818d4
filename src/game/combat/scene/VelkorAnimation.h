#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

/// Keeps the vessel's screws, flag and bulbs moving, each on a track of its own. Clips drive the fields.
class VelkorAnimation final : public engine::Component {
 public:
  void configure(const Json& json);

  void openPortal() { portal_anim->setTrigger("open"); }
  void closePortal() { portal_anim->setTrigger("end"); }
  /// Flies into the portal once it has had time to open.
  engine::Routine PortalDealy();
  /// Back out of the portal.
  void shipSetupPose();

  float portal_delay = 1;
  float screw_speed = 1;
  /// From 0, lowered, to 1.
  float flag_flutter = 1;
  float flag_speed = 1;
  bool L_ON = false;
  bool S_ON = false;

  void onUpdate() override;

 private:
  /// Loops the animation on the track, unless it does already: each track is asked in every frame.
  engine::TrackEntry& setAnimation(int index, std::string_view name);

  Handle<engine::Skeleton> skelAnim;
  Handle<engine::Animator> portal_anim;
};
