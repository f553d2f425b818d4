#pragma once

#include <memory>

#include "base/Callback.h"
#include "engine/core/Object.h"

/// The target of animator clip events: three that code gives a meaning, and the steps of the return to base.
class AnimatorEventCallback final : public engine::Component {
 public:
  void AnimEventAction_01() { animEventCallback_01(); }
  void AnimEventAction_02() { animEventCallback_02(); }
  void AnimEventAction_03() { animEventCallback_03(); }
  /// The return to base is asked for: touches are kept out from now on, since the clip's first step comes a frame
  /// later.
  void BeginReturn();
  void StageReturnCallback_01();
  void StageReturnCallback_02();

  Callback<> animEventCallback_01;
  Callback<> animEventCallback_02;
  Callback<> animEventCallback_03;

 private:
  engine::Routine ComeHome(std::shared_ptr<const void> veil);
  void AfterReturnBase();

  /// Keeps touches out from the return's first step until the stage is back, and goes with this on any other road.
  std::shared_ptr<const void> _veil;
};
