/*
 * Shows heroes in UI figures by turning a hero id, a skin id or a ready key into a skeleton key.
 * The setters differ only in that lookup and in the skin name they pass; all of them end in
 * `show`, which loads the figure, lines up its animations, places it and reports back.
 * `playHeroSkeletonGraphicAnim` changes the animation of a figure that is already set.
 */
#include "game/combat/scene/HeroManager.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "util/Log.h"

namespace HeroManager {
namespace {

std::string complaintAbout(const std::string& animation) {
  return "playHeroSkeletonGraphicAnim Exception. No animation " + animation;
}

// A key that gives no figure is only logged: the view is still scaled, activated and reported
// through `cb`, so callers waiting for it go on.
void show(const ui::FigureView& graphic, const std::string& skeletonKey, const Showing& showing, const char* skin) {
  if (!graphic.set(skeletonKey, {}, skin)) Log::w("setHeroSkeletonGraphic SkeletonDataAsset is null", skeletonKey);
  engine::Skeleton& skeleton = graphic.skeleton();
  for (const auto& name : showing.animList) {
    if (skeleton.hasAnimation(name)) {
      // Compares addresses, not text, so {"idle", "idle"} loops only the second entry. If the last
      // name is missing from the figure, nothing loops.
      skeleton.queue(0, name, &name == &showing.animList.back());
    } else if (skeleton.figure() && !name.empty()) {
      Log::w(complaintAbout(name));
    }
  }
  graphic.stage().scale = {showing.scale, showing.scale};
  graphic.centerOnBone(showing.fixPos ? "thumbnail" : "");
  graphic.setActive(true);
  showing.cb();
}

}  // namespace

void setHeroSkeletonGraphic(const ui::FigureView& graphic, int heroId, const Showing& showing) {
  const auto hero = HeroDataSet::getHero(heroId);
  show(graphic, hero ? hero->GetSkeletonKey() : "", showing, "default");
}

void setHeroModelSkeletonGraphic(const ui::FigureView& graphic, int heroId, const Showing& showing, bool isAwaken) {
  setHeroSkinModelSkeletonGraphic(graphic, heroId, isAwaken ? 1 : 0, showing);
}

void setHeroSkinModelSkeletonGraphic(const ui::FigureView& graphic, int heroId, int skin_id, const Showing& showing) {
  const auto skin = HeroDataSet::getHeroSkin(heroId, skin_id);
  show(graphic, skin ? skin->skeleton_key : "", showing, "normal");
}

void setInAppInduceSkeletonGraphic(const ui::FigureView& graphic, const std::string& skeletonKey,
                                   const Showing& showing) {
  show(graphic, skeletonKey, showing, "default");
}

void playHeroSkeletonGraphicAnim(const ui::FigureView& graphic, const std::string& key, bool isLoop) {
  if (!graphic.skeleton().hasAnimation(key)) return Log::e(complaintAbout(key));
  graphic.skeleton().play(0, key, isLoop);
}

}  // namespace HeroManager
