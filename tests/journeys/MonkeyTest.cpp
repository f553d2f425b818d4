#include "base/Error.h"
#include "control/network/Comm.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Frame.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::HasSubstr;

// The monkey stops at the first problem that the game logs, and says after which move, so that whatever the driver
// flags stops each of its runs where it was met.
TEST(Monkey, StopsAtTheFirstProblemLogged) {
  drive::Driver driver({});
  driver.start();
  const int64_t at = engine::Clock::frame() + 30;
  engine::Frame::on(engine::Frame::Phase::End).add(Callback<>([at] {
    if (engine::Clock::frame() == at) engine::Console::defect("a defect of the test");
  }));
  try {
    driver.monkey(300);
    ADD_FAILURE() << "the monkey played on";
  } catch (const Error& stop) {
    EXPECT_THAT(stop.what(), HasSubstr("a problem is logged"));
  }
  EXPECT_THAT(driver.takeProblems(), ElementsAre("a defect of the test"));
}

// On a rough connection some replies are lost on the way back, after the server has done what was asked, and others
// come seconds late, while the random play goes on through them.
TEST(Monkey, PlaysOnThroughRepliesThatAreLostOrLate) {
  drive::Driver driver({.seed = 3});
  driver.start();
  const auto before = std::ssize(driver.network().exchanges);
  driver.roughenNetwork();
  // Without lateness, every reply is there by the next frame.
  int waited = 0;
  int longestWait = 0;
  auto& frameEnd = engine::Frame::on(engine::Frame::Phase::End);
  const auto watch = frameEnd.add(Callback<>([&] {
    waited = Comm::pendingCount() > 0 ? waited + 1 : 0;
    longestWait = std::max(longestWait, waited);
  }));
  driver.monkey(400);
  frameEnd.remove(watch);
  const auto& sent = driver.network().exchanges;
  const auto lost = std::count_if(sent.begin() + before, sent.end(), [](const auto& sent) { return sent.status == 0; });
  EXPECT_GT(lost, 0);
  EXPECT_LT(lost, (std::ssize(sent) - before) / 5);
  EXPECT_GT(longestWait, 20) << "no reply came late";
}
