#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace FlyIslandLogic {

void page(Callback<> cb);
/// A failure shows nothing.
void start(int flyIslandId, int floor, Callback<> cb, Callback<> failCb = {});
/// The island of the last `start`.
int battleFlyIslandId();
// For both ends, `failCb` runs after the common error popup has been raised.
void win(int battleId, Callback<> cb, Callback<> failCb = {});
void lose(int battleId, Callback<> cb, Callback<> failCb = {});
void sweep(int flyIslandId, int stage, int count, Callback<> cb);
void buyTicket(int buyCount, Callback<RefList<ResultItem>> cb);

}  // namespace FlyIslandLogic
