#pragma once

class CombatMain;

/// Gives the battle its state for each game mode.
void AddCombatStates(CombatMain& combatMain);
