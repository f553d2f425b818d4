#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace ArenaLogic {

/// How the report of a battle's end went.
enum class Outcome { Loss, Win, Failed };

void Info(Callback<> cb);
void ArenaPage(Callback<> cb);
void RefreshTarget(Callback<> cb);
/// `targetId` is the opponent's player id.
void Start(int targetId, Callback<> cb, Callback<> failCb = {});
void End(bool isWin, Callback<Outcome> cb);
void BuyTicket(int buyCount, Callback<RefList<ResultItem>> cb);

}  // namespace ArenaLogic
