#pragma once

#include <memory>

#include "base/Callback.h"
#include "base/Enum.h"

/// Covers the screen while the client waits.
namespace LoadingManager {

NAMED_ENUM(LoadingType, Common, CommonWhite, Below, Server, Stage, Transparent, GuildBoss, GameStart);

class ILoading : public Tracked {
 public:
  virtual ~ILoading() = default;

  virtual void startLoading(float time, Callback<> cb) = 0;
  virtual void endLoading(Callback<> cb) = 0;
  /// From the start until the end is asked for.
  bool nowLoading() const { return _nowLoading; }
  /// Whether it stands on the screen and takes the touches below it, as a fade does until it has faded out.
  virtual bool takesTouches() const { return _nowLoading; }

 protected:
  bool _nowLoading = false;
};

/// Makes `overlay` the one of that type for as long as it lives, and switches the type on.
void setOverlay(LoadingType type, ILoading& overlay);

constexpr float DefaultTime = -1;

/// A fade calls `cb` once it covers the screen; `Server` and `Transparent` never do, nor does a type that is switched
/// off. Only `Transparent` counts its starts.
void startLoading(LoadingType type, Callback<> cb = {}, float time = DefaultTime);
/// A fade calls `cb` once it is gone, `Transparent` at once, `Server` never.
void endLoading(LoadingType type, Callback<> cb = {});

/// Starts `Transparent`, and ends that start once the last copy of what this returns is gone, on whatever road: kept by
/// a callback that an overlay drops uncalled, or by a routine that is stopped, it still gives the screen back.
/// Outliving the overlay, it ends nothing.
std::shared_ptr<const void> holdTransparent();

void SetCanLoading(LoadingType type, bool canLoading);
bool GetCanLoading(LoadingType type);
bool GetNowLoading(LoadingType type);
/// Whether any overlay is up.
bool GetNowLoading();
/// Whether a scene's cover or veil takes the touches: the overlay of a request aside, which comes and goes with each
/// one, and the stage's, which lies under the screens.
bool keepsTouchesOut();

}  // namespace LoadingManager
