/*
 * Fixes the wall time, time zone, picture costs and random seed before any test runs, and makes a
 * logged error fail the running test.
 */
#include "base/Random.h"
#include "engine/core/Clock.h"
#include "engine/ui/Display.h"
#include "support/Fresh.h"
#include "support/Testing.h"

namespace {

struct Cleaner final : testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    startCountingCalls();
    noteWhatIsFound();
  }
  void OnTestEnd(const testing::TestInfo&) override { leaveAsFound(); }
};

}  // namespace

int main(int argc, char** argv) {
  using engine::Console::Level;

  // This starts googletest too, and takes the flags it knows out of the arguments.
  testing::InitGoogleMock(&argc, argv);
  engine::Clock::setWallTime(TestStartTime);
  engine::Clock::setUtcOffset(0);
  ui::Display::setRasterisingCost(PictureCost, PixelCost);
  ui::Display::keepOutlinesIn({});
  ui::Display::keepPicturesIn({});
  Random::shared().seed(1);
  engine::Console::redirect([](Level level, std::string_view line) {
    if (level == Level::Error) ADD_FAILURE() << "Logged error: " << line;
    if (level == Level::Warning || level == Level::Defect) fmt::print("[warning] {}\n", line);
  });
  // The listener list takes ownership and deletes the cleaner itself. It must be appended before
  // the run, or its hooks miss the tests.
  testing::UnitTest::GetInstance()->listeners().Append(new Cleaner);
  return RUN_ALL_TESTS();
}
