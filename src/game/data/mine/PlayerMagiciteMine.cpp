/*
 * Runs the ticket rules of the magicite mine and builds the units of its stages. Tickets are
 * refreshed lazily: no timer runs here, and the purchase checks call UpdateTicket before they look
 * at the day's counters. Code that reads ticket or a counter directly sees the state as of the
 * last refresh.
 */
#include "game/data/mine/PlayerMagiciteMine.h"

#include "base/Text.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/rules/UnitType.h"
#include "game/data/CommonEnum.h"
#include "game/data/modes/Weekdays.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "util/TimeControl.h"

namespace {

constexpr int CrystalsPerRow = 3;
constexpr int DailyTickets = 2;

}  // namespace

void MagiciteMineConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_ticket, first_clear_cash, battle_time, buy_ticket_add_value, buy_ticket_adv_count);
  enter_day = parseWeekdays(json["enter_day"].text());
}

void MagiciteMineBuyTicketModel::setdata(const Json& json) { BEAN_FILL(json, buy_count, cost); }

void MagiciteMineStageModel::setdata(const Json& json) {
  BEAN_FILL(json, stage, unlock_level, level, reward_standard, base_hp, base_def);
}

RefList<CombatUnitInfo> MagiciteMineStageModel::MakeMineUnitInfoList() const {
  RefList<CombatUnitInfo> units;
  // Cells run from 0 to 6: the miner at 0, the melee row at 1 to 3 and the ranged row at 4 to 6.
  // The miner shares the melee role.
  for (int cell = 0; cell <= 2 * CrystalsPerRow; ++cell) {
    const auto role = cell <= CrystalsPerRow ? Morvek::Role::MeleeDealer : Morvek::Role::RangeDealer;
    const auto asset = cell == 0 ? "unit_prefab/hero/minercat.prefab" : "unit_prefab/hero/magicitecrystal.prefab";
    units.push_back(CombatUnitInfo::ofMineCrystal(*this, UnitType::magicite_crystal, role, asset, cell));
  }
  return units;
}

void PlayerMagiciteMine::setdata(const Json& json) {
  BEAN_FILL(json, ticket, ticket_update_at, buy_ticket_count, buy_ticket_adv_count, stage);
  // The battle fields are read as text, and text that is not a number becomes 0.
  battle_id = text::tryInt(json["battle_id"].text()).value_or(0);
  battle_stage = text::tryInt(json["battle_stage"].text()).value_or(0);
}

bool PlayerMagiciteMine::IsMaxTicket() const { return ticket >= MagiciteMineDataSet::GetConstModel()->max_ticket; }

// Stages count as cleared in order, so with `stage` at 5 the answer is true for 1 to 5.
bool PlayerMagiciteMine::IsAlreadyClearStage(int checkStage) const { return stage >= checkStage; }

void PlayerMagiciteMine::UpdateTicket() {
  // Before the due time nothing changes, so calling this often does no harm.
  if (!TimeControl::nowIsAfter(ticket_update_at)) return;
  buy_ticket_count = 0;
  buy_ticket_adv_count = 0;
  // Moving the due time on is what stops a second grant on the same day. A player who was away for
  // several days still gets one grant.
  ticket_update_at = TimeControl::getServerNextDayStartByGame();
  // The cap is tested before the grant and not after it: with a cap of 3, 2 tickets become 4,
  // while 3 stay 3.
  if (!IsMaxTicket()) ticket += DailyTickets;
}

bool PlayerMagiciteMine::CanBuyTicket() {
  UpdateTicket();
  // The price table also sets the daily limit: once it has no row for the current count, buying
  // ends.
  return static_cast<bool>(MagiciteMineDataSet::GetBuyTicketModel(buy_ticket_count));
}

bool PlayerMagiciteMine::CanBuyTicketAdv() {
  UpdateTicket();
  // With a limit of 2 this holds at counts 0 and 1.
  return buy_ticket_adv_count < MagiciteMineDataSet::GetConstModel()->buy_ticket_adv_count;
}
