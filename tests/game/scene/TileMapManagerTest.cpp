/*
 * Loads the tile map scene for each test and checks the board through its manager, the scene's
 * children and a drawn pixel. The fixture waits for loading to finish before a test and for
 * unloading after it, so that one test's scene does not run into the next. Keys are pressed
 * through the display, and frames are stepped before the result is looked at.
 */
#include "control/ui/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/ui/Display.h"
#include "game/scene/TileMapManager.h"
#include "support/Testing.h"

namespace {

using engine::Keyboard::Key;
using SceneManager::Type;

struct TileMap : testing::Test {
  TileMap() {
    SceneManager::load(Type::tile_map);
    EXPECT_TRUE(stepUntil([] { return SceneManager::find(Type::tile_map) && !SceneManager::onAction(); }, 2));
    stepFrames();
  }
  ~TileMap() override {
    SceneManager::unload(Type::tile_map);
    EXPECT_TRUE(stepUntil([] { return !SceneManager::onAction(); }, 2));
  }

  static TileMapManager& manager() { return *SceneManager::find(Type::tile_map)->get<TileMapManager>(); }
  /// What is left in the scene after the frame, destroyed cells gone.
  static size_t cellsInScene() { return manager().tileLayer->children().size(); }

  static void press(Key key) {
    // The frames let the scene act on the key and drop destroyed cells before anything is counted.
    ui::Display::pressKey(key);
    stepFrames();
  }

  /// Where the middle cell is drawn.
  static engine::Color middle() { return ui::Display::pixelAt(engine::Application::DesignSize / 2); }
};

TEST_F(TileMap, TheDigitKeysLayAndClearTheFullSquareBoard) {
  // A reference, not a copy, so the later checks see the board as the keys change it.
  const auto& cells = manager().tiles();
  ASSERT_EQ(cells.size(), 49U) << "laid as the scene starts: seven by seven, with no corner cut";
  ASSERT_EQ(cellsInScene(), 49U);
  const engine::Color laid = middle();

  press(Key::Digit2);
  EXPECT_TRUE(cells.empty());
  EXPECT_EQ(cellsInScene(), 0U);
  EXPECT_NE(middle(), laid);

  press(Key::Digit3);
  press(Key::Digit1);
  ASSERT_EQ(cells.size(), 49U);
  press(Key::Digit1);
  EXPECT_EQ(cellsInScene(), 49U) << "laying again replaces the board";
  EXPECT_EQ(middle(), laid);
}

TEST_F(TileMap, CellsStepAlongTheDiagonalsAndLowerRowsLieInFront) {
  const auto& cells = manager().tiles();
  ASSERT_EQ(cells.size(), 49U);
  // Cell (i, j) is the (i * 7 + j)-th laid.
  for (const auto& [i, j, place] : {std::tuple{0, 0, engine::Vec3{0, 0, 1.f / 14}},
                                    {6, 0, {1.68f, -0.84f, -5.f / 14}},
                                    {0, 6, {-1.68f, -0.84f, -5.f / 14}},
                                    {6, 6, {0, -1.68f, -11.f / 14}},
                                    {2, 5, {-0.84f, -0.98f, -6.f / 14}}}) {
    // The places follow x = 0.28 * (i - j), y = -0.14 * (i + j) and z = (1 - (i + j)) / 14. Cell
    // (2, 5) has index 19 and lies at -0.84, -0.98, -6/14. Cells with the same i + j share a
    // height and a depth.
    const auto at = cells.at(static_cast<size_t>(i * 7 + j))->position;
    EXPECT_NEAR(at.x, place.x, 1e-5) << i << ", " << j;
    EXPECT_NEAR(at.y, place.y, 1e-5) << i << ", " << j;
    EXPECT_FLOAT_EQ(at.z, place.z) << i << ", " << j;
  }
}

}  // namespace
