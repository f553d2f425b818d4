#pragma once

#include <string>
#include <vector>

#include "sandbox/core/Call.h"

// What the content modes have in common.
namespace sandbox {

/// A handler that only sends those documents.
Handler sending(std::vector<std::string> documents);

/// Goods that are one whole-number member of a document.
Goods countedIn(std::string document, std::string member, std::string target);

/// A stock in a document that grows by one every tick, up to a cap.
struct Tickets {
  const char* document;
  const char* count;
  /// When the stock last grew.
  const char* grewAt;
  // Where the rules are: the table, its row of constants, and the two columns.
  const char* table;
  const char* constants;
  const char* cap = "max_ticket";
  const char* tick = "ticket_tick";

  /// Brings the stock up to date, and sends and returns its document.
  Json& refilled(Call& call) const;
  /// The same, less one ticket. Refuses with "lack_ticket".
  Json& spend(Call& call) const;
  Goods goods(std::string target) const;
};

/// Takes one from a stock that does not grow by the tick. Refuses with "lack_ticket".
void takeTicket(Json& record, std::string_view member);

/// Gives the record's "battle_id" a new number, and returns it.
int64_t beginBattle(Call& call, Json& record);
/// Refuses unless the request names the record's running battle, which is then over.
void endBattle(Call& call, Json& record);

/// Seasons follow one another, each of this many weeks from a week's turn, and end when they say.
constexpr int64_t SeasonWeeks = 2;
/// The season of the modes that run in seasons of their own (the tower's), as its record reads: "id", "state",
/// "start_at" and "close_at" and "end_at", both the next season's start.
Json runningSeason(Call& call);

/// The world map shows every mode; each adds its members to that reply with a static one of these.
struct WorldmapTile {
  explicit WorldmapTile(Handler addMembers);
};

/// Whether the game day is among the blank-separated weekday numbers in the row's "enter_day".
bool isBonusDay(Call& call, const Json& row);

}  // namespace sandbox
