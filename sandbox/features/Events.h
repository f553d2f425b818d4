#pragma once

#include <string_view>

namespace sandbox {

class Call;

/// The factor of the boost of that type (a `boost_model` type such as "ReturnMagiciteBonus") that runs now; 1 for none.
double eventBoost(Call& call, std::string_view boostType);

}  // namespace sandbox
