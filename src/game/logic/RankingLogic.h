#pragma once

#include "base/Callback.h"

struct Response;

/// Each request brings a whole board into `RankingDataSet`. The newcomers' boards take the place of the ordinary ones.
namespace RankingLogic {

void rankingStage(Callback<> cb);
void rankingNewbieStage(Callback<> cb);
void rankingHero(Callback<> cb);
void rankingNewbieHero(Callback<> cb);
void rankingArena(Callback<> cb);
void rankingTower(Callback<> cb);
void rankingWasteland(Callback<> cb);
void rankingEventSeasonal(Callback<> cb);
/// Nothing in the game calls it.
void rankingEventDungeon(Callback<> cb);
void rankingGuildFame(Callback<> cb);
void rankingGuildBoss(Callback<> cb);

/// The seasonal event's own ranking reply carries the same members.
void storeSeasonalBoards(const Response& res);

}  // namespace RankingLogic
