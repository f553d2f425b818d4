#pragma once

#include "base/BBNumber.h"
#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

/// The floor battles. Their replies carry no mission block.
namespace GVGLogic {

void Page(Callback<> cb);
/// A failure shows nothing.
void BattleStart(int floor, Callback<> cb, Callback<> failCb = {});
/// `failCb` runs after the common error popup has been raised.
void BattleEnd(int battleId, int battleFloor, int level, BBNumber damage, Callback<> cb, Callback<> failCb = {});
void Sweep(int floor, int count, Callback<RefList<ResultItem>> cb);
void BuyTicket(int count, Callback<Ref<ResultItem>> cb);
void BuyShop(int shopId, int pickId, int count, Callback<RefList<ResultItem>> cb);

// The claims of the pass.
void ClearBase(int level, Callback<RefList<ResultItem>> cb);
void ClearGold(int level, Callback<RefList<ResultItem>> cb);
void ClearAll(Callback<RefList<ResultItem>> cb);

/// Plays the mode's story once, when its floor has just been cleared. Nothing in the game calls it: no story is
/// written for the mode yet.
void PlayGVGCutscene();

}  // namespace GVGLogic
