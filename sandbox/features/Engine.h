#pragma once

#include <cstdint>

namespace sandbox {

class Call;

/// The mana that the engine's cores earn in that many seconds, in whole ticks, with every bonus that holds now.
double engineMana(Call& call, int64_t seconds);
/// Tells the missions how many cores the player has opened.
void countCoresOpened(Call& call);

}  // namespace sandbox
