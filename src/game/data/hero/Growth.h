#pragma once

#include "game/data/StatMap.h"

struct CaptainCombatData;
struct Hero;

/// The figures that the growth screens show of a knight or the captain, and what a step of growth makes of them. A
/// step is worked out by putting the records that the server will answer with into the caches for as long as the
/// figures take, so that a preview comes from the same stat model as the figures shown once the step is taken: the
/// preview, the gain that the page shows afterwards and the result popup cannot disagree.
namespace Growth {

/// Levels, grades and awakenings to add.
struct Step {
  int levels = 0;
  int grades = 0;
  int awakenings = 0;
};

/// What the growth screens show, in their order.
inline constexpr StatType Shown[] = {StatType::Atk, StatType::MaxHp, StatType::Def, StatType::Penetration};

/// Attack, health, defence and penetration, each rounded as its text shows it. A knight is seen at the level that it
/// fights at.
StatMap ofKnight(const Hero& hero, Step step = {});
StatMap ofCaptain(const CaptainCombatData& captain, Step step = {});

/// A figure rounded as a stat text shows it: whole below a million, and to two decimals of its unit from there.
BBNumber shown(BBNumber value);

}  // namespace Growth
