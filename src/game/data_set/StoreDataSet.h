#pragma once

#include "base/Ref.h"

struct ResultItem;

namespace StoreDataSet {

/// What the last purchase in the cash store gave and cost.
RefList<ResultItem> storeResultList();
void setStoreResultList(RefList<ResultItem> items);

}  // namespace StoreDataSet
