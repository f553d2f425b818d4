#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace FamiliarLogic {

void Enchant(int id, Callback<> cb);
void MultiEnchant(int id, int amount, Callback<> cb);
/// `cb` receives the refund.
void Reset(int id, Callback<Ref<ResultItem>> cb);
void Evolution(int id, Callback<> cb);
void Transcend(int familiarId, int effectId, Callback<> cb);

void skinChange(int skinId, Callback<> cb);
void skinUnEquip(Callback<> cb);
/// Nothing in the game calls it.
void skinBuy(int skinId, Callback<> cb);

}  // namespace FamiliarLogic
