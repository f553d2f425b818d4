/*
 * Reads the guild torch push setting from its JSON row.
 */
#include "game/data/player/PlayerPush.h"

void PlayerPush::setdata(const Json& json) { BEAN_FILL(json, is_guild_torch); }
