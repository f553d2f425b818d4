#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace MagiciteMineLogic {

/// A failure shows nothing.
void BattleStart(int stage, Callback<> cb, Callback<> failCb = {});
/// `level` is the one that the mine's boss reached. `failCb` runs after the common error popup has been raised.
void BattleEnd(int battleId, int level, Callback<> cb, Callback<> failCb = {});
void Sweep(int stage, int count, Callback<RefList<ResultItem>> cb);
void BuyTicket(Callback<Ref<ResultItem>> cb);
void BuyTicketAdv(Callback<Ref<ResultItem>> cb);

}  // namespace MagiciteMineLogic
