#pragma once

#include <string>
#include <vector>

#include "engine/ui/FigureView.h"

/// Puts heroes into the figures of layouts.
namespace HeroManager {

constexpr auto IDLE_ANIM = "idle";
constexpr auto IDLE_GENERAL_ANIM = "idle_general";
constexpr auto MOVE_GENERAL_ANIM = "move_general";
constexpr auto IDLE_ARMED_ANIM = "idle_armed";
constexpr float HERO_LV_UP_POW = 1.07f;

/// How a figure is shown: `{{"promote", IDLE_ANIM}, 1.5f}`.
struct Showing {
  /// Played in a row; the last loops.
  std::vector<std::string> animList{IDLE_GENERAL_ANIM};
  float scale = 1;
  /// Centres it on its "thumbnail" bone.
  bool fixPos = false;
  /// Runs once it is shown.
  Callback<> cb;
};

/// The player's hero, in the skin that it wears.
void setHeroSkeletonGraphic(const ui::FigureView& graphic, int heroId, const Showing& showing = {});
void setHeroModelSkeletonGraphic(const ui::FigureView& graphic, int heroId, const Showing& showing = {},
                                 bool isAwaken = false);
void setHeroSkinModelSkeletonGraphic(const ui::FigureView& graphic, int heroId, int skin_id,
                                     const Showing& showing = {});
void setInAppInduceSkeletonGraphic(const ui::FigureView& graphic, const std::string& skeletonKey,
                                   const Showing& showing = {});
void playHeroSkeletonGraphicAnim(const ui::FigureView& graphic, const std::string& key, bool isLoop);

}  // namespace HeroManager
