/*
 * Plays a single skeleton animation at a place in the world, then gives the object back to the
 * pool it came from. PlayEffect works out the end on the battle's clock, and the update compares
 * that clock with it each frame.
 */
#include "game/combat/scene/SpineEffectObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/PrefabPool.h"

namespace {

const engine::ComponentType<SpineEffectObject> type("SpineEffectObject");
const std::string PrefabKey = "Combat/Prefab/spineEffect";
constexpr int MAKE_COUNT = 5;

PrefabPool<SpineEffectObject> entryQueue;

}  // namespace

SpineEffectObject* SpineEffectObject::GetSpineEffectFromPool() {
  return entryQueue.take(PrefabKey, engine::Object::root(), MAKE_COUNT);
}

void SpineEffectObject::PlayEffect(const std::string& resKey, const std::string& animKey, engine::Vec3 position,
                                   float scale, int dir) {
  object().position = position;
  object().scale = {scale, scale};
  object().setActive(true);
  auto& skeleton = *object().get<engine::Skeleton>();
  skeleton.setFigure(engine::Figure::find(resKey));
  // Only a negative `dir` mirrors the figure; 0 and 1 leave it as drawn.
  skeleton.isFlipped = dir < 0;
  // A 1.5 second clip started at game time 10 ends at 11.5.
  end_time = CombatMain::gameTime() + skeleton.play(0, animKey, false)->clip->length;
}

void SpineEffectObject::onUpdate() {
  if (end_time <= CombatMain::gameTime()) entryQueue.put(PrefabKey, *this);
}
