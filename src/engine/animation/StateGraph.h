#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine/animation/Curve.h"

namespace engine {

class Catalog;

/// The layers, states and transitions that an `Animator` runs, authored in assets/animators. See docs/art.md.
struct StateGraph {
  struct Condition {
    int parameter;
    /// '=', '<', '>', or '!' for "is not".
    char comparison;
    float value;
  };
  struct Transition {
    int target;
    std::vector<Condition> conditions;
  };
  struct State {
    std::string name;
    Clip clip;
    bool loops = false;
    /// The parameter that scales the clip's speed, or -1.
    int speedParameter = -1;
    /// The state that follows the clip's end, or -1.
    int next = -1;
    /// The state's own first, then those from any state.
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    /// It starts in the first.
    std::vector<State> states;
  };

  /// Empty for a key that nothing defines.
  static Ref<StateGraph> find(std::string_view key);
  static Catalog& catalog();

  explicit StateGraph(const Json& definition);

  std::vector<std::string> parameters;
  std::vector<float> defaults;
  std::vector<Layer> layers;

 private:
  int parameter(std::string_view name);
  Condition conditionOf(std::string_view text);
  Layer layerOf(std::string name, const Json& json);
};

}  // namespace engine
