#pragma once

#include "engine/ui/Widgets.h"

/// A widget's animation.
class UIDirection : public ui::Clip {
 public:
  using Clip::Clip;

  void addFinishCb(Callback<> callback) const { onFinish(std::move(callback)); }

  /// Nothing in the game calls it.
  void DOPlay() const { play(); }
  /// Nothing in the game calls it.
  void DORewind() const { rewind(); }
  void DORestart() const { restart(); }
  /// Nothing in the game calls it.
  void DOComplete() const { complete(); }
};

/// A burst of particles in a layout.
class UIParticleCallback : public ui::Clip {
 public:
  using Clip::Clip;

  /// Runs each time the particles have stopped.
  void addCallback(Callback<> callback) const { onFinish(std::move(callback)); }
};
