#include <vector>

#include <gtest/gtest.h>

#include "support/SandboxPlayer.h"

using sandbox::Call;

namespace {

/// What the first board pays for each finished line, by the line's number.
int64_t linePay(int line) { return 50 + 10 * line; }

/// The four cells of each of the card's ten lines: the rows, the columns, and the two diagonals.
const std::vector<std::vector<int>> lines = {
    {0, 1, 2, 3},  {4, 5, 6, 7},   {8, 9, 10, 11}, {12, 13, 14, 15}, {0, 4, 8, 12},
    {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {0, 5, 10, 15},   {3, 6, 9, 12},
};

/// Sets out a first board with openings to spare and the given cells open.
void arrange(SandboxPlayer& player, const std::string& opened = "") {
  player.ask("mission/bingo_page");
  player.run([&](Call& call) { call.state("player_bingo").set("bingo_count", 16).set("obj_opened", opened); });
}

}  // namespace

// Each line pays when its last cell opens and not before, whichever cell comes last; the board counts it.
TEST(BingoRules, EachLinePaysWhenItsLastCellOpensAndNotBefore) {
  for (int line = 0; line < 10; ++line) {
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(testing::Message() << "line " << line << (backwards ? ", backwards" : ""));
      SandboxPlayer player;
      arrange(player);
      std::vector<int> cells = lines[line];
      if (backwards) std::ranges::reverse(cells);
      for (size_t i = 0; i < cells.size(); ++i) {
        const Json reply = player.ask("bingo/bingo_open", fmt::format("obj_id={}", cells[i]));
        ASSERT_EQ(player.refusal, "");
        const bool last = i + 1 == cells.size();
        EXPECT_EQ(SandboxPlayer::change(reply, "Cash"), last ? linePay(line) : 0) << "cell " << cells[i];
        EXPECT_EQ(player.document("player_bingo")["total_bingo"].asInt(), last ? 1 : 0) << "cell " << cells[i];
      }
    }
  }
}

// A cell that finishes three lines at once pays all three; a cell beside a line already paid pays it no more.
TEST(BingoRules, ACellPaysEveryLineThatItFinishesAndNoLinePaysTwice) {
  // Cell 0 ends the first row, the first column and the main diagonal.
  SandboxPlayer player;
  arrange(player, "1 2 3 4 8 12 5 10 15");
  EXPECT_EQ(player.document("player_bingo")["total_bingo"].asInt(), 0);
  Json reply = player.ask("bingo/bingo_open", "obj_id=0");
  EXPECT_EQ(SandboxPlayer::change(reply, "Cash"), linePay(0) + linePay(4) + linePay(8));
  EXPECT_EQ(player.document("player_bingo")["total_bingo"].asInt(), 3);
  // Cell 6 lies on none of them, and finishes nothing.
  reply = player.ask("bingo/bingo_open", "obj_id=6");
  EXPECT_EQ(SandboxPlayer::change(reply, "Cash"), 0);
  EXPECT_EQ(player.document("player_bingo")["total_bingo"].asInt(), 3);
}

// The count rewards are paid one at a time, each at exactly its number of lines: two lines for the first, four for
// the second; the next card waits for all ten lines' reward.
TEST(BingoRules, EachCountRewardIsPaidAtExactlyItsLinesAndOnce) {
  SandboxPlayer player;
  arrange(player, "0 1 2 3 4 5 6");  // the first row
  EXPECT_EQ(player.refused("bingo/bingo_achieve_open"), "cannot_bingo_complete") << "one line";
  player.ask("bingo/bingo_open", "obj_id=7");  // the second row
  Json reply = player.ask("bingo/bingo_achieve_open");
  EXPECT_EQ(SandboxPlayer::change(reply, "GachaTicket"), 1);
  EXPECT_EQ(player.document("player_bingo")["achieve_reward_count"].asInt(), 2);
  EXPECT_EQ(player.refused("bingo/bingo_achieve_open"), "cannot_bingo_complete") << "paid once";
  EXPECT_EQ(player.refused("bingo/next_stage"), "cannot_bingo_complete");

  // Every cell open is all ten lines: the other four count rewards, one a request, then the next card.
  player.run([](Call& call) { call.state("player_bingo").set("obj_opened", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"); });
  for (int count = 4; count <= 10; count += 2) {
    reply = player.ask("bingo/bingo_achieve_open");
    EXPECT_EQ(SandboxPlayer::change(reply, "GachaTicket"), count / 2) << count;
    EXPECT_EQ(player.document("player_bingo")["achieve_reward_count"].asInt(), count);
  }
  EXPECT_EQ(player.refused("bingo/next_stage"), "");
  EXPECT_EQ(player.document("player_bingo")["difficulty"].asInt(), 1);
}
