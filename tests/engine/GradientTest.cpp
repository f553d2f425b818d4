#include "engine/ui/Display.h"
#include "support/Testing.h"

TEST(SimpleGradient, RunsFromTheSecondColourToTheFirstAlongItsAngle) {
  const auto gradient = ui::Display::canvas().instantiate("kit/SimpleGradient");
  gradient.setSize({400, 100});
  gradient.setProperty("color2", engine::Color::rgb(0));
  gradient.setActive(true);

  const struct {
    int angle;
    engine::Vec2 point;
    float brightness;
  } cases[] = {{0, {5, 25}, 0.75f}, {90, {100, 5}, 0.25f}, {45, {398, 1}, 1}, {45, {1, 1}, 0.5f}};
  for (const auto& [angle, point, brightness] : cases) {
    gradient.setProperty("angle", angle);
    EXPECT_NEAR(ui::Display::pixelAt(point).r, brightness, 0.03) << angle;
  }
}
