#pragma once

#include "base/Callback.h"
#include "game/reward/ResultItem.h"

/// What the server hears of the stage chain, which otherwise runs on the client.
namespace StageLogic {

void BossStart(int stageId, Callback<> cb);
/// `cb` receives what was gained. When the report fails, `failCb` runs after the common error popup has been raised.
void BossEnd(bool isWin, int skillCount, int criticalCount, int hitCount, bool isTimeOut, bool isFirstHitKill,
             Callback<RefList<ResultItem>> cb, Callback<> failCb = {});
/// A win that does not arrive is sent again a few times.
void EliteProgression(int stage, bool isWin, Callback<> cb = {});
void stageProgression(int stageId, bool isWin, Callback<> cb = {});

}  // namespace StageLogic
