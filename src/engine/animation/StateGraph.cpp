/*
 * Builds a state graph from authored JSON, turning the names of states and parameters into indices
 * as it reads. The definition itself forms the first layer, and its "layers" follow in order.
 * Parameters are collected on the way from "params", conditions and speeds into one list that the
 * layers share.
 */
#include "engine/animation/StateGraph.h"

#include "base/Text.h"
#include "engine/world/Catalog.h"

namespace engine {

Catalog& StateGraph::catalog() {
  static Catalog catalog("animators");
  return catalog;
}

Ref<StateGraph> StateGraph::find(std::string_view key) {
  return catalog().cached<StateGraph>(key, [](const Json& definition) { return makeRef<StateGraph>(definition); });
}

StateGraph::StateGraph(const Json& definition) {
  for (const auto& [name, value] : membersOf(definition["params"])) defaults.at(parameter(name)) = value.asFloat();
  layers.push_back(layerOf("base", definition));
  for (const auto& [name, layer] : membersOf(definition["layers"])) {
    layers.push_back(layerOf(name, catalog().expand(layer)));
  }
}

// Finds or adds a name. Both lists grow together and nothing is removed, so an index fits both and
// stays valid. A name that "params" does not list starts at 0.
int StateGraph::parameter(std::string_view name) {
  if (!contains(parameters, name)) {
    parameters.emplace_back(name);
    defaults.push_back(0);
  }
  return indexOf(parameters, name);
}

// "!a" means a is 0, "a" means a is not 0, and "a!=2" gives '!' with 2, since the number starts
// after the last sign.
StateGraph::Condition StateGraph::conditionOf(std::string_view text) {
  if (text.starts_with('!')) return {parameter(text.substr(1)), '=', 0};
  const auto sign = text.find_first_of("=<>!");
  if (sign == text.npos) return {parameter(text), '!', 0};
  const auto number = text.substr(text.find_last_of("=<>") + 1);
  return {parameter(text.substr(0, sign)), text[sign], text::toFloat(number)};
}

StateGraph::Layer StateGraph::layerOf(std::string name, const Json& json) {
  Layer layer{std::move(name), json["weight"].asFloat(1)};
  const auto& states = json.at("states").members();
  // Gathered before any state is built, so that a transition may point to a later one.
  const auto names = mapped(states, &Json::Member::first);
  const auto stateIndex = [&](const std::string& state) {
    if (!contains(names, state)) throw Error("The animator layer {} has no state {}", layer.name, state);
    return indexOf(names, state);
  };
  const auto transitionsOf = [&](const Json& rules) {
    std::vector<Transition> transitions;
    for (const auto& [target, rule] : membersOf(rules)) {
      // "a b|c" makes two transitions to the same target, one with the conditions a and b, the
      // other with c.
      for (const auto& alternative : text::split(rule.text(), "|")) {
        const auto terms = text::split(alternative, " ", text::Empty::Skip);
        transitions.push_back({stateIndex(target), mapped(terms, [&](auto& term) { return conditionOf(term); })});
      }
    }
    return transitions;
  };

  const auto fromAnywhere = transitionsOf(json["any"]);
  for (const auto& [stateName, authored] : states) {
    const Json state = catalog().expand(authored);
    auto transitions = transitionsOf(state["to"]);
    append(transitions, filtered(fromAnywhere, [&](const Transition& transition) {
             // The state being built is not in the list yet, so the count is its own index, and a
             // rule from anywhere never leads a state back into itself. A final state takes none
             // of these rules.
             return transition.target != countOf(layer.states) && !state["final"].asBool(false);
           }));
    layer.states.push_back({stateName, Clip(state["clip"]), state["loop"].asBool(false),
                            state["speed"] ? parameter(state["speed"].text()) : -1,
                            state["next"] ? stateIndex(state["next"].text()) : -1, std::move(transitions)});
  }
  if (layer.states.empty()) throw Error("The animator layer {} has no states", layer.name);
  return layer;
}

}  // namespace engine
