#include "game/logic/GachaLogic.h"

#include "game/data_set/HeroDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"

using namespace Operation;

namespace GachaLogic {
namespace {

struct Slots {
  Callback<> pageCb;
  Callback<RefList<HeroView>> gachaCb;
  Callback<Ref<ResultItem>> mileageCb;
} slots;

/// A pull or an exchange brings the one banner's mileage.
void storeMileage(const Response& res) {
  GachaDataSet::setPlayerGacha(res.json);
  GachaDataSet::updateGachaAdjust(res.json);
}

/// The page brings the mileage of every banner, over the tables that it has just reloaded.
void afterGachaPage(const Response& res) {
  GachaDataSet::initModel(res.json);
  GachaDataSet::setPlayerGacha(res.json);
  GachaDataSet::updateGachaAdjustList(res.json);
  finish(slots.pageCb);
}

void afterPickGacha(const Response& res) {
  storeMileage(res);
  // No mission toast: it would give the pull away.
  applyResult(res, {.between = [&] { HeroLogic::storeRoster(res); }, .toasts = false});
  finish(slots.gachaCb, HeroDataSet::setHeroViewList(res.json));
}

void afterUseMileage(const Response& res) {
  storeMileage(res);
  const auto gained = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne);
  finish(slots.mileageCb, gained);
}

}  // namespace

void gachaPage(Callback<> cb) {
  slots.pageCb = std::move(cb);
  send("gacha/data", {}, afterGachaPage);
}

void pickGacha(int gachaId, int count, GachaDataSet::GachaCostType costType, Callback<RefList<HeroView>> cb) {
  slots.gachaCb = std::move(cb);
  send("gacha/pick", {{"type", gachaId}, {"count", count}, {"cost_type", costType}}, afterPickGacha);
}

void useMileageNormal(Callback<Ref<ResultItem>> cb) {
  slots.mileageCb = std::move(cb);
  send("gacha/use_mileage_normal", {}, afterUseMileage);
}

void useMileageEvent(int gachaId, int heroId, Callback<Ref<ResultItem>> cb) {
  slots.mileageCb = std::move(cb);
  send("gacha/use_mileage_event", {{"type", gachaId}, {"hero_id", heroId}}, afterUseMileage);
}

}  // namespace GachaLogic
