#pragma once

#include "base/Callback.h"

namespace GuildMissionLogic {

void refreshGuildMission(Callback<> cb);
/// Blocks input for the claim's effect. The caller must go on to open the rewards popup, which ends the block.
void Clear(int missionId, Callback<> cb);

}  // namespace GuildMissionLogic
