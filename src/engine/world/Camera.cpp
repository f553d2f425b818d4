/*
 * Keeps a list of enabled cameras and draws the object tree once for each of them that has layers.
 * Shots enlist with their director in the same way, by being enabled and disabled. On a late
 * update the director picks the leading shot and eases its own object's position and its camera's
 * size towards it. Drawing and point conversions then read those two values through one transform,
 * so nothing else has to be told of a move.
 */
#include "engine/world/Camera.h"

#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"

namespace engine {
namespace {

/// How far a shake of amplitude 1 reaches, in units.
constexpr float ShakeReach = 0.12f;

std::vector<Camera*> liveCameras;

// The test also keeps the bounds of the clamp in order. With low 0 and span 10, an extent of 3
// turns a centre of 9 into 7, while an extent of 6 does not fit and gives 5.
float confined(float center, float extent, float low, float span) {
  return span <= 2 * extent ? low + span / 2 : std::clamp(center, low + extent, low + span - extent);
}

/// Waves whose periods never line up, from -1 to 1.
Vec2 noise(double time) {
  const auto wave = [time](double slow, double fast) {
    return static_cast<float>(std::sin(time * slow) + std::sin(time * fast)) / 2;
  };
  return {wave(47, 83), wave(59, 101)};
}

}  // namespace

bool Camera::isAnyLive() {
  return std::ranges::any_of(liveCameras, [](const Camera* camera) { return !camera->layers.empty(); });
}

void Camera::drawAll(Canvas& canvas, const Affine& display) {
  auto cameras = filtered(liveCameras, [](const Camera* camera) { return !camera->layers.empty(); });
  sortBy(cameras, &Camera::order);
  // Leaves before the renderers of the whole tree are gathered.
  if (cameras.empty()) return;
  // Each camera shows layers of the same tree from its own place.
  const PlacedRenderers world(Object::root());
  for (const Camera* camera : cameras) {
    // The right-hand transform applies first: world to design pixels, then design pixels to
    // canvas.
    world.draw(canvas, display * camera->screenTransform(), std::bind_front(&Camera::sees, camera));
  }
}

void Camera::configure(const Json& json) {
  size = json["size"].asFloat(size);
  order = json["order"].asInt(0);
  for (const Json& name : json["layers"]) layers.push_back(Layers::id(name.text()));
  firstSortingLayer = enumOf(json["from"], firstSortingLayer);
  lastSortingLayer = enumOf(json["to"], lastSortingLayer);
}

Vec3 Camera::viewportToWorld(Vec2 point) const {
  // Viewport y runs up and screen y runs down, so (0, 0) becomes the bottom left corner, at y =
  // DesignSize.y.
  return screenToWorld({point.x * Application::DesignSize.x, (1 - point.y) * Application::DesignSize.y});
}

Vec3 Camera::screenToWorld(Vec2 point) const {
  const Vec2 place = screenTransform().inverse().apply(point);
  return {place.x, place.y};
}

void Camera::onEnabled() { liveCameras.push_back(this); }

void Camera::onDisabled() { std::erase(liveCameras, this); }

// Brings the centre to the origin, scales with y flipped, then moves to the middle of the design.
// A point `size` above the centre lands at DesignSize.y / 2 - zoom * size = 0, the top edge.
// `size` must not be 0, as the zoom divides by it.
Affine Camera::screenTransform() const {
  const float zoom = Application::DesignSize.y / (2 * size);
  const Vec3 center = object().worldPosition();
  return Affine::from(Application::DesignSize / 2, 0, {zoom, -zoom}) * Affine{.tx = -center.x, .ty = -center.y};
}

bool Camera::sees(int layer, const Renderer& renderer) const {
  return contains(layers, layer) && renderer.sortingLayer >= firstSortingLayer &&
         renderer.sortingLayer <= lastSortingLayer;
}

void VirtualCamera::configure(const Json& json) {
  size = json["size"].asFloat(size);
  priority = json["priority"].asInt(0);
  follow = linkedObject(object(), json["follow"]);
  _director = linked<CameraDirector>(object(), json.at("director"));
  if (const Json box = json["confine"]) {
    confines = Rect{box.at(0).asFloat(), box.at(1).asFloat(), box.at(2).asFloat(), box.at(3).asFloat()};
  }
}

Vec2 VirtualCamera::center() const {
  Vec2 place = (follow ? *follow : object()).worldPosition().xy();
  if (confines) {
    place = {confined(place.x, size * Camera::Aspect, confines->x, confines->width),
             confined(place.y, size, confines->y, confines->height)};
  }
  // The shake comes after confining, so it may carry the view past the box, by at most 0.12 units
  // an axis at amplitude 1.
  return shakeAmplitude == 0 ? place : place + noise(Clock::time() * shakeFrequency) * (shakeAmplitude * ShakeReach);
}

void VirtualCamera::onEnabled() {
  // Joining at the end keeps the list in order of enabling, which `leadingShot` relies on for
  // ties.
  if (_director) _director->_liveShots.push_back(this);
}

void VirtualCamera::onDisabled() {
  if (_director) std::erase(_director->_liveShots, this);
}

void CameraDirector::configure(const Json& json) {
  _camera = linked<Camera>(object(), "");
  blendTime = json["blend"].asFloat(0);
}

VirtualCamera* CameraDirector::leadingShot() const {
  VirtualCamera* leader = nullptr;
  for (VirtualCamera* shot : _liveShots) {
    // With priorities 1, 3, 3 in order of enabling, `>=` lets the third win.
    if (!leader || shot->priority >= leader->priority) leader = shot;
  }
  return leader;
}

void CameraDirector::onLateUpdate() {
  VirtualCamera* leader = leadingShot();
  // With no live shot the camera rests where it is and `_shot` stays, so the same shot coming back
  // starts no new blend.
  if (!leader) return;
  if (_shot != leader) {
    _shot = leader;
    // Starts from where the camera stands now, so a blend cut short by another shot goes on
    // without a jump.
    _fromCenter = object().worldPosition().xy();
    _fromSize = _camera->size;
    // The first shot ever taken is a cut of length 0; later ones blend.
    _blendLength = std::exchange(_hasFilmed, true) ? blendTime : 0;
    _blendElapsed = 0;
  }
  _blendElapsed += isRealTime ? Clock::unscaledDelta() : Clock::delta();
  const float progress =
      _blendLength > 0 ? eased(Ease::InOutSine, static_cast<float>(_blendElapsed / _blendLength)) : 1;
  // The target is asked for anew each time, so a blend also tracks a shot that moves.
  const Vec2 center = lerp(_fromCenter, leader->center(), progress);
  object().setWorldPosition({center.x, center.y});
  _camera->size = lerp(_fromSize, leader->size, progress);
}

}  // namespace engine
