#include "game/combat/scene/CombatTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "base/Containers.h"
#include "engine/animation/Animator.h"
#include "engine/system/Application.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatTextBase.h"

namespace {

using engine::Vec3;

// In world units and seconds.
/// Air kept between two texts.
constexpr float Gap = 0.05f;
/// How far a text may be moved from where it was asked for: up, down, and to either side.
constexpr float MostRise = 1.8f;
constexpr float MostDrop = 0.5f;
constexpr float MostShift = 1.8f;
/// A step aside counts this much more than one upwards, and one downwards this much more again.
constexpr float ShiftCost = 1.5f;
constexpr float DropCost = 2;
/// The flights are looked at this often; the curves of the texts' animations are smooth at this scale.
constexpr float SampleStep = 1.f / 120;
/// Between the sides of the view and the texts.
constexpr float SideMargin = 0.1f;
/// The HUD above the battle reaches this far down the screen, in design pixels.
constexpr float HudBottom = 280;

/// A box in world units, or one relative to the place of its text.
struct Box {
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
  float bottom = std::numeric_limits<float>::infinity();
  float top = -std::numeric_limits<float>::infinity();

  Box operator|(const Box& other) const {
    return {std::min(left, other.left), std::max(right, other.right), std::min(bottom, other.bottom),
            std::max(top, other.top)};
  }
  Box at(float x, float y) const { return {left + x, right + x, bottom + y, top + y}; }
  bool meets(const Box& other) const {
    return left < other.right + Gap && other.left < right + Gap && bottom < other.top + Gap && other.bottom < top + Gap;
  }
};

/// What a text covers over what is left of its flight, relative to its place.
struct Flight {
  /// The state whose clip flies it; null for a text that stands still until it goes.
  const engine::StateGraph::State* state = nullptr;
  /// Where it stands before its animation takes it.
  Box rest;
  /// From each sample to the end.
  std::vector<Box> ahead;

  Box from(const engine::Animator& anim) const {
    if (!state || anim.stateName() != state->name) return rest | ahead.front();
    const auto sample = static_cast<size_t>(std::max(0.f, anim.stateTime()) / SampleStep);
    return ahead[std::min(sample, ahead.size() - 1)];
  }
};

struct Flying {
  Handle<CombatTextBase> text;
  std::shared_ptr<const Flight> flight;
  float x = 0;
  float y = 0;
  double weight = 0;

  Box covers() const { return flight->from(*text->anim).at(x, y); }
};

std::vector<Flying> inTheAir;

/// The state that the trigger of the text leads to from its first.
const engine::StateGraph::State* stateOf(const engine::Animator& anim, std::string_view trigger) {
  const engine::StateGraph& graph = anim.graph();
  const int parameter = indexOf(graph.parameters, trigger);
  const auto& states = graph.layers.front().states;
  for (const auto& transition : states.front().transitions) {
    if (std::ranges::any_of(transition.conditions, [&](const auto& term) { return term.parameter == parameter; }))
      return &states[transition.target];
  }
  return nullptr;
}

float lifeOf(const engine::Clip& clip) {
  const auto end = std::ranges::find(clip.events, "OnAnimationEnd", &engine::Clip::Event::name);
  return end == clip.events.end() ? clip.length : end->time;
}

/// The text's box at a pose of its animated part.
Box poseBox(engine::Vec2 ink, engine::Vec2 scale, engine::Vec2 place) {
  const float halfWidth = ink.x * std::abs(scale.x) / 2, halfHeight = ink.y * std::abs(scale.y) / 2;
  return {place.x - halfWidth, place.x + halfWidth, place.y - halfHeight, place.y + halfHeight};
}

/// What makes a flight: the state that flies it, the text's ink and its animated part at rest.
struct FlightShape {
  const engine::StateGraph::State* state = nullptr;
  engine::Vec2 ink;
  engine::Vec2 scale;
  engine::Vec2 place;

  bool operator==(const FlightShape&) const = default;
};

/// How large the animated part of a text is and where it stands at each sample of its flight, from the end back, and
/// what the state, its graph held so that no other state can come to stand where it was, and the part at rest are: a
/// battle flies texts of many widths on a few animations, and sampling the curves costs more than the boxes.
struct Poses {
  Ref<engine::StateGraph> graph;
  const engine::StateGraph::State* state = nullptr;
  engine::Vec2 restScale;
  engine::Vec2 restPlace;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> samples;
};

constexpr int MostPosesKept = 16;
std::vector<Poses> keptPoses;

const std::vector<std::pair<engine::Vec2, engine::Vec2>>& posesOf(const Ref<engine::StateGraph>& graph,
                                                                  const engine::StateGraph::State& state,
                                                                  engine::Vec2 restScale, engine::Vec2 restPlace) {
  const auto isOf = [&](const Poses& kept) {
    return kept.state == &state && kept.restScale == restScale && kept.restPlace == restPlace;
  };
  if (const auto kept = std::ranges::find_if(keptPoses, isOf); kept != keptPoses.end()) return kept->samples;
  const engine::Clip& clip = state.clip;
  const auto channel = [&](std::string_view property) -> const engine::Curve* {
    const auto found = std::ranges::find_if(
        clip.channels, [&](const auto& each) { return each.target.empty() && each.property == property; });
    return found == clip.channels.end() ? nullptr : &found->curve;
  };
  const engine::Curve* scale = channel("scale");
  const engine::Curve* x = channel("x");
  const engine::Curve* y = channel("y");
  const float life = lifeOf(clip);
  const int count = static_cast<int>(std::ceil(life / SampleStep)) + 1;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> samples(count);
  for (int i = 0; i < count; ++i) {
    const float time = std::min(life, static_cast<float>(i) * SampleStep);
    samples[i] = {scale ? scale->at(time).pair() : restScale,
                  {x ? x->at(time).number() : restPlace.x, y ? y->at(time).number() : restPlace.y}};
  }
  if (countOf(keptPoses) >= MostPosesKept) keptPoses.erase(keptPoses.begin());
  return keptPoses.emplace_back(graph, &state, restScale, restPlace, std::move(samples)).samples;
}

Flight flightOf(const FlightShape& shape, const Ref<engine::StateGraph>& graph) {
  const auto& [state, ink, restScale, restPlace] = shape;
  Flight flight{state, poseBox(ink, restScale, restPlace), {}};
  if (!state) {
    flight.ahead.push_back(flight.rest);
    return flight;
  }
  const auto& poses = posesOf(graph, *state, restScale, restPlace);
  const int samples = countOf(poses);
  flight.ahead.resize(samples);
  for (int i = samples - 1; i >= 0; --i) {
    const auto& [size, place] = poses[i];
    const Box pose = poseBox(ink, size, place);
    flight.ahead[i] = i + 1 < samples ? pose | flight.ahead[i + 1] : pose;
  }
  return flight;
}

/// The flights worked out last, the newest at the back: a battle flies texts of a few sizes on a few animations again
/// and again, and sampling a whole flight costs more than the rest of placing its text. Each holds the graph of its
/// state, so that no other state can come to stand where it was.
struct KeptFlight {
  Ref<engine::StateGraph> graph;
  FlightShape shape;
  std::shared_ptr<const Flight> flight;
};

std::vector<KeptFlight> keptFlights;

std::shared_ptr<const Flight> flightOf(const CombatTextBase& text) {
  const engine::TextRenderer& font = *text.txtFont;
  const engine::Object& part = font.object();
  const FlightShape shape{stateOf(*text.anim, text.trigger()),
                          engine::inkOf(font.text, font.style) / engine::PixelsPerUnit, part.scale, part.position.xy()};
  if (const auto kept = std::ranges::find(keptFlights, shape, &KeptFlight::shape); kept != keptFlights.end())
    return kept->flight;
  if (countOf(keptFlights) >= CombatTextLayout::MostFlightsKept) keptFlights.erase(keptFlights.begin());
  const Ref<engine::StateGraph> graph = text.anim->sharedGraph();
  return keptFlights.emplace_back(graph, shape, std::make_shared<const Flight>(flightOf(shape, graph))).flight;
}

/// Where texts may go: within the view and below the HUD. Without a battle camera, anywhere.
Box battleArea() {
  const auto camera = CombatMain::cameraManager();
  if (!camera) return {-INFINITY, INFINITY, -INFINITY, INFINITY};
  const engine::Camera& view = camera->mainCam();
  const Vec3 topLeft = view.screenToWorld({0, HudBottom});
  const Vec3 bottomRight = view.screenToWorld(engine::Application::DesignSize);
  return {topLeft.x + SideMargin, bottomRight.x - SideMargin, bottomRight.y, topLeft.y};
}

/// Moves `wanted` so that a box of `extent` there lies within `low` and `high`, as far as it fits.
float within(float wanted, float lowExtent, float highExtent, float low, float high) {
  return std::max(std::min(wanted, high - highExtent), low - lowExtent);
}

struct Spot {
  float x;
  float y;
  float cost;
};

/// The nearest clear place of the place asked for and those just beside, above or below each text in the way; of
/// places as near, the first found. Null when none is clear.
std::optional<Spot> nearestClear(float x0, float y0, const Box& extent, const Box& area,
                                 const std::vector<Box>& others) {
  std::vector<float> xs{x0}, ys{y0};
  // A text is placed among a few dozen, each of which offers places on four sides: room for all at once.
  xs.reserve(1 + 2 * others.size());
  ys.reserve(1 + 2 * others.size());
  for (const Box& other : others) {
    xs.push_back(other.left - Gap - extent.right);
    xs.push_back(other.right + Gap - extent.left);
    ys.push_back(other.top + Gap - extent.bottom);
    ys.push_back(other.bottom - Gap - extent.top);
  }
  const auto isClear = [&](float x, float y) {
    const Box box = extent.at(x, y);
    return std::ranges::none_of(others, [&](const Box& other) { return other.meets(box); });
  };
  // The heights within reach, and what rising or dropping to each costs, which is the same beside every place.
  struct Height {
    float y;
    float cost;
  };
  std::vector<Height> heights;
  heights.reserve(ys.size());
  for (const float y : ys) {
    const float rise = y - y0;
    if (rise > MostRise || rise < -MostDrop || y + extent.top > area.top || y + extent.bottom < area.bottom) continue;
    heights.push_back({y, rise >= 0 ? rise : -rise * DropCost});
  }
  std::optional<Spot> nearest;
  for (const float x : xs) {
    if (std::abs(x - x0) > MostShift || x + extent.left < area.left || x + extent.right > area.right) continue;
    const float shift = std::abs(x - x0) * ShiftCost;
    // No height costs less than nothing, so a step aside that costs as much as the nearest place found leads nowhere.
    if (nearest && !(shift < nearest->cost)) continue;
    for (const auto& [y, rise] : heights) {
      const float cost = rise + shift;
      // Only a nearer place is looked at, so that the first of those as near stays.
      if ((!nearest || cost < nearest->cost) && isClear(x, y)) nearest = Spot{x, y, cost};
    }
  }
  return nearest;
}

bool isFlying(const Flying& flying, const CombatTextBase& shown) {
  const CombatTextBase* text = flying.text.get();
  return text && text != &shown && text->object().isActiveInHierarchy();
}

}  // namespace

int CombatTextLayout::flightsKept() { return countOf(keptFlights); }

bool CombatTextLayout::Place(CombatTextBase& text, Vec3 wanted, double weight) {
  std::erase_if(inTheAir, [&](const Flying& flying) { return !isFlying(flying, text); });
  Flying placed{&text, flightOf(text), 0, 0, weight};
  const Box extent = placed.flight->from(*text.anim);
  const Box area = battleArea();
  const float x0 = within(wanted.x, extent.left, extent.right, area.left, area.right);
  const float y0 = within(wanted.y, extent.bottom, extent.top, area.bottom, area.top);
  const Box reach = Box{-MostShift, MostShift, -MostDrop, MostRise}.at(x0, y0) | extent.at(x0, y0);
  const Box searched{reach.left + extent.left, reach.right + extent.right, reach.bottom + extent.bottom,
                     reach.top + extent.top};
  std::vector<Box> others;
  std::vector<Flying*> near;
  others.reserve(inTheAir.size());
  near.reserve(inTheAir.size());
  for (Flying& flying : inTheAir) {
    const Box covered = flying.covers();
    if (!covered.meets(searched)) continue;
    others.push_back(covered);
    near.push_back(&flying);
  }
  std::optional<Spot> chosen = nearestClear(x0, y0, extent, area, others);
  if (!chosen) {
    // No room: the text asked for takes its place if it outweighs all that is in the way there, or goes itself.
    const Box box = extent.at(x0, y0);
    std::vector<Flying*> inTheWay;
    for (size_t i = 0; i < near.size(); ++i) {
      if (others[i].meets(box)) inTheWay.push_back(near[i]);
    }
    if (std::ranges::any_of(inTheWay, [&](const Flying* other) { return other->weight >= weight; })) {
      text.OnAnimationEnd();
      return false;
    }
    for (Flying* other : inTheWay) other->text->OnAnimationEnd();
    chosen = Spot{x0, y0, 0};
  }
  placed.x = chosen->x;
  placed.y = chosen->y;
  text.object().setWorldPosition({chosen->x, chosen->y, -chosen->y});
  inTheAir.push_back(std::move(placed));
  return true;
}
