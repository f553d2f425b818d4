/*
 * Sends the cash purchase, keeps the resulting items in StoreDataSet and then runs the callback,
 * which takes no arguments and can read them there.
 */
#include "game/logic/StoreLogic.h"

#include "game/data_set/StoreDataSet.h"
#include "game/logic/Operation.h"

namespace StoreLogic {

using namespace Operation;

namespace {

Callback<> _buyCashCb;

}  // namespace

static void AfterBuyCash(const Response& res) {
  StoreDataSet::setStoreResultList(applyResult(res, {.missions = false}));
  finish(_buyCashCb);
}

void BuyCash(int value, Callback<> cb) {
  _buyCashCb = std::move(cb);
  send("store/buy_cash", {{"value", value}}, AfterBuyCash);
}

}  // namespace StoreLogic
