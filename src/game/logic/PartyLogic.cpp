/*
 * Sends a changed party line-up, or a preset's line-up or name, and stores the party data from the
 * reply in PartyDataSet before the caller's callback is finished. While a request is out, the
 * callback waits in the slot of its operation, and the reply handler looks it up there instead of
 * carrying a copy.
 */
#include "game/logic/PartyLogic.h"

#include "game/data_set/PartyDataSet.h"
#include "game/logic/Operation.h"

using namespace Operation;

namespace PartyLogic {
namespace {

// One waiting callback per operation: a further call of the same operation replaces it.
struct Slots {
  Callback<> _changeCb, _changePresetCb, _changePresetNameCb;
} slots;

// The fields that a party and a preset share; the callers join them to party_type or preset_id.
Form formation(const std::vector<int>& heroIds, const std::vector<int>& guardianIds, int captainPresetId,
               int familiarId) {
  return {{"hero_id_arr", heroIds},
          {"guardian_id_arr", guardianIds},
          {"captain_preset_id", captainPresetId},
          {"familiar_id", familiarId}};
}

// The handler captures slot by reference, so slot must outlive the request. Both callers pass a
// member of slots, which has static storage.
void sendPreset(std::string path, Form params, Callback<>& slot, Callback<> cb) {
  slot = std::move(cb);
  send(std::move(path), std::move(params), [&slot](const Response& res) {
    PartyDataSet::SetPartyPreset(res.json[PartyPreset::KEY]);
    finish(slot);
  });
}

}  // namespace

void Change(Party::PartyType partyType, const std::vector<int>& heroIds, const std::vector<int>& guardianIds,
            int captainPresetId, int familiarId, Callback<> cb) {
  slots._changeCb = std::move(cb);
  const Form params = Form{{"party_type", partyType}} + formation(heroIds, guardianIds, captainPresetId, familiarId);
  send("party/change", params, [partyType](const Response& res) {
    PartyDataSet::SetParty(res.json[Party::KEY]);
    // Only a change of the Basic party applies the reply's missions.
    if (partyType == Party::PartyType::Basic) applyMissions(res);
    finish(slots._changeCb);
  });
}

void ChangePreset(int presetId, const std::vector<int>& heroIds, const std::vector<int>& guardianIds,
                  int captainPresetId, int familiarId, Callback<> cb) {
  const Form params = Form{{"preset_id", presetId}} + formation(heroIds, guardianIds, captainPresetId, familiarId);
  sendPreset("party/change_preset", params, slots._changePresetCb, std::move(cb));
}

void ChangePresetName(int presetId, const std::string& presetName, Callback<> cb) {
  sendPreset("party/change_preset_name", {{"preset_id", presetId}, {"preset_name", presetName}},
             slots._changePresetNameCb, std::move(cb));
}

}  // namespace PartyLogic
