/*
 * Drives the layers of a state graph frame by frame. The setters change parameters that all layers
 * share; onAnimate then lets each layer with weight choose a transition, enters the new state and
 * walks its clip, calling the clip's events on the way. A count of parameter changes spares
 * settled layers from testing their conditions again.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"

namespace engine {

void Animator::configure(const Json& json) {
  _graph = json.isText() ? StateGraph::find(json.text()) : makeRef<StateGraph>(StateGraph::catalog().expand(json));
  if (!_graph) throw Error("There is no animator {}", json.text());
  isRealTime = json["real_time"].asBool(false);
  _parameters = mapped(_graph->defaults, [](float value) { return Parameter{value}; });
  // Layers and bound clips point into the graph, which _graph keeps alive. Binding also notes the
  // values that the objects have now, to which restore returns.
  _layers = mapped(_graph->layers, [&](const StateGraph::Layer& layer) {
    const auto bind = [&](const StateGraph::State& state) { return BoundClip(state.clip, object()); };
    return Layer{&layer, mapped(layer.states, bind), layer.weight};
  });
}

Animator::Parameter* Animator::parameter(std::string_view name) {
  // The one found last is the first of its name, as a search would find it.
  const auto& names = _graph->parameters;
  if (_lastFound < names.size() && names[_lastFound] == name) return &_parameters[_lastFound];
  const int index = indexOf(names, name);
  if (index < 0) return nullptr;
  _lastFound = index;
  return &_parameters[index];
}

// After configure, parameters have to change through here: a write that is not counted would leave
// a settled layer with its old answer.
void Animator::assign(Parameter& parameter, Parameter value) {
  // A value that is no number is never the same.
  if (parameter.value != value.value || parameter.isTrigger != value.isTrigger) ++_changes;
  parameter = value;
}

void Animator::setTrigger(std::string_view name) {
  if (Parameter* found = parameter(name)) assign(*found, {1, true});
}

void Animator::setFloat(std::string_view name, float value) {
  // A plain value also clears the trigger mark, so a transition that tests it will not use it up.
  if (Parameter* found = parameter(name)) assign(*found, {value});
}

float Animator::getFloat(std::string_view name) const {
  const int index = indexOf(_graph->parameters, name);
  return index < 0 ? 0 : _parameters[index].value;
}

int Animator::layerIndex(std::string_view name) const {
  return indexOf(std::views::transform(_graph->layers, &StateGraph::Layer::name), name);
}

void Animator::setLayerWeight(int index, float weight) {
  Layer& layer = _layers.at(index);
  if (index == 0 || layer.weight == weight) return;
  layer.weight = weight;
  // At weight 0 this puts the resting values back. Nothing later would, as onAnimate passes over
  // such a layer.
  layer.apply();
}

void Animator::rebind() {
  _hasEntered = true;
  for (size_t i = 0; i < _parameters.size(); ++i) assign(_parameters[i], {_graph->defaults[i]});
  for (Layer& layer : _layers) enter(layer, 0);
}

void Animator::play(std::string_view state, float progress) {
  // Only the first layer that has the state enters it; the others stay as they are.
  for (Layer& layer : _layers) {
    const int index = indexOf(mapped(layer.definition->states, &StateGraph::State::name), state);
    if (index < 0) continue;
    _hasEntered = true;
    enter(layer, index);
    // This has to follow enter, which sets the playhead back to the start. A progress of 0.5 in a
    // clip of 2 seconds goes to 1 second, and the events before that are not called.
    layer.playhead.seek(layer.state().clip, progress * layer.state().clip.length);
    layer.apply();
    return;
  }
  throw Error("The animator of {} has no state {}", object().path(), state);
}

std::optional<float> Animator::clipLength(std::string_view name) const {
  for (const auto& layer : _graph->layers) {
    for (const auto& state : layer.states) {
      if (state.name == name) return state.clip.length;
    }
  }
  return std::nullopt;
}

void Animator::onStart() {
  // rebind and play set the flag too, so a start that comes after them keeps the states they
  // entered.
  if (std::exchange(_hasEntered, true)) return;
  for (Layer& layer : _layers) enter(layer, 0);
}

void Animator::onAnimate() {
  const double step = speed * (isRealTime ? Clock::unscaledDelta() : Clock::delta());
  for (Layer& layer : _layers) {
    // Asked again for each layer, because an event or a listener of an earlier one may have ended
    // the object's life.
    if (layer.weight <= 0 || !isLive()) continue;
    if (const int state = chooseState(layer); state >= 0) enter(layer, state);
    advance(layer, step);
  }
}

bool Animator::holds(const StateGraph::Condition& condition) const {
  const float value = _parameters[condition.parameter].value;
  switch (condition.comparison) {
    case '=':
      return value == condition.value;
    case '<':
      return value < condition.value;
    case '>':
      return value > condition.value;
    default:
      return value != condition.value;
  }
}

// The first transition in order whose conditions all hold wins, and one without conditions holds
// at once. Failing that, a state whose clip has reached its end, even just one lap of a loop, goes
// on to its next.
int Animator::chooseState(Layer& layer) {
  if (layer.settledAt != _changes) {
    for (const auto& [target, conditions] : layer.state().transitions) {
      if (!std::ranges::all_of(conditions, [&](const auto& condition) { return holds(condition); })) continue;
      for (const auto& condition : conditions) {
        // Using up a trigger counts as a change, so settled layers test again. Layers choose in
        // order, so a later one no longer finds this trigger set.
        if (Parameter& used = _parameters[condition.parameter]; used.isTrigger) assign(used, {});
      }
      return target;
    }
    layer.settledAt = _changes;
  }
  return layer.playhead.isComplete() ? layer.state().next : -1;
}

void Animator::enter(Layer& layer, int state) {
  // Restoring has to come before current changes, since it puts back what the old state's clip
  // moved. A layer without weight has nothing to put back, and changes state without a signal.
  if (layer.weight > 0) layer.clips[layer.current].restore();
  layer.current = state;
  layer.playhead = {};
  // The count of changes starts at 0 and only grows, so -1 never matches it and the new state's
  // transitions are tested.
  layer.settledAt = -1;
  if (layer.weight <= 0) return;
  layer.apply();
  onStateEntered(layer.state().name);
}

void Animator::advance(Layer& layer, double step) {
  const StateGraph::State& state = layer.state();
  if (layer.playhead.isComplete() && !state.loops) return;
  if (state.speedParameter >= 0) step *= _parameters[state.speedParameter].value;
  // The playhead only walks forwards, so a negative speed holds the clip still.
  step = std::max(step, 0.0);
  while (const auto stop = layer.playhead.advance(state.clip, state.loops, step)) {
    if (!stop.event) continue;
    // The called operation finds the objects posed as at the event's time, not as at the end of
    // the step.
    layer.apply();
    guarded(stop.event->name, [&] { ComponentTypes::call(object(), stop.event->name); });
    // The operation may have pooled the object, or sent the layer elsewhere.
    if (!isLive() || &layer.state() != &state) return;
  }
  // Reached only while the layer is still in the same state; after a change, the rest of the step
  // is dropped.
  layer.apply();
}

}  // namespace engine
