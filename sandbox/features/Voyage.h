#pragma once

#include <string_view>

namespace sandbox {

class Call;

/// Takes the idle progress that the request reports as the account's "player_sync_data", unless the copy held is newer:
/// returns whether it did. Refuses with "stage_error" a report that play could not have reached.
bool takeProgress(Call& call);
/// Mana or metal ("mana", "metal") that the device adds to its balance on the server's word, and so may report next.
void notePayout(Call& call, std::string_view currency, double amount);
/// What a return from that stage pays before the pioneer bonus.
double baseReturnMagicite(Call& call, int stage);
/// What a free return from that stage pays, with no bonus of the moment: the measure of the magicite that modes pay.
double freeReturnMagicite(Call& call, int stage);

/// The product of what every growth system grants of one bonus, such as "IncMagiciteEarn".
double featureFactor(Call& call, std::string_view featureType);

}  // namespace sandbox
