#pragma once

#include <vector>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "util/DateTime.h"

class CombatUnitInfo;

struct MagiciteMineConstModel : Bean {
  int max_ticket = 0;
  int first_clear_cash = 0;
  int battle_time = 0;
  int buy_ticket_add_value = 0;
  int buy_ticket_adv_count = 0;
  std::vector<DayOfWeek> enter_day;  // the bonus days

  void setdata(const Json& json) override;
};

/// The price of a ticket after `buy_count` purchases on the same day.
struct MagiciteMineBuyTicketModel : Bean {
  int buy_count = 0;
  int cost = 0;

  void setdata(const Json& json) override;
};

struct MagiciteMineStageModel : Bean {
  int stage = 0;
  int unlock_level = 0;
  int level = 0;
  int reward_standard = 0;
  BBNumber base_hp;
  BBNumber base_def;

  void setdata(const Json& json) override;

  /// The miner, then two rows of three crystals.
  RefList<CombatUnitInfo> MakeMineUnitInfoList() const;
};

struct PlayerMagiciteMine : Bean {
  static constexpr auto KEY = "player_magicite_mine";

  int ticket = 0;
  int64_t ticket_update_at = 0;  // the next daily refresh
  int buy_ticket_count = 0;
  int buy_ticket_adv_count = 0;
  int stage = 0;  // the highest cleared
  int battle_id = 0;
  int battle_stage = 0;

  void setdata(const Json& json) override;

  bool IsMaxTicket() const;
  /// Nothing in the game calls it.
  bool IsAlreadyClearStage(int checkStage) const;
  /// The daily refresh, when it is due. Its grant may pass the cap.
  void UpdateTicket();
  // These run the daily refresh first.
  bool CanBuyTicket();
  bool CanBuyTicketAdv();
};
