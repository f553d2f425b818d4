/*
 * Searches the entries in order. A key repeated in the initializer list stays twice: `find` sees
 * the first, `erase` drops both.
 */
#include "util/Param.h"

#include <algorithm>

#include "base/Error.h"

void Param::erase(std::string_view key) {
  std::erase_if(_entries, [key](const Entry& entry) { return entry.key == key; });
}

const std::any* Param::find(std::string_view key) const {
  const auto found = std::ranges::find(_entries, key, &Entry::key);
  return found == _entries.end() ? nullptr : &found->value;
}

// Reached when the cast in `get` yields null, which `has` splits into wrong type and absent key.
void Param::throwUnreadable(std::string_view key, std::string_view type) const {
  if (has(key)) throw Error("the parameter \"{}\" is not a {}", key, type);
  throw Error("the parameter \"{}\" is missing", key);
}
