/*
 * Sends the engine cores' requests and pays the mana that the cores earn. A request parks its
 * callback in a shared slot, and its reply handler stores the new state in the data sets before it
 * finishes that slot. Mana is kept on the client, so buying a core or its levels sends the mana
 * held and takes the cost only with the reply; until then a reservation tells other spenders to
 * wait. Income comes from an endless loop and from skill effects, which share one payment path.
 */
#include "game/logic/EngineCoreLogic.h"

#include <string>

#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data/engine/EngineCore.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Log.h"
#include "util/MM.h"

namespace EngineCoreLogic {
namespace {

using namespace Operation;

// One slot for each operation, not for each request: a second call before the reply replaces the
// callback, and both replies then run the later one.
struct Slots {
  Callback<> _levelUpCb, _getCoreCb, _unlockPartsCb, _buyPartsPieceCb, _levelUpPartsCb;
  Callback<BBNumber> _chargeManaCb;
  Callback<RefList<ResultItem>> _chargeMetalCb, _useChargeMetalTicketCb;
} slots;

// Shared by the income loop and `AddManaTime`. Two loops running at once would both advance it, so
// only one may run.
double sinceLastTick = 0;
// Weak, so that it owns nothing: it expires by itself when the last reply handler holding the
// token is destroyed.
std::weak_ptr<void> reservation;

/// A reply handler holds the result, so that the reservation ends with the request however that ends.
std::shared_ptr<void> reserveMana() {
  // Overlapping requests share one token, so the mana stays reserved until the last of them has
  // ended.
  auto held = reservation.expired() ? std::make_shared<char>() : reservation.lock();
  reservation = held;
  return held;
}

BBNumber mana() { return PlayerDataSet::playerResource()->mana(); }

// The core is stored before its mana earn is updated. The cost is capped at the mana held, so the
// balance can not go below zero: a cost of 500 with 450 held takes 450.
void storeBoughtCore(const Response& res, int coreId, BBNumber cost) {
  EngineCoreDataSet::SetEngineCore(res.json[EngineCore::KEY]);
  EngineCoreDataSet::UpdateCoreManaEarn(coreId);
  PlayerDataSet::playerResource()->addMana(-BBNumber::Min(cost, mana()));
}

// `slot` points into the file's `slots`, which outlives any request. It is read only when the
// reply comes, so it yields the callback set last.
void raiseParts(std::string path, int partsId, const Callback<>* slot) {
  send(std::move(path), {{"parts_id", partsId}}, [slot, partsId](const Response& res) {
    EngineCoreDataSet::SetEngineCoreParts(res.json[EngineCoreParts::KEY]);
    EngineCoreDataSet::UpdatePartsEffectValue(partsId);
    finish(*slot);
  });
}

// Takes a fractional number of ticks: 1.5 pays one and a half times the income of a tick.
// `EngineWork` is published after the mana is added, so that listeners see the new balance.
BBNumber payTicks(float ticks) {
  const BBNumber amount = EngineCoreDataSet::GetManaEarnAll(true) * ticks;
  PlayerDataSet::playerResource()->addMana(amount);
  MM::pub(MM::Key::EngineWork);
  return amount;
}

}  // namespace

// The server is told the mana held because the client spends it. The cost comes from the reply, as
// text, since it may exceed the plain number types.
void LevelUp(int coreId, int addLevel, Callback<> cb) {
  slots._levelUpCb = std::move(cb);
  send("engine_core/level_up", {{"core_id", coreId}, {"add_level", addLevel}, {"have_mana", mana()}},
       [coreId, held = reserveMana()](const Response& res) {
         storeBoughtCore(res, coreId, BBNumber(res.json["cost"].text()));
         applyMissions(res);
         finish(slots._levelUpCb);
       });
}

// Unlike `LevelUp`, takes the cost from the core's own model rather than from the reply.
void GetCore(int coreId, Callback<> cb) {
  slots._getCoreCb = std::move(cb);
  send("engine_core/get_core", {{"core_id", coreId}, {"have_mana", mana()}},
       [coreId, held = reserveMana()](const Response& res) {
         storeBoughtCore(res, coreId, EngineCoreDataSet::GetCoreModel(coreId)->open_cost);
         applyMissions(res);  // the cores opened, so that a goal of them is met with the opening
         finish(slots._getCoreCb);
       });
}

bool isManaReserved() { return !reservation.expired(); }

void UnlockParts(int partsId, Callback<> cb) {
  slots._unlockPartsCb = std::move(cb);
  raiseParts("engine_core/unlock_parts", partsId, &slots._unlockPartsCb);
}

void LevelUpParts(int partsId, Callback<> cb) {
  slots._levelUpPartsCb = std::move(cb);
  raiseParts("engine_core/level_up_parts", partsId, &slots._levelUpPartsCb);
}

void BuyPartsPiece(int partsId, int count, Callback<> cb) {
  slots._buyPartsPieceCb = std::move(cb);
  send("engine_core/buy_parts_piece", {{"parts_id", partsId}, {"count", count}}, [](const Response& res) {
    EngineCoreDataSet::SetEngineCoreParts(res.json[EngineCoreParts::KEY]);
    applyResult(res, {.missions = false});
    finish(slots._buyPartsPieceCb);
  });
}

// The gained mana is added here from `reward_value`, apart from the rewards that `applyResult`
// handles, and before the callback receives the same amount.
void ChargeMana(int count, bool isAdv, bool isUseMetal, Callback<BBNumber> cb) {
  slots._chargeManaCb = std::move(cb);
  send("engine_core/charge_mana", {{"count", count}, {"is_adv", isAdv}, {"is_use_metal", isUseMetal}},
       [](const Response& res) {
         const BBNumber gained(res.json["reward_value"].text());
         EngineCoreDataSet::SetPlayerEngineCore(res.json[PlayerEngineCore::KEY]);
         applyResult(res, {.missions = false});
         AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
         PlayerDataSet::playerResource()->addMana(gained);
         finish(slots._chargeManaCb, gained);
       });
}

void ChargeMetal(int count, bool isAdv, Callback<RefList<ResultItem>> cb) {
  slots._chargeMetalCb = std::move(cb);
  send("engine_core/charge_metal", {{"count", count}, {"is_adv", isAdv}}, [](const Response& res) {
    EngineCoreDataSet::SetPlayerEngineCore(res.json[PlayerEngineCore::KEY]);
    AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
    // The argument is evaluated first, so the rewards are already applied when the callback gets
    // their list.
    finish(slots._chargeMetalCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
  });
}

void UseChargeMetalTicket(int count, Callback<RefList<ResultItem>> cb) {
  slots._useChargeMetalTicketCb = std::move(cb);
  send("engine_core/use_charge_metal_ticket", {{"count", count}}, [](const Response& res) {
    finish(slots._useChargeMetalTicketCb,
           applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
  });
}

engine::Routine AddMana() {
  const auto tick = static_cast<double>(EngineCoreDataSet::GetConstModel()->earn_mana_tick);
  // Starting the loop anew drops the time gathered by an earlier run.
  sinceLastTick = 0;
  while (true) {
    co_await engine::nextFrame();
    sinceLastTick += engine::Clock::unscaledDelta();
    if (sinceLastTick < tick) continue;
    // Subtracting keeps the remainder. With a tick of 10, a frame that brings the sum to 25 pays
    // once and leaves 15; the next frame pays again and leaves about 5.
    sinceLastTick -= tick;
    // The buff value is a bonus on top of the normal tick: 0.5 pays 1.5 ticks.
    payTicks(CombatMain::stageManaMetalBuffMode ? 1 + CombatMain::stageManaBuffValue : 1);
  }
}

// Leaves the loop's gathered time alone, so the next regular tick is neither delayed nor brought
// forward.
void AddMana(const CombatSkillEffectModel& effect) {
  const BBNumber amount = payTicks(effect.effect_num);
  Log::d("Add Mana : " + amount.ToString());
}

// Can exceed one tick for a while after a long frame, until the loop has caught up.
float AddManaTime() { return static_cast<float>(sinceLastTick); }

}  // namespace EngineCoreLogic
