/*
 * Requests that change a party, change a preset's line-up or rename a preset; each takes a
 * callback that is finished after the reply's party data is stored.
 */
#pragma once

#include "base/Callback.h"
#include "game/data/party/Party.h"

/// The lists hold hero ids in slot order.
namespace PartyLogic {

void Change(Party::PartyType partyType, const std::vector<int>& heroIds, const std::vector<int>& guardianIds,
            int captainPresetId, int familiarId, Callback<> cb);
void ChangePreset(int presetId, const std::vector<int>& heroIds, const std::vector<int>& guardianIds,
                  int captainPresetId, int familiarId, Callback<> cb);
void ChangePresetName(int presetId, const std::string& presetName, Callback<> cb);

}  // namespace PartyLogic
