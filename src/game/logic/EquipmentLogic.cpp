/*
 * Sends the operations on hero equipment and stores the pieces and the wearer that come back. A
 * call puts its callback into a slot and names the piece by its model, tier and rarity; the
 * matching handler writes the reply to the data sets and then finishes the slot. Pieces are stored
 * before the hero, whose stats are summed from them. On failure the slot's callback does not run;
 * the calls that accept a `failCb` pass it along with the request instead.
 */
#include "game/logic/EquipmentLogic.h"

#include "game/data/hero/Hero.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/Operation.h"

using namespace Operation;

namespace EquipmentLogic {
namespace {

// Each operation has a single slot, so a second call before the first reply replaces the callback
// for both replies.
struct Slots {
  Callback<> _equipCb, _unequipCb, _reinforceCb, _crestCb, _setLockCb, _changePresetCb, _unlockPresetCb;
  Callback<bool> _autoMountCb;
} slots;

// The three fields together name a piece. They are read while the request is built, and no handler
// keeps the reference, so `piece` need not outlive the call.
Form fieldsOf(const EquipmentData& piece) {
  return {{"equipment_id", piece.modelId}, {"tier", piece.tier}, {"rarity", piece.rarity}};
}

void storePiece(const Response& res) { EquipmentDataSet::SetEquipment(res.json["player_equipment"]); }
/// As `storePiece`: the replies to mounting, unmounting and cresting store their piece this way.
void updatePiece(const Response& res) { EquipmentDataSet::UpdateEquipment(res.json["player_equipment"]); }

/// After the pieces, whose stats a hero sums when it is filled.
void storeWearer(const Response& res) {
  // The hero is built first because its id is needed to refresh what it can equip, which happens
  // before the hero itself is replaced.
  const auto hero = Bean::makeBean<Hero>(res.json[Hero::KEY]);
  EquipmentDataSet::UpdateCanEquip(hero->hero_id);
  HeroDataSet::updateHero(hero);
}

// Two pieces change here: the one under `before_equipment` and the one now worn. Both must be
// stored before `storeWearer`, or the hero would sum stale stats.
void AfterMount(const Response& res) {
  EquipmentDataSet::SetEquipment(res.json["before_equipment"]);
  updatePiece(res);
  storeWearer(res);
  applyMissions(res);
  finish(slots._equipCb);
}

// Only one piece changes, and no missions are applied, unlike after mounting.
void AfterUnmount(const Response& res) {
  updatePiece(res);
  storeWearer(res);
  finishEndFirst(slots._unequipCb);
}

// Takes a whole list of pieces where the single mount takes two, but keeps the same order: pieces,
// wearer, missions, callback.
void AfterAutoMount(const Response& res) {
  EquipmentDataSet::UpdateEquipmentList(res.json["player_equipment"]);
  storeWearer(res);
  applyMissions(res);
  finish(slots._autoMountCb, res.json["result"].asBool(false));  // a flag here, not a list of rewards
}

// The hero is updated straight from the reply, without the `UpdateCanEquip` of `storeWearer`.
void AfterReinforce(const Response& res) {
  storePiece(res);
  HeroDataSet::updateHero(res.json[Hero::KEY]);
  applyResult(res, {.missions = false});
  finish(slots._reinforceCb);
}

void afterCrest(const Response& res) {
  // The piece and the hero are stored from within `applyResult`, through its `between` hook. The
  // lambda holds `res` by reference, so it is valid only while this handler runs.
  applyResult(res, {.between = [&] {
                updatePiece(res);
                HeroDataSet::updateHero(res.json[Hero::KEY]);
              }});
  finishEndFirst(slots._crestCb);
}

void afterSetLock(const Response& res) {
  storePiece(res);
  finishEndFirst(slots._setLockCb);
}

// The piece goes first here too, so that the hero is filled with the stats of the new preset.
void afterChangePreset(const Response& res) {
  storePiece(res);
  HeroDataSet::updateHero(res.json[Hero::KEY]);
  finishEndFirst(slots._changePresetCb);
}

// Does not touch the hero: unlocking stores the piece and applies the result, while `changePreset`
// is the call that updates the wearer.
void afterUnlockPreset(const Response& res) {
  storePiece(res);
  applyResult(res, {.missions = false});
  finishEndFirst(slots._unlockPresetCb);
}

}  // namespace

void Mount(const EquipmentData& piece, Callback<> cb) {
  slots._equipCb = std::move(cb);
  send("equipment/equip", fieldsOf(piece), AfterMount);
}

void Unmount(const EquipmentData& piece, Callback<> cb) {
  slots._unequipCb = std::move(cb);
  send("equipment/unequip", fieldsOf(piece), AfterUnmount);
}

void AutoMount(int heroId, Callback<bool> cb) {
  slots._autoMountCb = std::move(cb);
  send("equipment/auto_mount", {{"hero_id", heroId}}, AfterAutoMount);
}

void Reinforce(const EquipmentData& piece, Callback<> cb) {
  slots._reinforceCb = std::move(cb);
  send("equipment/reinforce", fieldsOf(piece), AfterReinforce);
}

// `failCb` travels with its request and not in a slot, so overlapping requests each keep their
// own.
void crest(const EquipmentData& piece, Callback<> cb, Callback<> failCb) {
  slots._crestCb = std::move(cb);
  send("equipment/crest", fieldsOf(piece), afterCrest, {.afterFailure = std::move(failCb)});
}

void setLock(const EquipmentData& piece, int idx, bool isLock, Callback<> cb) {
  slots._setLockCb = std::move(cb);
  // The server counts from 1: `idx` 0 is sent as 1.
  send("equipment/set_lock", fieldsOf(piece) + Form{{"idx", idx + 1}, {"is_lock", isLock}}, afterSetLock);
}

void changePreset(const EquipmentData& piece, int presetId, Callback<> cb, Callback<> failCb) {
  slots._changePresetCb = std::move(cb);
  send("equipment/change_preset", fieldsOf(piece).set("preset_id", presetId), afterChangePreset,
       {.afterFailure = std::move(failCb)});
}

void unlockPreset(const EquipmentData& piece, int presetId, Callback<> cb, Callback<> failCb) {
  slots._unlockPresetCb = std::move(cb);
  send("equipment/unlock_preset", fieldsOf(piece).set("preset_id", presetId), afterUnlockPreset,
       {.afterFailure = std::move(failCb)});
}

}  // namespace EquipmentLogic
