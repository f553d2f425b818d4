#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIDirection.h"

/// The sparks of one level-up, made to be pooled.
class ObjHeroLevelUpEffect final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _callbackSystem.addCallback({this, &ObjHeroLevelUpEffect::finish});
  }

  /// `cb` runs once: at the end, or when the effect is hidden before that.
  void Build(Callback<ObjHeroLevelUpEffect&> cb) {
    _finishCb = std::move(cb);
    setActive(true);
    _callbackSystem.restart();
  }

  void onDisabled() override { finish(); }

 private:
  void finish() {
    std::exchange(_finishCb, {})(*this);
    setActive(false);
  }

  UIParticleCallback _callbackSystem = root();
  Callback<ObjHeroLevelUpEffect&> _finishCb;
};
