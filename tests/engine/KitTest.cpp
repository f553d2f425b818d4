#include "engine/ui/Display.h"
#include "support/Testing.h"

namespace {

TEST(Kit, DrawsWithoutAWarning) {
  LogCapture log;
  const auto catalogue = ui::Display::canvas().instantiate("kit/Catalogue");
  catalogue.setActive(true);
  for (const int look : {0, 1}) {
    catalogue.setProperty("look", look);
    stepSeconds(1);
    ui::Display::screenshot(fmt::format("{}kit-{}.png", testing::TempDir(), look));
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
