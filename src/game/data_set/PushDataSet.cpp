/*
 * Keeps the player's push switches from the latest reply, and clear drops them to null.
 */
#include "game/data_set/PushDataSet.h"

#include "game/data/Table.h"

namespace PushDataSet {
namespace {

Ref<PlayerPush> switches;

}  // namespace

void clear() { switches = nullptr; }

void SetPlayerPush(const Json& json) { replaceFrom(switches, json); }

Ref<PlayerPush> playerPush() { return switches; }

}  // namespace PushDataSet
