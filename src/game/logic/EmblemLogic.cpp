/*
 * Sends every change to a hero's emblem through the one function `change`, which stores the
 * emblem, the costs and the hero in that order and then runs the callback. The public functions
 * differ only in path, parameters, slot and whether the reply's missions are applied.
 */
#include "game/logic/EmblemLogic.h"

#include "game/data_set/EmblemDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/logic/Operation.h"

using namespace Operation;

namespace EmblemLogic {
namespace {

struct Slots {
  Callback<> _craftCb, _reinforceCb, _crestCb, _setCrestLockCb, _changePresetCb, _unlockPresetCb;
} slots;

// Crafting, reinforcing and cresting apply the missions in the reply; locks and presets skip them.
enum class Missions { Apply, Skip };

/// Every reply holds the emblem; some add its hero and what was paid.
void change(std::string path, Form params, Missions missions, Callback<>& slot, Callback<> cb, Callback<> failCb = {}) {
  // `slot` must be a field of `slots`, because the reply handler keeps a reference to it after
  // this call has returned. `failCb` is not stored there but travels with its own request.
  slot = std::move(cb);
  const auto after = [&slot, missions](const Response& res) {
    EmblemDataSet::SetPlayerEmblem(res.json["player_emblem"]);
    // The hero after the costs, since its souls are already net of them.
    applyResult(
        res, {.between = [&] { HeroDataSet::updateHero(res.json["hero"]); }, .missions = missions == Missions::Apply});
    finishEndFirst(slot);
  };
  send(std::move(path), std::move(params), after, {.afterFailure = std::move(failCb)});
}

}  // namespace

void Craft(int heroId, Callback<> cb) {
  change("emblem/craft", {{"hero_id", heroId}}, Missions::Apply, slots._craftCb, std::move(cb));
}

void Reinforce(int heroId, Callback<> cb) {
  change("emblem/reinforce", {{"hero_id", heroId}}, Missions::Apply, slots._reinforceCb, std::move(cb));
}

void Crest(int heroId, Callback<> cb, Callback<> failCb) {
  change("emblem/crest", {{"hero_id", heroId}}, Missions::Apply, slots._crestCb, std::move(cb), std::move(failCb));
}

// `idx` picks the crest on the hero's emblem, and `isLock` is the state wanted, so the same call
// locks and unlocks.
void SetCrestLock(int heroId, int idx, bool isLock, Callback<> cb) {
  change("emblem/set_crest_lock", {{"hero_id", heroId}, {"idx", idx}, {"is_lock", isLock}}, Missions::Skip,
         slots._setCrestLockCb, std::move(cb));
}

void ChangePreset(int heroId, int presetId, Callback<> cb, Callback<> failCb) {
  change("emblem/change_preset", {{"hero_id", heroId}, {"preset_id", presetId}}, Missions::Skip, slots._changePresetCb,
         std::move(cb), std::move(failCb));
}

void UnlockPreset(int heroId, int presetId, Callback<> cb, Callback<> failCb) {
  change("emblem/unlock_preset", {{"hero_id", heroId}, {"preset_id", presetId}}, Missions::Skip, slots._unlockPresetCb,
         std::move(cb), std::move(failCb));
}

}  // namespace EmblemLogic
