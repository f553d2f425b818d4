#pragma once

#include "base/Enum.h"

/// `CombatUnit::UnitType`, for code that needs no more than the kind.
NAMED_ENUM(UnitType, none, player_captain, enemy_captain, hero, monster, boss, wasteland_boss, enemy_souldungeon,
           enemy_hero, enemy_promote, event_boss, guildraid_boss, magicite_crystal);

/// `CombatGroup::GroupType`.
NAMED_ENUM(GroupType, none, player, enemy_monster, enemy_player);
