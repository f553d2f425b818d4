// The bingo card: openings come from bingo missions, each opening pays a little and each finished line more, and
// rewards for the number of lines lead to the next card.

#include "base/Containers.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/features/Missions.h"

namespace sandbox {
namespace {

// Holds the current card. The difficulty in it also selects the missions, the rewards and the
// claim keys, so changing that one field moves the player to another card.
constexpr auto Board = "player_bingo";
constexpr auto Claimed = "bingo_missions_claimed";  // "difficulty mission", one a member
constexpr int LastDifficulty = 2;
// Four rows, four columns and two diagonals of a card of 4 by 4 cells.
constexpr int Lines = 10;
constexpr int OpeningsPerMission = 2;

/// Rows, columns and the two diagonals.
bool isLineDone(const std::vector<int>& open, int line) {
  std::vector<int> cells;
  for (int i = 0; i < 4; ++i) {
    if (line < 4)
      cells.push_back(4 * line + i);
    else if (line < 8)
      cells.push_back(line - 4 + 4 * i);
    else if (line == 8)
      cells.push_back(5 * i);
    else
      cells.push_back(3 + 3 * i);
  }
  return std::ranges::all_of(cells, [&](int cell) { return contains(open, cell); });
}

// The opened cells are kept as one text of numbers with spaces between them, in the order in which
// they were opened.
std::vector<int> openedOf(const Json& board) { return text::splitInts(board["obj_opened"].text()); }

int linesOf(const std::vector<int>& open) {
  int lines = 0;
  for (int line = 0; line < Lines; ++line) lines += isLineDone(open, line) ? 1 : 0;
  return lines;
}

int difficultyOf(Call& call) { return call.state(Board)["difficulty"].asInt(); }

Json::Array missionsOf(Call& call) { return rowsWhere(call.table("mission")["bingo_model"], "id", difficultyOf(call)); }

// The difficulty is part of the key, so a mission id that comes again on the next card counts as
// unclaimed there. Mission 7 at difficulty 1 has the key "1 7".
std::string claimKey(Call& call, const Json& mission) {
  return fmt::format("{} {}", difficultyOf(call), mission["mission_id"].asInt());
}

// The claim is looked up before the count, because a claimed mission may still meet its objective
// and would otherwise read as "CanClear" and pay again.
std::string stateOf(Call& call, const Json& mission) {
  if (call.state(Claimed)[claimKey(call, mission)].asBool(false)) return "Clear";
  return totalCount(call, mission["objective"].text()) >= mission["objective_value"].asLong() ? "CanClear" : "Ready";
}

Json rowOf(Call& call, const Json& mission) {
  return Json::object(
      {{"mission_id", mission["mission_id"]}, {"content_id", difficultyOf(call)}, {"state", stateOf(call, mission)}});
}

Json rowsOf(Call& call) {
  return Json::array(mapped(missionsOf(call), [&](const Json& mission) { return rowOf(call, mission); }));
}

// Setting the key turns the state to "Clear", so a second claim of the same mission fails the
// check above it.
void claim(Call& call, const Json& mission) {
  require(stateOf(call, mission) == "CanClear", "mission_not_complete");
  call.state(Claimed).set(claimKey(call, mission), true);
  increase(call.state(Board), "bingo_count", OpeningsPerMission);
}

// The number of finished lines is derived from the opened cells and stored just before sending.
// Code that changes the cells should send the board through here, or the client gets an old total.
void sendBoard(Call& call) {
  Json& board = call.state(Board);
  board.set("total_bingo", linesOf(openedOf(board)));
  call.send(Board);
}

void open(Call& call) {
  const int cell = call.integer("obj_id", 0, 15);
  Json& board = call.state(Board);
  // This is a parsed copy, so a new cell counts only once the text is written back to the board.
  auto opened = openedOf(board);
  require(!contains(opened, cell), "bad_request");
  require(board["bingo_count"].asInt() > 0, "lack_bingocount");
  increase(board, "bingo_count", -1);
  const int difficulty = board["difficulty"].asInt();
  // The finished lines are noted before the new cell joins the list, since afterwards old and new
  // lines could not be told apart.
  std::vector<bool> before;
  for (int line = 0; line < Lines; ++line) before.push_back(isLineDone(opened, line));
  opened.push_back(cell);
  std::string listed;
  for (const int id : opened) listed += (listed.empty() ? "" : " ") + std::to_string(id);
  board.set("obj_opened", listed);
  // Paid for each opening, whether or not it finishes a line.
  for (const Json& row : rowsWhere(call.table("bingo")["bingo_open_reward_model"], "difficulty", difficulty))
    call.grant(row["reward_type"].text(), row["reward_amount"].asLong(), row["reward_id"].asInt());
  for (int line = 0; line < Lines; ++line) {
    if (before[line] || !isLineDone(opened, line)) continue;
    for (const Json& row : rowsWhere(call.table("bingo")["bingo_reward_model"], "difficulty", difficulty)) {
      if (row["id"].asInt() == line)
        call.grant(row["reward_type"].text(), row["reward_amount"].asLong(), row["reward_id"].asInt());
    }
  }
  sendBoard(call);
}

/// Pays the next number of lines that is reached and unpaid.
void achieve(Call& call) {
  Json& board = call.state(Board);
  const int lines = linesOf(openedOf(board));
  for (const Json& row :
       rowsWhere(call.table("bingo")["bingo_achieve_reward_model"], "difficulty", difficultyOf(call))) {
    const int needed = row["achieve_count"].asInt();
    // The board stores only the highest count paid, so rows are expected in ascending order; a
    // lower one that came later would be passed over for good. With 1 paid and 4 lines finished,
    // rows for 1, 3 and 5 give: 1 skipped, 3 paid, and 5 out of reach on the next call.
    if (needed <= board["achieve_reward_count"].asInt() || needed > lines) continue;
    board.set("achieve_reward_count", needed);
    call.grant(row["reward_type"].text(), row["reward_amount"].asLong(), row["reward_id"].asInt());
    return sendBoard(call);
  }
  refuse("cannot_bingo_complete");
}

void nextStage(Call& call) {
  Json& board = call.state(Board);
  // Ten finished lines are not enough: the reward for the tenth must have been taken through
  // achieve, which is what raises this field.
  require(board["achieve_reward_count"].asInt() == Lines, "cannot_bingo_complete");
  require(board["difficulty"].asInt() < LastDifficulty, "cannot_next_difficulty");
  increase(board, "difficulty", 1);
  // Unspent openings stay in "bingo_count" and carry over to the new card. The claims need no
  // reset, as their keys bear the difficulty.
  board.set("obj_opened", "").set("achieve_reward_count", 0);
  sendBoard(call);
  // Built after the difficulty has gone up, so the client receives the missions of the new card.
  call.reply("player_mission_bingo", rowsOf(call));
}

const Feature bingo({
    .open =
        [](Call& call) {
          call.state(Board) = Json::object({{"difficulty", 0},
                                            {"obj_opened", ""},
                                            {"bingo_count", 0},
                                            {"achieve_reward_count", 0},
                                            {"total_bingo", 0}});
          call.state(Claimed) = Json::object();
        },
    .main =
        [](Call& call) {
          sendBoard(call);
          call.reply("player_mission_bingo", rowsOf(call));
        },
    .routes = {{"bingo/bingo_open", open},
               {"bingo/bingo_achieve_open", achieve},
               {"bingo/next_stage", nextStage},
               {"mission/bingo_page",
                [](Call& call) {
                  call.send("mission_count_list");
                  call.reply("mission_bingo_list", rowsOf(call));
                }},
               {"mission/bingo_clear",
                [](Call& call) {
                  const int id = call.integer("mission_id");
                  // Only the missions of the current difficulty are searched, so an id from
                  // another card is refused.
                  const Json missions = Json::array(missionsOf(call));
                  const Json* mission = findRow(missions, "mission_id", id);
                  require(mission, "bad_request");
                  const Json row = *mission;
                  claim(call, row);
                  sendBoard(call);
                  call.reply("player_mission_bingo", rowOf(call, row));
                }},
               {"mission/bingo_all_clear",
                [](Call& call) {
                  const auto missions = missionsOf(call);
                  // With nothing to claim the request is refused rather than answered with an
                  // unchanged board.
                  const auto ready =
                      filtered(missions, [&](const Json& mission) { return stateOf(call, mission) == "CanClear"; });
                  require(!ready.empty(), "mission_not_complete");
                  for (const Json& mission : ready) claim(call, mission);
                  sendBoard(call);
                  call.reply("player_mission_bingo", rowsOf(call));
                }}},
});

}  // namespace
}  // namespace sandbox
