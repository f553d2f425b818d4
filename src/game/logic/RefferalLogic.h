#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

struct RefferalView;
struct ResultItem;

namespace RefferalLogic {

void page(Callback<> cb);
void search(const std::string& name, Callback<RefList<RefferalView>> cb);
/// Names the player who brought this one in.
void refferalPlayer(int refferalId, Callback<> cb);
/// Claims a tier, from 1 to 4: pays the tier and every reached one before it that is still unpaid; `cb` gets all that
/// they paid.
void refferalReward(int slot, Callback<RefList<ResultItem>> cb);

}  // namespace RefferalLogic
