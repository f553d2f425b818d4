#pragma once

#include "control/ui/UIBase.h"
#include "game/data_set/GachaDataSet.h"
#include "view/widgets/UIObjEnum.h"

/// Base of the two pages that sell pulls: the player's cash and tickets, and the two buttons with their prices.
class GachaCounter : public UIBase {
 public:
  using UIBase::UIBase;
  using GachaCostType = GachaDataSet::GachaCostType;

  void onCreate() override;

 protected:
  /// The player has confirmed a pull.
  virtual void pull(int count, GachaCostType costType) = 0;
  /// The player lacked the cash, and has gone to the shop.
  virtual void onLeftForShop() {}

  void BuildResource() const;
  void BuildInfo() const;
  /// While the page is open, the wallet and the prices' looks follow the cash, which a stage won meanwhile may raise.
  void followCash();
  static int mileageOf(int gachaId);
  static std::string mileageText(int gachaId);

  ui::Button _oneGachaBtn = child("oneGachaBtn");
  ui::Button _multiGachaBtn = child("multiGachaBtn");
  ui::Toggle _skipToggle = child("skipToggle");

 private:
  struct Offer;
  void confirm(const Offer& offer);

  ui::Nested<UIObjEnum> _cashEnumObj = child("cashEnumObj");
  ui::Nested<UIObjEnum> _ticketEnumObj = child("ticketEnumObj");
  ui::Text _oneGachaPriceText = child("oneGachaBtn/costText");
  ui::Text _multiGachaPriceText = child("multiGachaBtn/costText");
};
