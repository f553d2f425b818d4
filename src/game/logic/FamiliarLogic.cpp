/*
 * Sends the growth and skin operations of the familiars and brings the local data in line with
 * each reply. A call parks its callback in `slots`; the reply handler stores the familiar or skin
 * rows, applies costs, refunds or missions where the operation has them, and finishes the slot
 * last. The operations that touch the heroes as well also pass the reply to
 * `HeroLogic::storeRoster`.
 */
#include "game/logic/FamiliarLogic.h"

#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/CarryingEffectDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"

using namespace Operation;

namespace FamiliarLogic {
namespace {

// One place per operation, holding the latest caller's callback until the reply is handled.
struct Slots {
  Callback<> _enchantCb, _evolutionCb, _transcendCb, _skinChangeCb, _skinUnEquipCb, _skinBuyCb;
  Callback<Ref<ResultItem>> _resetCb;
} slots;

void storeFamiliar(const Response& res) { FamiliarDataSet::updateFamiliar(res.json["familiar"]); }

}  // namespace

// A single enchant is a multiple one with an amount of 1, so both share a request, a handler and
// `_enchantCb`.
void Enchant(int id, Callback<> cb) { MultiEnchant(id, 1, std::move(cb)); }

void MultiEnchant(int id, int amount, Callback<> cb) {
  slots._enchantCb = std::move(cb);
  send("familiar/enchant", {{"familiar_id", id}, {"amount", amount}}, [](const Response& res) {
    // The familiar is stored from within `applyResult`, by its `between` step, and so before the
    // callback is finished.
    applyResult(res, {.between = [&] { storeFamiliar(res); }});
    finish(slots._enchantCb);
  });
}

void Reset(int id, Callback<Ref<ResultItem>> cb) {
  slots._resetCb = std::move(cb);
  send("familiar/reset", {{"familiar_id", id}}, [](const Response& res) {
    // The refund is kept in a local, since the familiar still has to be stored before the caller
    // is handed it.
    const auto refund = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false});
    storeFamiliar(res);
    finish(slots._resetCb, refund);
  });
}

void Evolution(int id, Callback<> cb) {
  slots._evolutionCb = std::move(cb);
  send("familiar/evolution", {{"familiar_id", id}}, [](const Response& res) {
    storeFamiliar(res);
    // The crew's share of the familiar grows with its grade.
    CarryingEffectDataSet::SetPlayerCarryingEffect(res.json["player_carrying_effect"]);
    // Must come before the callback, which may read the heroes again.
    HeroLogic::storeRoster(res);
    applyMissions(res);
    finish(slots._evolutionCb);
  });
}

void Transcend(int familiarId, int effectId, Callback<> cb) {
  slots._transcendCb = std::move(cb);
  send("familiar/transcend", {{"familiar_id", familiarId}, {"effect_id", effectId}}, [](const Response& res) {
    storeFamiliar(res);
    FamiliarDataSet::SetFamiliarTranscendEffect(res.json["familiar_transcend_effect"]);
    // A transcendence also brings its own effect and new feature data; both are stored here ahead
    // of the roster.
    FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Familiar, res.json["familiar_feature_data"]);
    HeroLogic::storeRoster(res);
    applyMissions(res);
    finishEndFirst(slots._transcendCb);
  });
}

void skinChange(int skinId, Callback<> cb) {
  slots._skinChangeCb = std::move(cb);
  send("familiar/skin_change", {{"skin_id", skinId}}, [](const Response& res) {
    // Two rows change: the skin put on and the one worn before. Storing just the first would leave
    // the local copy of the other as it was.
    FamiliarDataSet::setFamiliarSkin(res.json["update_familiar_skin"]);
    FamiliarDataSet::setFamiliarSkin(res.json["before_familiar_skin"]);
    finishEndFirst(slots._skinChangeCb);
  });
}

void skinUnEquip(Callback<> cb) {
  slots._skinUnEquipCb = std::move(cb);
  // No skin is named in the request; the reply tells which one was taken off.
  send("familiar/skin_un_equip", {}, [](const Response& res) {
    FamiliarDataSet::setFamiliarSkin(res.json["un_equip_skin"]);
    finishEndFirst(slots._skinUnEquipCb);
  });
}

void skinBuy(int skinId, Callback<> cb) {
  slots._skinBuyCb = std::move(cb);
  send("familiar/skin_buy", {{"skin_id", skinId}}, [](const Response& res) {
    applyResult(res, {.missions = false});
    finishEndFirst(slots._skinBuyCb);
  });
}

}  // namespace FamiliarLogic
