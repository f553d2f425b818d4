#include "game/scene/TileMapManager.h"

#include "control/ui/SceneManager.h"
#include "engine/system/Keyboard.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"

namespace {

using engine::Keyboard::Key;

// The coast's own measures, so that a board drawn here looks as it will in the mode.
constexpr int BoardSize = 7;
constexpr engine::Vec2 CellOffset{0.28f, 0.14f};
constexpr float CameraSize = 3.5f;

}  // namespace

void TileMapManager::onUpdate() {
  if (engine::Keyboard::wasPressed(Key::Digit1)) GenerateBaseMap();
  if (engine::Keyboard::wasPressed(Key::Digit2)) ClearTileMap();
}

void TileMapManager::GenerateBaseMap() {
  ClearTileMap();
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) {
      auto& cell = tileTemplate->instantiate(*tileLayer);
      // Lower rows lie in front: a smaller z is nearer.
      cell.position = {offset.x * static_cast<float>(i - j), -offset.y * static_cast<float>(i + j),
                       static_cast<float>(1 - i - j) / static_cast<float>(2 * size)};
      _tileList.emplace_back(&cell);
    }
  }
}

void TileMapManager::ClearTileMap() {
  for (const auto& cell : _tileList) {
    if (cell) cell->destroy();
  }
  _tileList.clear();
}

namespace {

const SceneManager::Registration scene(SceneManager::Type::tile_map, [](engine::Object& root) {
  const int layer = engine::Layers::id("StarryCoast");
  root.layer = layer;
  auto& camera = root.createChild("camera").add<engine::Camera>();
  camera.layers = {layer};
  camera.order = 5;
  camera.size = CameraSize;
  auto& tiles = root.createChild("tile_layer");
  // The middle row at the origin, which the camera centres.
  tiles.position = {0, CellOffset.y * static_cast<float>(BoardSize - 1), 0};
  auto& manager = root.add<TileMapManager>();
  manager.tileTemplate = engine::Prefab::find("coast/tile_map_cell");
  manager.size = BoardSize;
  manager.offset = CellOffset;
  manager.tileLayer = &tiles;
});

}  // namespace
