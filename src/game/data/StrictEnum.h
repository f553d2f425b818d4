#pragma once

#include "base/Error.h"
#include "base/Json.h"

/// Reads a member that has no default: throws `Error` unless it names an enumerator in its exact letter case.
template <NamedEnum E>
void readStrict(const Json& json, std::string_view key, E& field) {
  const std::string name = json.at(key).text();
  const auto value = parseEnum<E>(name);
  if (!value) throw Error("\"{}\": unknown name \"{}\"", key, name);
  field = *value;
}
