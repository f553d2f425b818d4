/*
 * Describes a dungeon event, its floors, buffs and shop, and the player's progress in it. The
 * table rows build on the growth event types shared with seasonal events, while PlayerEventDungeon
 * holds what changes during play. A floor's row and the player's state meet in open_floor, which
 * is looked up in the player's floor list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/BBNumber.h"
#include "game/data/RewardRow.h"
#include "game/data/event/EventModel.h"
#include "game/reward/ResultItem.h"

struct EventDungeonModel : GrowthEventModel {
  int cutscene_id = 0;  // 0 and -1 mean none
  std::string lobby_bg_key;
  std::string lobby_bgm_key;
  std::string dungeon_bg_key;
  std::string dungeon_bgm_key;

  void setdata(const Json& json) override;
};

// The inherited part is one reward, and the first_reward members describe a second one beside it.
// As `id` is the event's, a row is found by `id` and `floor` together.
struct EventDungeonFloorModel : BigRewardRow {
  int id = 0;  // the dungeon event
  int floor = 0;
  int monster_id = 0;
  int level = 0;
  BBNumber bossAtk;
  BBNumber bossHp;
  BBNumber bossDef;
  BBNumber bossPen;
  int open_floor = 0;  // must be among the player's floors before this one can be fought
  std::vector<int> bonusHeroList;
  ResultItem::Target firstRewardType = ResultItem::Target::None;
  int first_reward_id = 0;
  BBNumber firstRewardAmount;
  int cutscene_id = 0;

  void setdata(const Json& json) override;
};

struct EventDungeonBuffModel : GrowthBuffModel {
  NAMED_MEMBER_ENUM(BuffType, NONE, DungeonEventToken);

  BuffType buffType = BuffType::NONE;

  void setdata(const Json& json) override;
};

using EventDungeonScoreModel = EventScoreModel;

// The base holds the price and the buying limit; costType and cost_id say what the price is paid
// in.
struct EventDungeonShopModel : EventShopModel {
  int dungeon_event_id = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  BBNumber rewardAmount;
  ResultItem::Target costType = ResultItem::Target::None;
  int cost_id = 0;

  void setdata(const Json& json) override;
};

struct PlayerEventDungeon : PlayerGrowthEvent {
  static constexpr auto KEY = "player_event_dungeon";

  int token1 = 0;
  int token2 = 0;
  int dungeon_ticket = 0;
  int64_t ticket_refresh_at = 0;
  std::vector<int> floor;  // the floors open to the player
  int battle_id = 0;       // of the running battle

  void setdata(const Json& json) override;
  bool isCanBattle(int openFloor) const;
  bool isCanSweep(int selectFloor) const;
  // Never below 1, even while no floor is listed.
  int getCurrentFloor() const;
  // True at zero tickets; a single ticket is enough to make it false.
  bool isLackDungeonTicket() const;
};

struct PlayerEventDungeonShop : PlayerEventShop {
  static constexpr auto KEY = "player_event_dungeon_shop";
};
