#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace SoulDungeonLogic {

void Page(Callback<> cb);
/// Draws new ghosts, with a free refresh.
void Refresh(Callback<> cb);
void RefreshCube(Callback<> cb);
/// A failure shows nothing.
void Start(int floorId, Callback<> cb, Callback<> failCb = {});
/// `failCb` runs after the common error popup has been raised.
void Win(int battleId, Callback<> cb, Callback<> failCb = {});
/// Shows the result popup itself. Nothing in the game calls it: a lost battle shows its result without a word to
/// the server.
void Lose(int battleId, Callback<> cb, Callback<> failCb = {});
void Sweep(int floorId, Callback<RefList<ResultItem>> cb);

}  // namespace SoulDungeonLogic
