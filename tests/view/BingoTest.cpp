/*
 * Plays the bingo event's page: claiming missions for openings, opening cells, completing lines,
 * claiming line rewards and moving on to the next card. The fixture first raises the server's
 * counters that the missions measure and then opens the page. The first test goes through real
 * requests and compares page, client and server. The other two write the client's board directly
 * and publish a message, which is how the page learns that it must redraw.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/event/PlayerBingo.h"
#include "game/data_set/BingoDataSet.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

// Counters come before the page, so that the missions are already fulfilled when it first asks for
// them.
struct Bingo : testing::Test {
  Bingo() {
    driver.start();
    driver.server().run([](sandbox::Call& call) {
      call.count("StageClearCount", 20);
      call.count("KnightLevelUpCount", 10);
      call.count("GachaCount", 10);
      call.count("ReturnCount", 2);
    });
    driver.open(Type::Bingo);
  }
  ~Bingo() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Opening a cell may bring up rewards, which are closed here so that they do not cover the next
  // cell.
  void openCell(int id) {
    driver.tap(fmt::format("Bingo/cells/{}", id));
    closeRewards(driver);
  }

  // The client's own board, not a copy: what a test writes through it is what the page reads at
  // its next redraw.
  static Ref<PlayerBingo> board() { return BingoDataSet::GetPlayerBingo(); }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

// Follows the whole path from no openings to two completed lines, and ends by comparing the
// server's record with what was tapped.
TEST_F(Bingo, MissionsGiveOpeningsAndARowAndTheDiagonalMakeTwoLines) {
  driver.tap("Bingo/cells/0");
  EXPECT_TRUE(driver.network().sentTo("bingo/bingo_open").empty());  // no openings yet

  driver.tap("Bingo/missionToggle");
  driver.wait(0.5);
  EXPECT_EQ(driver.network().sentTo("mission/bingo_page").size(), 1u);
  // Each mission wears its own state: claimable before the claim, claimed after it.
  const auto looks = [] {
    return mapped(filtered(widget("Bingo/scroll").children(), &ui::Node::isShown),
                  [](const ui::Node& row) { return static_cast<int>(row.number("look")); });
  };
  EXPECT_THAT(looks(), testing::ElementsAre(2, 2, 2, 2));
  driver.tap("Bingo/allClearBtn");
  driver.wait(0.5);
  EXPECT_EQ(board()->bingo_count, 8);  // the four missions of the first card, two openings each
  EXPECT_EQ(textOf("Bingo/missionCountText"), "Missions claimed: 4");
  EXPECT_THAT(looks(), testing::ElementsAre(3, 3, 3, 3));

  driver.tap("Bingo/gameToggle");
  // The board is four cells wide, so cells 0 to 3 are its first row.
  for (const int cell : {0, 1, 2, 3}) openCell(cell);
  EXPECT_TRUE(widget("Bingo/lines/0").isShown());
  EXPECT_FALSE(widget("Bingo/lines/8").isShown());
  // Going down a row and one to the right adds 5, so these three complete the diagonal that starts
  // at cell 0, already open from the row.
  for (const int cell : {5, 10, 15}) openCell(cell);
  EXPECT_TRUE(widget("Bingo/lines/8").isShown());
  EXPECT_EQ(board()->total_bingo, 2);
  EXPECT_EQ(textOf("Bingo/achieveBar"), "2/10");
  EXPECT_TRUE(widget("Bingo/gameToggle").flag("redDot")) << "the last opening is still to use";

  driver.tap("Bingo/points/0/claimBtn");
  closeRewards(driver);
  // The amount recorded is the count of lines paid for, not the number of rewards taken.
  EXPECT_EQ(board()->achieve_reward_count, 2);
  EXPECT_TRUE(widget("Bingo/points/0/claimedMark").isShown());
  driver.server().run([](sandbox::Call& call) {
    // Seven cells were opened, since the row and the diagonal share cell 0. Of the 8 openings one
    // is left.
    EXPECT_EQ(call.state("player_bingo")["obj_opened"].text(), "0 1 2 3 5 10 15");
    EXPECT_EQ(call.state("player_bingo")["bingo_count"].asInt(), 1);
  });

  // With only two lines made, the next card is not due, and the tap must not reach the server.
  driver.tap("Bingo/nextStageBtn");
  EXPECT_TRUE(driver.network().sentTo("bingo/next_stage").empty());
}

// The line rewards: a point for each row of the board's table, reached at exactly its count of lines and claimed up to
// the count already paid.
TEST_F(Bingo, EachLineRewardIsReachedAtExactlyItsCountAndClaimedUpToWhatWasPaid) {
  const auto table = BingoDataSet::GetBingoAchieveRewardModelList(board()->difficulty);
  const auto points = widget("Bingo/points").children();
  ASSERT_GE(table.size(), 2u);
  ASSERT_LE(table.size(), points.size());
  for (int k = 0; k < countOf(table); ++k) {
    for (const int shortBy : {1, 0}) {
      // For a row that asks for 3 lines, say, the board is set to 2 and then to 3, the two sides
      // of the edge.
      board()->total_bingo = table[k]->achieve_count - shortBy;
      // Paid up to the row before, so that row k is the first one still to claim once it is
      // reached.
      board()->achieve_reward_count = k > 0 ? table[k - 1]->achieve_count : 0;
      // The fields were written behind the page's back; this message has it draw the points again.
      MM::pub(MM::Key::BingoAchieveRewardUpdate);
      for (int i = 0; i < countOf(points); ++i) {
        const std::string at = fmt::format("row {}, {} short, point {}", k, shortBy, i);
        EXPECT_EQ(points[i].isShown(), i < countOf(table)) << at;
        // Points beyond the table have just been checked to be hidden, and table[i] would be out
        // of range for them.
        if (i >= countOf(table)) continue;
        const bool isReached = board()->total_bingo >= table[i]->achieve_count;
        const bool isClaimed = isReached && board()->achieve_reward_count >= table[i]->achieve_count;
        EXPECT_EQ(points[i].child("claimBtn").isShown(), isReached && !isClaimed) << at;
        EXPECT_EQ(points[i].child("claimedMark").isShown(), isClaimed) << at;
      }
    }
  }
}

// With every line reward claimed, the next card is offered up to the last difficulty; on the last card the button says
// that it is the last one, and asks nothing of the server.
TEST_F(Bingo, TheNextCardButtonOnTheLastCardSaysThatItIsTheLast) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  constexpr int Last = 2;
  for (const int difficulty : {Last - 1, Last}) {
    SCOPED_TRACE(difficulty);
    // Only the client's board is changed. That is enough, since nothing here is meant to be sent.
    board()->difficulty = difficulty;
    // Every line counts as paid, which is the condition for offering the next card.
    board()->achieve_reward_count = PlayerBingo::LineCount;
    MM::pub(MM::Key::BingoChange);
    toasts.clear();
    driver.tap("Bingo/nextStageBtn");
    const bool isLast = difficulty == Last;
    EXPECT_EQ(UIManager::isActive(Type::CommonPopup), !isLast);
    if (!isLast) EXPECT_EQ(textOf("CommonPopup/messageText"), Locale::get("EVENT.BINGO_NEXT_DESC"));
    if (isLast) {
      EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_cannot_next_difficulty")));
    } else {
      EXPECT_THAT(toasts, IsEmpty());
    }
    // Declined, so that the question itself is tested and the request stays unsent, as the last
    // line requires.
    if (!isLast) driver.tap("CommonPopup/noBtn");
    driver.wait(0.3);
  }
  EXPECT_THAT(driver.network().sentTo("bingo/next_stage"), IsEmpty());
}
