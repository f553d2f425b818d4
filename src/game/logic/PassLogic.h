#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

/// The callback of a claim receives what was gained, merged.
namespace PassLogic {

void ContentsClear(int passId, int level, bool isGold, Callback<RefList<ResultItem>> cb);
void ContentsAllClear(int passId, Callback<RefList<ResultItem>> cb);
void SeasonPage(Callback<> cb);
void SeasonClear(int passId, int level, bool isGold, Callback<RefList<ResultItem>> cb);
void SeasonAllClear(int passId, Callback<RefList<ResultItem>> cb);

}  // namespace PassLogic
