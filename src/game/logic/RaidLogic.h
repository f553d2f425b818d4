#pragma once

#include <cstdint>

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "base/Ref.h"

struct PlayerRaidBattle;
struct RaidBattleInfo;
struct ResultItem;

namespace RaidLogic {

void Page(Callback<> cb);
void Summon(bool useAdv, int tier, int level, Callback<> cb);
void BattleStart(int64_t battleId, Callback<> cb, Callback<> failCb = {});
/// `cb` receives whether a new level can be swept, and whether the report went through.
void BattleFinish(int64_t battleId, BBNumber damage, BBNumber remainHp, bool isWin, Callback<bool, bool> cb);
void BattleMember(int64_t battleId, Callback<RefList<PlayerRaidBattle>> cb);
/// Settles a raid that has ended.
void Calculate(int64_t battleId, Callback<Ref<RaidBattleInfo>, RefList<ResultItem>> cb);
/// `cb` receives the wins, the losses and the rewards.
void CalculateAll(Callback<int, int, RefList<ResultItem>> cb);
void Sweep(int64_t battleId, Callback<RefList<ResultItem>> cb);

// Searches for rewards, paid with raid points, with cash or with an ad.
void Search(int count, Callback<RefList<ResultItem>> cb);
void SearchDia(int count, Callback<RefList<ResultItem>> cb);
void SearchAdv(Callback<RefList<ResultItem>> cb);

}  // namespace RaidLogic
