#pragma once

#include "game/data/player/PlayerPush.h"

namespace PushDataSet {

void clear();
void SetPlayerPush(const Json& json);
/// Empty until the first push reply.
Ref<PlayerPush> playerPush();

}  // namespace PushDataSet
