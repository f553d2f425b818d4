// Daily attendance: the first request of "attendance/page" on a game day grants the next day of the player's board.
// A new captain attends the first-week board; once it is complete the weekly board follows, and starts over each week.

#include "base/Containers.h"
#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

constexpr auto Rows = "player_attendance";
constexpr int FirstWeek = 1;
constexpr int Weekly = 2;

const Json& boardOf(Call& call, int id) { return call.row("attendance", "attendance_model", "id", id); }

Json rowFor(int board) {
  return Json::object({{"attendance_id", board}, {"cur_idx", 0}, {"attendance_at", 0}, {"end_at", 0}});
}

/// The board that the player attends now, and its row.
Json& currentRow(Call& call) {
  Json& rows = call.state(Rows);
  if (Json* weekly = editRow(rows, "attendance_id", Weekly)) return *weekly;
  Json& first = *editRow(rows, "attendance_id", FirstWeek);
  if (first["cur_idx"].asInt() < boardOf(call, FirstWeek)["period"].asInt()) return first;
  // The weekly board starts on the game day after the first week's last, not on that same day again.
  const Json lastDay = first["attendance_at"];
  rows.push(rowFor(Weekly).set("attendance_at", lastDay));
  return *editRow(rows, "attendance_id", Weekly);
}

/// Grants today's day, once a game day. Returns the board that paid, or 0.
int attend(Call& call) {
  Json& row = currentRow(call);
  if (row["attendance_at"].asLong() >= call.dayStart()) return 0;
  const int board = row["attendance_id"].asInt();
  const Json& model = boardOf(call, board);
  const int period = model["period"].asInt();
  if (row["cur_idx"].asInt() >= period) row.set("cur_idx", 0);  // the weekly board starts over
  const int day = static_cast<int>(increase(row, "cur_idx", 1));
  row.set("attendance_at", call.now());
  const Json* item = nullptr;
  for (const Json& candidate : call.table("attendance")["attendance_item_model"].elements()) {
    if (candidate["attendance_id"].asInt() == board && candidate["idx"].asInt() == day) item = &candidate;
  }
  if (item) call.grant((*item)["reward_type"].text(), (*item)["reward_value"].asLong(), (*item)["reward_id"].asInt());
  if (day == period)
    call.grant(model["reward_type"].text(), model["reward_value"].asLong(), model["reward_id"].asInt());
  return board;
}

void sendRows(Call& call, int processed) {
  Json rows = Json::array();
  for (const Json& row : call.state(Rows).elements()) {
    rows.push(Json(row).set("is_processed", row["attendance_id"].asInt() == processed));
  }
  call.reply(Rows, rows);
  call.reply("is_processed", processed != 0);
}

const Feature attendance({
    .open = [](Call& call) { call.state(Rows) = Json::array({rowFor(FirstWeek)}); },
    // Three days into the first week, and today's day already taken.
    .veteran =
        [](Call& call) {
          call.state(Rows) = Json::array({rowFor(FirstWeek).set("cur_idx", 3).set("attendance_at", call.now())});
        },
    .routes = {{"attendance/page", [](Call& call) { sendRows(call, attend(call)); }},
               {"attendance/load", [](Call& call) { sendRows(call, 0); }}},
});

}  // namespace
}  // namespace sandbox
