#pragma once

#include <vector>

#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/party/Party.h"
#include "game/reward/ResultItem.h"
#include "util/DateTime.h"

struct MonsterModel;

struct FlyIslandConstModel : Bean {
  int max_ticket = 0;
  int max_buy_ticket_count = 0;
  int ticket_cost = 0;
  float attribute_bonus = 0;  // for each hero of the island's element
  int ticket_tick = 0;

  void setdata(const Json& json) override;
};

struct FlyIslandModel : Bean {
  int id = 0;
  std::vector<DayOfWeek> enter_day;  // the days of doubled rewards
  Morvek::Attribute bonusType = Morvek::Attribute::NONE;
  ResultItem::Target rewardType = ResultItem::Target::None;
  std::string bg_res_key;

  void setdata(const Json& json) override;

  std::string getName() const;
  /// The short names of the bonus days, in the row's order, one blank apart. Nothing in the game calls it.
  std::string getEnterDayStr() const;
  /// Throws `Error` for an island other than 1 to 4.
  Party::PartyType partyType() const;
};

struct FlyIslandFloorModel : Bean {
  int id = 0;  // the island
  int floor = 0;
  int reward_value = 0;
  int level_adjust = 0;
  int monster_id = 0;

  void setdata(const Json& json) override;

  Ref<FlyIslandModel> getModel() const;
  std::string getBossName() const;
  RefList<MonsterModel> getMonsterList() const;
};

struct PlayerFlyIsland : Bean {
  static constexpr auto KEY = "player_fly_island";

  int ticket_count = 0;
  int buy_ticket_count = 0;
  int64_t buy_ticket_refresh_at = 0;
  int64_t refresh_at = 0;  // the last step of the ticket recharge
  int battle_id = 0;
  OrderedMap<int, int> stageMap;  // the highest floor cleared, by island

  void setdata(const Json& json) override;

  int getStage(int islandId) const;
  bool canPlayFloor(int islandId, int floor) const;
  int getMaxTicketCount() const;
  bool IsMaxTicket() const;
};

struct PlayerFlyIslandParty : Bean {
  static constexpr auto KEY = "player_fly_island_party";

  Party::PartyType partyType = Party::PartyType::None;
  int floor = 0;
  OrderedMap<int, int> heroMap;  // by slot, from 1; 0 is an empty slot

  void setdata(const Json& json) override;
};
