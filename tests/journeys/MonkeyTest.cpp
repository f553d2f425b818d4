#include "base/Error.h"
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
