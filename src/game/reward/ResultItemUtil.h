#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/assets/Sprite.h"
#include "game/reward/ResultItem.h"

struct Response;

/// Applies the rewards of a reply, and gives any reward its texts, icons and popups.
namespace ResultItemUtil {

struct InventoryView {
  ResultItem::Target target = ResultItem::Target::None;
  int id = 0;
  BBNumber amount;
};

// Each of these three applies every item of the reply's "result", costs and gains alike; a handler names the one it
// takes to `Operation::applyResult`, which applies the reply once. A reply without "result" gives an empty list.
RefList<ResultItem> setResultItemList(const Response& res);
/// The gains, in the reply's order.
RefList<ResultItem> setResultItemAndGetAcquireList(const Response& res);
/// The first gain, for an operation that grants one; empty when there is none, and it warns when there are several.
Ref<ResultItem> setResultItemAndGetAcquireOne(const Response& res);

/// Sums entries of the same target and id into new entries, in the order of their first. Pieces of equipment stay
/// apart. The given list and its entries are left as they were.
RefList<ResultItem> MergeResultItemList(const RefList<ResultItem>& list);

Ref<ResultItem> MakeResultItem(ResultItem::Target target, int rewardId, BBNumber rewardValue);
template <std::integral Amount>
Ref<ResultItem> MakeResultItem(ResultItem::Target target, int rewardId, Amount rewardValue) {
  auto item = MakeResultItem(target, rewardId, BBNumber());
  item->amount = rewardValue;
  return item;
}

/// `isDefault` asks for the name of the kind ("Hero") and not of the thing.
std::string GetName(ResultItem::Target target, int rewardId, bool isDefault = false);
std::string GetDesc(ResultItem::Target target, int rewardId);

bool IsUseBBNumber(ResultItem::Target target);
/// `useEmoji` puts the target's inline icon in front.
std::string getAmountStr(ResultItem::Target target, BBNumber amount, bool useEmoji = false);
std::string getAmountStr(ResultItem::Target target, int targetId, int64_t amount, bool useEmoji);
template <std::integral Amount>
std::string getAmountStr(ResultItem::Target target, Amount amount, bool useEmoji = false) {
  return getAmountStr(target, 0, amount, useEmoji);
}
std::string GetEmojiAmountStr(ResultItem::Target target, int targetId, std::string_view amountStr);
/// Nothing in the game calls it.
std::string GetCurrentMaxAmountStr(ResultItem::Target target, int targetId, int64_t amount, int64_t maxAmount,
                                   bool useEmoji);
std::string getNameAmount(ResultItem::Target target, int rewardId, BBNumber amount);
std::string getNameAmount(const ResultItem& item);

engine::Sprite getResultItemSprite(ResultItem::Target target, int id = 0);
engine::Sprite getResultItemSmallSprite(ResultItem::Target target, int id = 0);

/// `selectCb` receives the id of the chosen entry.
void ShowPickItemPopup(ResultItem::Target rewardType, int rewardId, Callback<int> selectCb);
void ShowGetResultItemPopup(const Ref<ResultItem>& item, Callback<> cb = {});
/// The first entry's target chooses the screen. An empty list shows nothing and does not call back.
void ShowGetResultItemPopup(const RefList<ResultItem>& list, Callback<> cb = {});

std::vector<InventoryView> GetInventoryList();
std::vector<InventoryView> GetInventorySoulList();

}  // namespace ResultItemUtil
