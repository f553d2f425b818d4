#pragma once

#include <string>

namespace Counter {

/// 1, 2, 3 ... for each name.
int next(const std::string& name);

}  // namespace Counter
