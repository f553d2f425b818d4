/*
 * Runs the stages of the magicite mine, which are fought for tickets and pay Magicite. One state
 * record carries it all: start stores the stage being fought, end pays for it and raises the
 * highest cleared stage, and that stage decides what start unlocks and what sweep may repeat.
 * Tickets come from the daily renewal, from purchases at rising prices and from ads; bought ones
 * are granted as the MineTicket good, which is registered at the bottom as the record's ticket
 * count.
 */
#include "sandbox/features/Modes.h"
#include "sandbox/features/Voyage.h"

namespace sandbox {
namespace {

constexpr auto Mine = "player_magicite_mine";
constexpr int DailyTickets = 2;

Json rules(Call& call) { return call.table("magicite_mine")["const"]; }

void renew(Call& call) {
  Json& mine = call.state(Mine);
  // The limit is tested before adding, not after: with a limit of 5, a player holding 4 ends up
  // with 6, and one holding 5 gets nothing.
  if (mine["ticket"].asInt() < rules(call)["max_ticket"].asInt()) increase(mine, "ticket", DailyTickets);
  mine.set("ticket_update_at", call.dayStart() + SecondsPerDay)
      .set("buy_ticket_count", 0)
      .set("buy_ticket_adv_count", 0);
}

void start(Call& call) {
  const int stage = call.integer("stage");
  const int unlockLevel = call.row("magicite_mine", "stage", "stage", stage)["unlock_level"].asInt();
  Json& mine = call.state(Mine);
  // Only cleared stages and the one right after them are open: with stage 3 cleared, 4 can be
  // fought and 5 is locked.
  require(stage <= mine["stage"].asInt() + 1 && unlockLevel <= call.state("player")["level"].asInt(), "floor_locked");
  takeTicket(mine, "ticket");
  beginBattle(call, mine.set("battle_stage", stage));
  call.count("MagiciteMineBattle");
  call.send(Mine);
}

/// Pays a free return's magicite by the level that the crystals reached; the stage is cleared at its own level.
void end(Call& call) {
  Json& mine = call.state(Mine);
  endBattle(call, mine);
  // The stage comes from the record that start wrote, not from the request, so the payout fits the
  // fight that was begun.
  const int stage = mine["battle_stage"].asInt();
  const Json& row = call.row("magicite_mine", "stage", "stage", stage);
  // The reported level is capped at the stage's own: with a row level of 30, a report of 45 counts
  // as 30.
  const int level = std::min(call.integer("level"), row["level"].asInt());
  const double magicite = freeReturnMagicite(call, row["reward_standard"].asInt() + level);
  call.grant({.target = "Magicite", .bigAmount = magicite * (isBonusDay(call, rules(call)) ? 2 : 1)});
  // The cash and the new best come once per stage, as a repeated clear is no longer above the
  // stored stage.
  if (level == row["level"].asInt() && stage > mine["stage"].asInt()) {
    mine.set("stage", stage);
    call.grant("Cash", rules(call)["first_clear_cash"].asInt());
    call.reach("MagiciteMineBest", stage);
  }
  call.send(Mine);
}

/// Each sweep of a cleared stage pays what a full fight there pays, for a ticket.
void sweep(Call& call) {
  const int stage = call.integer("stage", 1);
  Json& mine = call.state(Mine);
  require(stage <= mine["stage"].asInt(), "magicitemine_sweep_lock");
  // The tickets held bound the count. With none held the bound stays at 1, which keeps the range
  // from being empty.
  const int count = call.integer("count", 1, std::max(1, mine["ticket"].asInt()));
  const Json& row = call.row("magicite_mine", "stage", "stage", stage);
  const double magicite = freeReturnMagicite(call, row["reward_standard"].asInt() + row["level"].asInt());
  for (int i = 0; i < count; ++i) takeTicket(mine, "ticket");
  call.grant({.target = "Magicite", .bigAmount = count * magicite * (isBonusDay(call, rules(call)) ? 2 : 1)});
  call.count("MagiciteMineBattle");
  call.send(Mine);
}

/// The day's purchases: each costs more than the last, up to the rows of the price table.
void buyTicket(Call& call) {
  Json& mine = call.state(Mine);
  // The row is chosen by the purchases already made today, so the first one looks for buy_count 0.
  // After the last row nothing is found and the purchase is refused until renew sets the count
  // back.
  const Json* price =
      findRow(call.table("magicite_mine")["buy_ticket"], "buy_count", mine["buy_ticket_count"].asInt(0));
  require(price, "lack_count");
  call.pay("Cash", (*price)["cost"].asInt());
  increase(mine, "buy_ticket_count", 1);
  call.grant("MineTicket", rules(call)["buy_ticket_add_value"].asInt());
  call.send(Mine);
}

void buyTicketByAd(Call& call) {
  Json& mine = call.state(Mine);
  // The count includes this purchase, so exactly buy_ticket_adv_count of them pass in a day.
  call.requireTimePassed(increase(mine, "buy_ticket_adv_count", 1) <= rules(call)["buy_ticket_adv_count"].asInt(),
                         "lack_count");
  call.grant("MineTicket", rules(call)["buy_ticket_add_value"].asInt());
  call.count("WatchAds");
  call.send(Mine);
  call.send("player_adv");
}

const WorldmapTile tile(sending({Mine}));

const Feature mine({
    .open =
        [](Call& call) {
          call.state(Mine) = Json::object({{"ticket", 0}, {"stage", 0}, {"battle_id", 0}, {"battle_stage", 0}});
        },
    .newDay = renew,
    .routes = {{"magicite_mine/battle_start", start},
               {"magicite_mine/battle_end", end},
               {"magicite_mine/sweep", sweep},
               {"magicite_mine/buy_ticket", buyTicket},
               {"magicite_mine/buy_ticket_adv", buyTicketByAd}},
    .goods = {countedIn(Mine, "ticket", "MineTicket")},
});

}  // namespace
}  // namespace sandbox
