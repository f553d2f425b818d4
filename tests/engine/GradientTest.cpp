/*
 * Draws gradients on the canvas and compares single pixels with the colours expected there. A bare
 * gradient is read at several angles, then a boss's health bar near both ends, first full and then
 * emptied over its background. Properties are set before each reading, so a pixel shows the state
 * just given.
 */
#include "engine/ui/Display.h"
#include "support/Testing.h"

TEST(SimpleGradient, RunsFromTheSecondColourToTheFirstAlongItsAngle) {
  const auto gradient = ui::Display::canvas().instantiate("kit/SimpleGradient");
  gradient.setSize({400, 100});
  gradient.setProperty("color2", engine::Color::rgb(0));
  gradient.setActive(true);

  // The angle turns in a square stretched over the 400 by 100 box. 0 runs upwards, so 25 down
  // gives 1 - 25/100 = 0.75; 90 runs rightwards, 100/400 = 0.25; at 45 the top left corner is
  // halfway, 0.5, despite the box's shape.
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

// Each level of a levelling boss has a pair of colours, and its health bar runs from the first to the second. The bar
// behind it, which shows where the health is gone, runs across the next level's pair.
TEST(SimpleGradient, ALevellingBossBarRunsAcrossItsLevelsPairOfColours) {
  const auto hud = ui::Display::canvas().instantiate("stage/UIBossMain_Wasteland");
  hud.setActive(true);
  const auto health = hud.child("hpSlider");
  const auto bar = health.child("mainSlider");
  const struct {
    int level;
    uint32_t left, right, nextLeft, nextRight;
  } cases[] = {{6, 0xfc3825, 0xffb742, 0x734dff, 0xba00ff},
               {7, 0x734dff, 0xba00ff, 0x25fcbd, 0x00eaff},
               {10, 0xffc71d, 0xf6ff00, 0xfc3825, 0xffb742}};
  for (const auto& [level, left, right, nextLeft, nextRight] : cases) {
    hud.setProperty("level", level);
    const auto box = bar.bounds();
    const auto expectNear = [&](float share, engine::Color wanted, std::string_view which) {
      const auto seen = ui::Display::pixelAt({box.x + box.width * share, box.y + box.height / 2});
      // At 4% in, level 6's green has moved 0.04 * (0xb7 - 0x38) / 255, about 0.02, well within
      // the tolerance.
      EXPECT_NEAR(seen.r, wanted.r, 0.12) << which << " " << level << " at " << share;
      EXPECT_NEAR(seen.g, wanted.g, 0.12) << which << " " << level << " at " << share;
      EXPECT_NEAR(seen.b, wanted.b, 0.12) << which << " " << level << " at " << share;
    };
    health.child("bossHpBg").setActive(false);
    bar.setProperty("value", 1.0);
    expectNear(0.04f, engine::Color::rgb(left), "health");
    expectNear(0.96f, engine::Color::rgb(right), "health");

    // Emptied, so that no fill covers the background at the points read.
    for (const auto* name : {"mainSlider", "shieldSlider", "subSlider"}) health.child(name).setProperty("value", 0.0);
    health.child("bossHpBg").setActive(true);
    expectNear(0.04f, engine::Color::rgb(nextLeft), "behind");
    expectNear(0.96f, engine::Color::rgb(nextRight), "behind");
  }
}
