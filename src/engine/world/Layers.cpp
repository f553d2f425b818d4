/*
 * Numbers layer names from 1 in the order they are first asked for.
 */
#include "engine/world/Layers.h"

#include "base/Containers.h"

namespace engine::Layers {

int id(std::string_view name) {
  static std::vector<std::string> names;
  if (!contains(names, name)) names.emplace_back(name);
  return indexOf(names, name) + 1;
}

}  // namespace engine::Layers
