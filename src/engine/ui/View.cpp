/*
 * Resolves groups of items and the keys that their object names stand for.
 */
#include "engine/ui/View.h"

#include "base/Error.h"
#include "base/Text.h"

namespace ui {

int Nodes::keyOf(const Node& node, const EnumTable* names) {
  const auto& name = node.object().name;
  // With a table the name must be one of its entries, otherwise a whole number.
  if (const auto key = names ? names->parse(name, false) : text::tryInt(name)) return *key;
  throw Error("{} is not named for a key of its map", node.object().path());
}

Nodes View::children(std::initializer_list<std::string_view> paths) const {
  return Nodes(mapped(paths, [this](std::string_view path) { return child(path); }));
}

}  // namespace ui
