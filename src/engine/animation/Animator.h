#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BoundClip.h"
#include "engine/animation/StateGraph.h"
#include "engine/core/Signal.h"

namespace engine {

/// Runs a state graph on the objects at and below its own. Each layer takes at most one transition a frame; a layer of
/// weight 0 stands still. What a state's clip has moved goes back when the state is left.
class Animator final : public Component {
 public:
  /// `json` is a key of assets/animators, or a graph.
  void configure(const Json& json);

  // A name that the graph never mentions is ignored, and reads 0.
  /// Stays set until a transition uses it.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name) { setFloat(name, 0); }
  void setBool(std::string_view name, bool value) { setFloat(name, value); }
  void setInteger(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;

  int layerCount() const { return countOf(_layers); }
  /// -1 when there is no such layer.
  int layerIndex(std::string_view name) const;
  /// The first layer always has its full weight.
  void setLayerWeight(int layer, float weight);

  /// Parameters back to their defaults, and every layer into its first state, at once.
  void rebind();
  /// Enters the state of that name at once, `progress` of the way through its clip.
  void play(std::string_view state, float progress = 0);
  const std::string& stateName(int layer = 0) const { return _layers.at(layer).state().name; }
  /// How far the layer is into its state's clip, in seconds of the clip.
  float stateTime(int layer = 0) const { return _layers.at(layer).playhead.time(); }
  const StateGraph& graph() const { return *_graph; }
  /// For what is worked out of the graph and kept: while held, its states stay where they are.
  const Ref<StateGraph>& sharedGraph() const { return _graph; }
  /// The length of the clip of the first state of that name.
  std::optional<float> clipLength(std::string_view state) const;

  float speed = 1;
  bool isRealTime = false;
  Signal<const std::string&> onStateEntered;

  void onStart() override;
  void onAnimate() override;

 private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };
  struct Layer {
    const StateGraph::Layer* definition;
    std::vector<BoundClip> clips;
    float weight;
    int current = 0;
    Playhead playhead;
    /// The `_changes` at which none of the current state's transitions held, or -1: until a parameter changes, none
    /// will, and every unit's animator asks in every frame.
    int64_t settledAt = -1;

    const StateGraph::State& state() const { return definition->states[current]; }
    void apply() const { clips[current].apply(playhead.time(), weight); }
  };

  Parameter* parameter(std::string_view name);
  void assign(Parameter& parameter, Parameter value);
  bool holds(const StateGraph::Condition& condition) const;
  /// Uses up the triggers of the transition that it chooses. -1 when the layer stays.
  int chooseState(Layer& layer);
  void enter(Layer& layer, int state);
  void advance(Layer& layer, double step);

  Ref<StateGraph> _graph;
  std::vector<Parameter> _parameters;
  /// The parameter found last by its name, which is looked at first: a unit sets its speed in every frame.
  size_t _lastFound = 0;
  int64_t _changes = 0;  // of the parameters
  std::vector<Layer> _layers;
  bool _hasEntered = false;
};

}  // namespace engine
