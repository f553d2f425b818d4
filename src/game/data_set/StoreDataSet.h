#pragma once

#include "base/Ref.h"

struct ResultItem;

namespace StoreDataSet {

/// What the last purchase in the cash store gave and cost. Nothing in the game calls it.
RefList<ResultItem> storeResultList();
void setStoreResultList(RefList<ResultItem> items);

}  // namespace StoreDataSet
