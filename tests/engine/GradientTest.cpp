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

// Each level of a levelling boss has a pair of colours, and its health bar runs from the first to the second.
TEST(SimpleGradient, ALevellingBossBarRunsAcrossItsLevelsPairOfColours) {
  const auto hud = ui::Display::canvas().instantiate("stage/UIBossMain_Wasteland");
  hud.setActive(true);
  const auto bar = hud.child("hpSlider/mainSlider");
  bar.setProperty("value", 1.0);
  const struct {
    int level;
    uint32_t left, right;
  } cases[] = {{6, 0xfc3825, 0xffb742}, {7, 0x734dff, 0xba00ff}, {10, 0xffc71d, 0xf6ff00}};
  for (const auto& [level, left, right] : cases) {
    hud.setProperty("level", level);
    const auto box = bar.bounds();
    const auto expectNear = [&](float share, engine::Color wanted) {
      const auto seen = ui::Display::pixelAt({box.x + box.width * share, box.y + box.height / 2});
      EXPECT_NEAR(seen.r, wanted.r, 0.12) << level << " at " << share;
      EXPECT_NEAR(seen.g, wanted.g, 0.12) << level << " at " << share;
      EXPECT_NEAR(seen.b, wanted.b, 0.12) << level << " at " << share;
    };
    expectNear(0.04f, engine::Color::rgb(left));
    expectNear(0.96f, engine::Color::rgb(right));
  }
}
