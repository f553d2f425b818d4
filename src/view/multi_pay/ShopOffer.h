#pragma once

#include <functional>

#include "game/reward/ResultItem.h"
#include "util/MM.h"
#include "util/Param.h"

/// An item of any shop, in the terms of buying several of it.
struct ShopOffer {
  static constexpr int SLIDER_MAX_VALUE = 100;
  using Delivery = Callback<RefList<ResultItem>>;

  /// From the parameters that `PopupMultiPayItemScreen` builds.
  static ShopOffer from(const Param& param);

  std::string title;
  Ref<ResultItem> reward;
  ResultItem::Target currency = ResultItem::Target::None;
  int currencyId = 0;
  int64_t cost = 0;  // of one
  std::function<BBNumber()> owned;
  int maxCount = 0;
  std::function<void(int count, Delivery)> buy;
  std::function<void(const RefList<ResultItem>&)> present;
  /// Tells the shop's page of the purchase.
  MM::Key boughtKey{};
};
