#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/core/Object.h"
#include "engine/world/Prefab.h"

/// A tool for those who draw the starry coast: the full square board of one size, every cell a plain copy of the cell
/// template, with no shape and no player's data. The key 1 lays it again and the key 2 clears it. It has a scene of its
/// own, which the developers' panel loads.
class TileMapManager final : public engine::Component {
 public:
  Ref<engine::Prefab> tileTemplate;
  int size = 0;
  /// The screen step of one cell along x and y, in units.
  engine::Vec2 offset;
  engine::Object* tileLayer = nullptr;

  void onStart() override { GenerateBaseMap(); }
  void onUpdate() override;

  void GenerateBaseMap();
  /// Every laid cell goes at the end of the frame.
  void ClearTileMap();

  /// The cells laid since the last clear, in the order they were laid.
  const std::vector<Handle<engine::Object>>& tiles() const { return _tileList; }

 private:
  std::vector<Handle<engine::Object>> _tileList;
};
