#pragma once

#include <string_view>

/// The qualified name of a type, for messages. Works for types that are only declared.
template <class T>
constexpr std::string_view typeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr auto first = signature.find("T = ") + 4;
  return signature.substr(first, signature.find_first_of(";]", first) - first);
}
