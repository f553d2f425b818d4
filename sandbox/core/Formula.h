#pragma once

#include <string_view>

#include "base/Json.h"

namespace sandbox {

/// The value of a formula such as "round(100 * 1.08 ^ level)", whose names are members of `variables`.
Json evaluate(std::string_view formula, const Json& variables);

/// A text of a table with its formulas worked out: "= 1 + 1" is 2, "a{= 1 + 1}" is "a2", "=big 20" is "2.000000E+001".
Json resolve(std::string_view text, const Json& variables);

/// A big number as it travels.
std::string bigText(double value);

}  // namespace sandbox
