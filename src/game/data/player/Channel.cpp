/*
 * Fills channels and the player's records in them from JSON; a UserChannel adds name and level to
 * what PlayerChannel reads.
 */
#include "game/data/player/Channel.h"

void Channel::setdata(const Json& json) {
  BEAN_FILL(json, channel_id, channel_group_id, create_at, player_count, check_player_count, last_player_create_at,
            is_valid, status);
}

void PlayerChannel::setdata(const Json& json) {
  BEAN_FILL(json, user_id, channel_group_id, channel_id, player_id, login_at, create_at);
}

void UserChannel::setdata(const Json& json) {
  PlayerChannel::setdata(json);
  BEAN_FILL(json, name, level);
}
