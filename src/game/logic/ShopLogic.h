#pragma once

#include "base/Callback.h"
#include "game/data/shop/ShopModel.h"

struct ResultItem;

/// The shops that sell for the game's own currencies.
namespace ShopLogic {

void Page(Callback<> cb);
/// `pickId` is the player's choice for an item that offers one, else 0; `cb` receives what was gained.
void BuyToken(ShopTokenModel::ShopTokenType shopType, int id, int pickId, int count, Callback<RefList<ResultItem>> cb);
void PageSkinShop(Callback<> cb);
void ViewPopup(int id, Callback<> cb);
/// The rewards go to the mailbox; `cb` receives them as the table lists them.
void BuySkinShop(int id, Callback<RefList<ResultItem>> cb);
/// `cb` receives what was gained and the slot, from 0. `useMulti` spins ten times.
void MileageRoulette(Callback<RefList<ResultItem>, int> cb, bool useMulti);

}  // namespace ShopLogic
