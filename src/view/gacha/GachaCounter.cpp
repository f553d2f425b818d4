/*
 * Prices the single and multi pulls, shows what the player holds, and turns a button click into a
 * confirmed pull. Each offer is built afresh when needed and reads the player's current tickets
 * and cash, so labels, affordability and payment follow the same rule. A click goes through
 * confirm, which ends either in the shop prompt or, after a yes, in the derived page's pull.
 */
#include "view/gacha/GachaCounter.h"

#include "game/data/gacha/GachaModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

using Target = ResultItem::Target;

/// A pull is paid with tickets whenever the player has enough of them.
struct GachaCounter::Offer {
  int count;
  int tickets;
  int cash;
  const char* noticeKey;

  static Offer single() {
    return {1, 1, GachaDataSet::getGachaConstModel()->one_gacha_price, "GACHA.RECRUIT_NOTICE_1"};
  }
  // Ten tickets buy eleven pulls, so count goes to pull while tickets is what gets compared and
  // priced.
  static Offer multi() {
    return {11, 10, GachaDataSet::getGachaConstModel()->multi_gacha_price, "GACHA.RECRUIT_NOTICE_11"};
  }

  // Tickets cover the whole offer or none of it: with 9 tickets, a multi pull is priced entirely
  // in cash.
  bool usesTickets() const { return PlayerDataSet::playerResource()->gacha_ticket >= tickets; }
  bool isAffordable() const { return usesTickets() || PlayerDataSet::isCashEnough(cash); }
  std::string price() const {
    return usesTickets() ? ResultItemUtil::getAmountStr(Target::GachaTicket, tickets, true)
                         : ResultItemUtil::getAmountStr(Target::Cash, cash, true);
  }
};

void GachaCounter::onCreate() {
  UIBase::onCreate();
  _cashEnumObj->OnCreate(Target::Cash);
  _ticketEnumObj->OnCreate(Target::GachaTicket);
  _oneGachaBtn.onClick(this, [this] { confirm(Offer::single()); });
  _multiGachaBtn.onClick(this, [this] { confirm(Offer::multi()); });
}

void GachaCounter::confirm(const Offer& offer) {
  if (!offer.isAffordable()) return UIManager::showPurchaseInducement({this, &GachaCounter::onLeftForShop});
  // Settled before the popup opens, so the currency handed to pull matches the price shown in the
  // question.
  const auto costType = offer.usesTickets() ? GachaCostType::GachaTicket : GachaCostType::Cash;
  // The capture copies the offer, because the caller's temporary is gone by the time the player
  // answers.
  UIManager::showYesnoPopup(Locale::getValue(offer.noticeKey, offer.price()),
                            {this, [=, this] { pull(offer.count, costType); }});
}

void GachaCounter::BuildResource() const {
  _cashEnumObj->BuildValue(PlayerDataSet::playerCash()->totalCash());
  _ticketEnumObj->BuildValue(PlayerDataSet::playerResource()->gacha_ticket);
}

void GachaCounter::BuildInfo() const {
  _oneGachaPriceText.set(Offer::single().price());
  _multiGachaPriceText.set(Offer::multi().price());
  _oneGachaBtn.setProperty("lacking", !Offer::single().isAffordable());
  _multiGachaBtn.setProperty("lacking", !Offer::multi().isAffordable());
}

void GachaCounter::followCash() {
  listen(MM::Key::ChangeCash, [this] {
    BuildResource();
    BuildInfo();
  });
}

int GachaCounter::mileageOf(int gachaId) {
  const auto adjust = GachaDataSet::getGachaAdjust(gachaId);
  // A gacha without an adjust record counts as zero mileage.
  return adjust ? adjust->mileage : 0;
}

std::string GachaCounter::mileageText(int gachaId) {
  const auto gacha = GachaDataSet::getGachaModel(gachaId);
  return gacha ? ZUtil::commaNotation(mileageOf(gachaId)) + "/" + ZUtil::commaNotation(gacha->mileage_max) : "0/100";
}
