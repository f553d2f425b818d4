#pragma once

#include "base/Callback.h"
#include "engine/core/Object.h"

/// The target of animator clip events: three that code gives a meaning, and the steps of the return to base.
class AnimatorEventCallback final : public engine::Component {
 public:
  void AnimEventAction_01() { animEventCallback_01(); }
  void AnimEventAction_02() { animEventCallback_02(); }
  void AnimEventAction_03() { animEventCallback_03(); }
  void StageReturnCallback_01();
  void StageReturnCallback_02();

  Callback<> animEventCallback_01;
  Callback<> animEventCallback_02;
  Callback<> animEventCallback_03;

 private:
  void AfterLoading();
  void AfterReturnBase();
};
