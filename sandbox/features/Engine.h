#pragma once

#include <cstdint>

namespace sandbox {

class Call;

/// The mana that the engine's cores earn in that many seconds, in whole ticks, with every bonus that holds now.
double engineMana(Call& call, int64_t seconds);

}  // namespace sandbox
