#pragma once

#include <string>

#include "base/Json.h"
#include "engine/core/Object.h"

struct CaptainView;

namespace engine {
class Skeleton;
}

/// A captain or a hero who is only for show: in a lounge, or on a guild mate's vessel. An empty view plays nothing.
class DummyUnitView final : public engine::Component {
 public:
  void configure(const Json& json);

  void SetDummyCaptain(const Ref<CaptainView>& captainView);
  /// Does nothing when the view shows this already; the hero 0 empties it.
  void SetDummyHero(int heroId, int skinId);
  void ResetDummyUnit();
  bool isActive() const;

  /// Goes on with attacks and skills until it is told something else.
  void PlayCombatAnimation();
  void PlayIdle() { Loop("idle"); }
  void PlayWin() { Loop("promote"); }

  int currentHeroId = 0;
  int currentSkinId = 0;
  /// On an object below this one, which is hidden while the view is empty.
  engine::Skeleton* skelAnim = nullptr;

  void onUpdate() override;

 private:
  void Loop(const std::string& animation);
  void PlayOnce(const std::string& animation);
  void Show();

  bool attackState = false;
};

/// Makes the skeleton idle as that figure. Without such a figure it reports a defect and answers false.
bool showFigure(engine::Skeleton& skeleton, const std::string& figureKey);
