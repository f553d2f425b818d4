#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

/// A broken expectation: bad data, or an empty reference in use. The engine's net logs it and the game plays on.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> pattern, Args&&... args)
      : std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...)) {}
};
