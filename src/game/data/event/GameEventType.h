/*
 * Names the kinds of event, audience, display and mini-game; each list starts with the value that
 * the data types use as default.
 */
#pragma once

#include "base/Enum.h"

NAMED_ENUM(GameEventType, NONE, EventAttendance, PeriodMission, PickUp, EventPass, Buff, InfoOnly, HolidayEvent,
           SeasonalEvent, DungeonEvent, SeasonPass, RaidPass, EventBoost, HotTime, ShortEvent);
NAMED_ENUM(EventTargetType, Everyone, Newbie, Return);
NAMED_ENUM(EventShowType, NONE, BannerOnly, PageOnly, All);
NAMED_ENUM(MiniGameType, NONE, StarMachine, BlueMarble, Roulette, Oven);
NAMED_ENUM(ShortMiniGameType, NONE, Mining, Trading);
