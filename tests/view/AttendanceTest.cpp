#include <utility>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Widgets.h"
#include "game/data/attendance/AttendanceModel.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/screens/Event.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/Lock.h"
#include "util/TimeControl.h"

using testing::IsEmpty;
using UI::Type;

namespace {

constexpr double Day = 24 * 3600;
constexpr int FirstWeek = 1;

struct Attendance : testing::Test {
  Attendance() { driver.start(); }
  ~Attendance() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void openFromMenu() {
    if (!UIManager::isActive(Type::QuickMenu)) driver.tap("StageMain/menuBtn");
    driver.tap("QuickMenu/attendanceBtn");
    driver.expect(Type::AttendanceNew);
    driver.wait(1.5);
  }

  int serverDay() {
    int day = 0;
    driver.server().run(
        [&](sandbox::Call& call) { day = call.state("player_attendance").at(size_t{0})["cur_idx"].asInt(); });
    return day;
  }

  int look(int day) { return static_cast<int>(widget(fmt::format("AttendanceNew/days/{}", day - 1)).number("look")); }

  void closeAll() {
    for (int i = 0; i < 4 && UIManager::isActive(Type::AttendanceNew); ++i) {
      driver.back();
      driver.wait(1);
    }
    EXPECT_FALSE(Lock::onLock(Lock::Key::AttendanceFlow));
    EXPECT_FALSE(LoadingManager::GetNowLoading());
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Attendance, AViewingShowsTheDaysTakenAndPaysNothing) {
  openFromMenu();
  EXPECT_EQ(look(3), 1);
  EXPECT_EQ(look(4), 0);
  EXPECT_EQ(look(5), 2);  // the large day
  // Whose gift is no bigger than the others': it is drawn as the day before it, with nothing that would make it look
  // like today's or like a prize.
  const auto drawing = [](int day) {
    const auto slot = widget(fmt::format("AttendanceNew/days/{}", day - 1));
    return std::pair(slot.flag("selected"), slot.child("slot").number("grade"));
  };
  EXPECT_EQ(drawing(5), drawing(4));
  EXPECT_EQ(drawing(5), drawing(6));
  EXPECT_FALSE(UIManager::isActive(Type::RewardList));
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  EXPECT_FALSE(widget("AttendanceNew/rewardCheck").isShown());
  closeAll();
}

TEST_F(Attendance, EachNewDayIsStampedAndTheLastDayAlsoPaysTheBoard) {
  for (int day = 4; day <= 7; ++day) {
    driver.suspend(Day);
    openFromMenu();
    driver.expect(Type::RewardList);
    driver.wait(2);
    EXPECT_EQ(filtered(widget("RewardList/scroll").children(), &ui::Node::isShown).size(), day == 7 ? 2u : 1u)
        << "the day's reward, and on the last day the board's too";
    EXPECT_EQ(serverDay(), day);
    EXPECT_EQ(look(day), day % 5 == 0 ? 3 : 1);
    EXPECT_EQ(widget("AttendanceNew/rewardCheck").isShown(), day == 7);
    closeAll();
  }
  // The first week is done; the weekly board follows.
  driver.suspend(Day);
  openFromMenu();
  driver.expect(Type::RewardList);
  EXPECT_NE(AttendanceDataSet::getPlayerAttendance(FirstWeek + 1), nullptr);
  closeAll();
}

// A day that turns while the game runs is stamped when the player next leaves the draw page, and not before.
TEST_F(Attendance, ADayTurnedInPlayIsStampedOnLeavingTheDrawPage) {
  driver.wait(1);
  const auto loads = [&] { return driver.network().sentTo("attendance/page").size(); };
  const auto leaveTheDrawPage = [&] {
    driver.open(Type::Gacha);
    driver.wait(0.5);
    UIManager::hide(Type::Gacha);
    driver.wait(1);
  };
  const size_t before = loads();
  leaveTheDrawPage();
  EXPECT_EQ(loads(), before) << "the day is still the one stamped";
  driver.passTime(Day);
  driver.wait(2);
  leaveTheDrawPage();
  EXPECT_EQ(loads(), before + 1);
  driver.waitUntil([] { return UIManager::isActive(Type::AttendanceNew); }, "the board of the new day");
  EXPECT_EQ(serverDay(), 4);
}

TEST_F(Attendance, TheBoardsThatNothingOpensShowAndReleaseTheFlowWhenClosed) {
  for (const auto type : {Type::Attendance, Type::AttendanceEvent}) {
    driver.open(type);
    driver.wait(1);
    EXPECT_FALSE(UIManager::isActive(Type::RewardList));
    EXPECT_FALSE(LoadingManager::GetNowLoading());
    driver.back();
    driver.wait(0.5);
    EXPECT_FALSE(UIManager::isActive(type));
    EXPECT_FALSE(Lock::onLock(Lock::Key::AttendanceFlow));
    EXPECT_FALSE(LoadingManager::GetNowLoading()) << "closing raises nothing again";
  }
  EXPECT_FALSE(widget("AttendanceEvent/gvgObj").isShown());  // board 1 has no decorations
}

// An event's board counts down to its end and then says that it has ended; a board that never ends shows no time.
TEST_F(Attendance, AnEventsBoardCountsDownToItsEndAndThenSaysSo) {
  using BoardType = AttendanceModel::AttendanceType;
  const auto board = AttendanceDataSet::getAttendanceModel(FirstWeek);
  const AttendanceModel kept = *board;
  for (const auto& [type, endsIn, text] : {std::tuple{BoardType::Event, 2 * 3600 + 4 * 60 + 5, "Ends in 0d 02:04:0"},
                                           {BoardType::Event, 0, "This board has ended."},
                                           {BoardType::Event, -5, "This board has ended."},
                                           {BoardType::Normal, 3600, ""}}) {
    SCOPED_TRACE(endsIn);
    // Opened early in a second, so that a board that ends in this very second has no time left, rather than one
    // second gone.
    driver.waitUntil([] { return TimeControl::getRemainSpan(TimeControl::getCurrentServerTime()).totalSeconds > -0.4; },
                     "the start of a second");
    board->type = type;
    board->end_at = TimeControl::getCurrentServerTime() + endsIn;
    UIManager::show(Type::AttendanceEvent, PopupAttendanceNewScreen::MakeParam(board, false));
    driver.wait(0.1);
    const bool hasTime = *text != 0;
    EXPECT_EQ(widget("AttendanceEvent/eventTimeObj").isShown(), hasTime);
    if (hasTime) EXPECT_THAT(textOf("AttendanceEvent/eventTimeObj/eventTimeText"), testing::StartsWith(text));
    driver.back();
    driver.wait(0.5);
  }
  *board = kept;
}

// Opened before its end, the board counts its last second down and then says that it has ended, while it stays open:
// the countdown's own end writes that, not the opening.
TEST_F(Attendance, AnEventsBoardThatEndsWhileOpenShowsItsLastSecondAndThenItsEnd) {
  const auto board = AttendanceDataSet::getAttendanceModel(FirstWeek);
  const AttendanceModel kept = *board;
  board->type = AttendanceModel::AttendanceType::Event;
  board->end_at = TimeControl::getCurrentServerTime() + 3;
  UIManager::show(Type::AttendanceEvent, PopupAttendanceNewScreen::MakeParam(board, false));
  const std::string ended = "This board has ended.";
  std::vector<std::string> seen;
  for (int step = 0; step < 60 && (seen.empty() || seen.back() != ended); ++step) {
    driver.wait(0.1);
    const auto text = textOf("AttendanceEvent/eventTimeObj/eventTimeText");
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  }
  const double endedAt = TimeControl::getRemainSpan(board->end_at).totalSeconds;
  EXPECT_THAT(seen, testing::Contains("Ends in 0d 00:00:01")) << "it counted its last second";
  EXPECT_EQ(seen.back(), ended);
  EXPECT_LT(std::abs(endedAt), 1) << "at its end";
  driver.back();
  driver.wait(0.5);
  *board = kept;
}

// The board counts down to the next game day, which turns at noon of the server's clock, and once the day has turned
// while it is open it says so with a dash.
TEST_F(Attendance, TheBoardCountsDownToTheNextDayAndShowsADashOnceItTurns) {
  openFromMenu();
  const int64_t turn = TimeControl::GetServerDayStartByGame() + int64_t{24 * 3600};
  EXPECT_THAT(textOf("AttendanceNew/refreshTimeText"), countsDownTo(turn));
  driver.passTime(static_cast<double>(turn - TimeControl::getCurrentServerTime()) - 2.5);
  driver.wait(0.5);
  EXPECT_THAT(textOf("AttendanceNew/refreshTimeText"), countsDownTo(turn));
  driver.waitUntil([&] { return TimeControl::getCurrentServerTime() > turn; }, "the day's turn", 5);
  driver.wait(0.5);
  EXPECT_EQ(textOf("AttendanceNew/refreshTimeText"), "-");
}

// A new day's stamp lands on that day's check and on no other day's.
TEST_F(Attendance, ANewDaysStampLandsOnThatDayAlone) {
  driver.suspend(Day);
  driver.tap("StageMain/menuBtn");
  driver.tap("QuickMenu/attendanceBtn");
  driver.expect(Type::AttendanceNew);
  const int today = serverDay();
  const auto stamp = [](int day) {
    return ui::Clip(widget(fmt::format("AttendanceNew/days/{}/stampAnim", day - 1))).isPlaying();
  };
  driver.waitUntil([&] { return stamp(today); }, "today's stamp", 3);
  EXPECT_FALSE(stamp(today - 1));
  EXPECT_FALSE(stamp(today + 1));
  driver.expect(Type::RewardList);
  closeAll();
}
