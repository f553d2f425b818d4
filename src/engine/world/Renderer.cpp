/*
 * Flattens a tree of objects into a sorted list of renderers and draws that list. The walk hands
 * transform, tint, layer and depth down by value, so siblings don't affect each other, and records
 * a finished pen for each live renderer. Drawing then replays the list through a view and a
 * filter. The list holds bare pointers, so it must not be used after the tree's components are
 * gone.
 */
#include "engine/world/Renderer.h"

#include <set>

#include "engine/core/Console.h"
#include "engine/world/Catalog.h"

namespace engine {
namespace {

using Placed = PlacedRenderers::Placed;

/// What an object inherits from those above it.
struct Context {
  Pen pen;
  int layer = 0;
  float z = 0;
  const Perspective* perspective = nullptr;
};

Affine localTransform(const Object& object, const Perspective* perspective) {
  if (!perspective) return Affine::from(object.position.xy(), object.rotation, object.scale);
  // With distance 20, z = 0 gives zoom 1, and z = 20 gives 0.5: half the size, halfway to the
  // horizon. The lower bound of 1 keeps the divisor positive at or behind the eye.
  const float zoom = perspective->distance / std::max(perspective->distance + object.position.z, 1.f);
  return Affine::from(lerp(perspective->horizon, object.position.xy(), zoom), object.rotation, object.scale * zoom);
}

void collect(const Object& object, Context context, std::vector<Placed>& placed) {
  if (!object.isActiveInHierarchy()) return;
  // Layer 0 means the one inherited from above.
  if (object.layer) context.layer = object.layer;
  context.z += object.position.z;
  context.pen = context.pen.inside(localTransform(object, context.perspective));
  // Taken after the object's own transform, and replaced at each level, so it places the direct
  // children only; deeper objects follow through their parents' transforms.
  context.perspective = object.get<Perspective>();
  if (const auto* tint = object.get<Tint>()) {
    context.pen.tint = context.pen.tint * tint->color;
    context.pen.flash = std::max(context.pen.flash, tint->flash);
  }
  // Tints multiply downwards, so nothing below could be visible either.
  if (context.pen.tint.a <= 0) return;
  for (const auto& component : object.components()) {
    const auto* renderer = dynamic_cast<const Renderer*>(component.get());
    if (!renderer || !renderer->isLive()) continue;
    placed.push_back({renderer, context.pen.inPixels().inside({}, renderer->color), context.layer, context.z});
    placed.back().pen.glows = renderer->glows;
  }
  for (const auto& child : object.children()) collect(*child, context, placed);
}

}  // namespace

Vec2 pivotOf(const Sprite& sprite) {
  // A corner of (-10, -50) puts the pivot at (10, 50); a zero corner with size (40, 60) puts it at
  // (20, 30).
  return sprite.drawing().corner == Vec2{} ? sprite.size() / 2 : -sprite.drawing().corner;
}

Sprite artOf(const std::string& key) {
  static std::set<std::string> missing;
  const Sprite sprite = Sprite::find(key);
  if (!sprite && !key.empty() && missing.insert(key).second) Console::defect("Missing sprite " + key);
  return sprite;
}

void Renderer::configure(const Json& json) {
  sortingLayer = enumOf(json["sort"], sortingLayer);
  sortingOrder = json["order"].asInt(0);
  color = colorOf(json["color"]);
  glows = json["glow"].asBool(false);
}

void Tint::configure(const Json& json) { color = colorOf(json["color"]); }

void Perspective::configure(const Json& json) {
  distance = json["distance"].asFloat(distance);
  horizon = vec2Of(json["horizon"]);
}

void drawTree(const Object& root, Canvas& canvas, const Pen& pen,
              const std::function<bool(int, const Renderer&)>& sees) {
  PlacedRenderers(root, pen).draw(canvas, {}, sees);
}

PlacedRenderers::PlacedRenderers(const Object& root, const Pen& pen) {
  collect(root, {pen, Layers::id("Default")}, all);
  sortBy(all,
         [](const Placed& one) { return std::tuple(one.renderer->sortingLayer, one.renderer->sortingOrder, -one.z); });
}

void PlacedRenderers::draw(Canvas& canvas, const Affine& view,
                           const std::function<bool(int, const Renderer&)>& sees) const {
  for (const Placed& one : all) {
    // The alpha is tested again because the renderer's own colour, which the walk doesn't check,
    // may have brought it to zero.
    if (one.pen.tint.a <= 0 || (sees && !sees(one.layer, *one.renderer))) continue;
    const Pen pen{view * one.pen.transform, one.pen.tint, one.pen.flash, one.pen.glows};
    guarded(one.renderer->object().name, [&] { one.renderer->draw(canvas, pen); });
  }
}

}  // namespace engine
