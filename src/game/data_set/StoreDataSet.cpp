/*
 * Holds one result list in file scope; each set replaces it whole, and reads return the latest.
 */
#include "game/data_set/StoreDataSet.h"

#include "game/reward/ResultItem.h"

namespace StoreDataSet {
namespace {

RefList<ResultItem> lastResult;

}  // namespace

RefList<ResultItem> storeResultList() { return lastResult; }

void setStoreResultList(RefList<ResultItem> items) { lastResult = std::move(items); }

}  // namespace StoreDataSet
