/*
 * Fills the dungeon event's rows and the player's state from JSON, and answers questions about
 * floors and tickets. Each setdata lets its base read first and then reads its own fields: members
 * named like their key go through BEAN_FILL, the others through read with the key spelled out. The
 * floor list that PlayerEventDungeon reads is the base of its floor checks.
 */
#include "game/data/event/EventDungeonModel.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Text.h"

void EventDungeonModel::setdata(const Json& json) {
  GrowthEventModel::setdata(json);
  BEAN_FILL(json, cutscene_id, lobby_bg_key, lobby_bgm_key, dungeon_bg_key, dungeon_bgm_key);
}

void EventDungeonFloorModel::setdata(const Json& json) {
  BigRewardRow::setdata(json);
  BEAN_FILL(json, id, floor, monster_id, level, open_floor, first_reward_id, cutscene_id);
  read(json, "boss_atk", bossAtk);
  read(json, "boss_hp", bossHp);
  read(json, "boss_def", bossDef);
  read(json, "boss_pen", bossPen);
  read(json, "bonus_hero_id", bonusHeroList);
  read(json, "first_reward_type", firstRewardType);
  read(json, "first_reward_amount", firstRewardAmount);
}

void EventDungeonBuffModel::setdata(const Json& json) {
  GrowthBuffModel::setdata(json);
  read(json, "buff_type", buffType);
}

void EventDungeonShopModel::setdata(const Json& json) {
  EventShopModel::setdata(json);
  BEAN_FILL(json, dungeon_event_id, cost_id);
  read(json, "reward_type", rewardType);
  read(json, "reward_amount", rewardAmount);
  read(json, "cost_type", costType);
}

void PlayerEventDungeon::setdata(const Json& json) {
  PlayerGrowthEvent::setdata(json);
  BEAN_FILL(json, token1, token2, dungeon_ticket, ticket_refresh_at, floor);
  // Arrives as text; when it is absent or does not parse as a number, battle_id becomes 0.
  battle_id = text::tryInt(json["battle_id"].text("")).value_or(0);
}

// Expects the open_floor of a floor's row, not its number: with floors 1, 2 and 3, an open_floor
// of 4 gives false.
bool PlayerEventDungeon::isCanBattle(int openFloor) const { return contains(floor, openFloor); }

// Expects the number of the floor itself, which has to be in the list.
bool PlayerEventDungeon::isCanSweep(int selectFloor) const { return contains(floor, selectFloor); }

// The list need not be sorted: 2, 5, 3 gives 5. The empty case is split off because the maximum of
// an empty range is undefined.
int PlayerEventDungeon::getCurrentFloor() const { return floor.empty() ? 1 : std::max(1, std::ranges::max(floor)); }

bool PlayerEventDungeon::isLackDungeonTicket() const { return dungeon_ticket < 1; }
