#pragma once

#include "util/Param.h"

/// For the gallery: a fight of the player's guild halfway through its second grade, with members whose names are
/// other players' words, left in the data sets as the page's answer would leave them.
namespace GuildBossSample {

Param leaveFight();
/// The same, and the last season's champions and the guild's own result.
Param leaveLastSeason();

}  // namespace GuildBossSample
