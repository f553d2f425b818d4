#pragma once

#include <cstdint>

namespace sandbox {

class Call;

/// The mana that the engine's cores earn in that many seconds, in whole ticks, with every bonus that holds now.
double engineMana(Call& call, int64_t seconds);
/// The fewest seconds in which a level of a core earns what it cost, at the lowest price that the tables and the
/// player's discounts allow and without the bonuses to what it earns.
double fastestManaPayback(Call& call);
/// Tells the missions how many cores the player has opened.
void countCoresOpened(Call& call);

}  // namespace sandbox
