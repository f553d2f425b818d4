#pragma once

#include "base/Callback.h"
#include "game/reward/ResultItem.h"
#include "util/Param.h"

/// An offer of one more use of something, for an ad or for a price.
struct IPopupPayAdv {
  virtual ~IPopupPayAdv() = default;

  virtual int AdvRemainCount() const = 0;
  virtual int AdvTotalCount() const = 0;
  virtual int PayRemainCount() const = 0;
  virtual int PayTotalCount() const = 0;
  virtual ResultItem::Target PayCostType() const = 0;
  /// What the player holds of that currency.
  virtual int64_t PayCurrentValue() const = 0;
  virtual int PayCost() const = 0;
  virtual std::string DescText() const = 0;

  // Each refuses by itself, or calls `refresh` once its purchase has been applied.
  virtual void AdvCb(Callback<> refresh) = 0;
  virtual void PayCb(Callback<> refresh) = 0;
};

/// How to open `UI::Type::PayAdv`.
struct PopupPayAdvScreen {
  static Param MakeParam(Ref<IPopupPayAdv> popupPayAdv) { return {{"popupPayAdv", popupPayAdv}}; }
};
