#pragma once

#include "base/Enum.h"

/// What the battle is doing. Most contents have a mode that prepares the field ("Ready") and one that fights.
NAMED_ENUM(GameMode, None, Stage, StageBoss, Arena, ArenaReady, Island, IslandReady, SoulDungeonReady, SoulDungeon,
           TowerReady, Tower, RaidReady, Raid, CaptainPromoteReady, CaptainPromote, WastelandReady, Wasteland,
           EventDungeonReady, EventDungeon, GuildBossReady, GuildBoss, MagiciteReady, MagiciteCombat, CaptainAwakeReady,
           CaptainAwakeBattle, GVGReady, GVGCombat);

/// Which battle the HUD serves.
NAMED_ENUM(BattleInfoType, StoryBoss, Arena, PromoteBattle, Souldungeon, WastelandBoss, Tower, RaidBoss, EventBoss,
           FlyIsland, GuildBoss, MagiciteMine, AwakenBattle);
