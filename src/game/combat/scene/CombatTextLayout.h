#pragma once

#include "engine/core/Geometry.h"

class CombatTextBase;

/// Keeps the battle's floating texts from ever covering each other. A text goes where the whole of its flight, as its
/// animation moves and swells it, stays clear of what the texts already in the air have still to cover: as near as
/// there is room to where it was asked for, above or beside it. Where there is none, the lighter goes: the new text,
/// or those in its way when it outweighs them all.
namespace CombatTextLayout {

/// Damage and heal numbers weigh their amount's powers of ten; words about a unit outweigh any number.
constexpr double StatusWeight = 1e9;

/// How many of the flights worked out are kept for the texts that fly alike, and how many are now.
constexpr int MostFlightsKept = 32;
int flightsKept();

/// For a text just shown, still at its rest pose. False when it went back to its pool instead.
bool Place(CombatTextBase& text, engine::Vec3 wanted, double weight);

}  // namespace CombatTextLayout
