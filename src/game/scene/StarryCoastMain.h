#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"

class TileObject;
struct RelicTileGetView;
struct RewardTileGetView;

/// The shape of a board: cells (x, y) for x, y below `size` whose row x + y lies in a band that `width` sets, with the
/// corners that `height` sets cut off.
struct CoastType {
  engine::Sprite boardSprite;
  int width = 0;
  int height = 0;
  int size = 0;

  bool hasCell(int x, int y) const;
};

/// Sand of one kind: a sprite for each hit point left, from 1.
struct TileType {
  int id = 0;
  std::vector<engine::Sprite> tileSpr;
};

struct ObstacleType {
  int id = 0;
  std::vector<engine::Sprite> obstacleSpr;
};

/// The root of the starry coast's scene: the board of the open map, in cells drawn back to front, that take the
/// player's taps while the page lies over them.
class StarryCoastMain final : public engine::Component {
 public:
  /// Empty while the scene is not loaded.
  static inline Handle<StarryCoastMain> instance;

  /// While on, a tap fires the gun rather than digging.
  bool isCoastGunState = false;
  /// Taps are ignored while set: from a request to the end of its result, and while the board is laid.
  bool tileTouchLock = false;

  void onAttached() override;
  void onStart() override;
  void onDestroyed() override;

  void EnterCoast();
  /// Lays the board of the open map anew.
  void StartGenerateTiles();
  void ClearTileMap();
  void SelectTile(int x, int y);
  /// The cell at (x, y), or null.
  TileObject* tileAt(int x, int y) const;
  /// Where a cell is on the display, in design pixels: what a tap must hit.
  /// Nothing in the game calls it: tests tap there.
  engine::Vec2 screenPointOf(int x, int y) const;

 private:
  static engine::Routine GenerateTiles(Handle<StarryCoastMain> self);
  /// `veil` holds the touch guard until the result is shown.
  static engine::Routine TileResult(Handle<StarryCoastMain> self, RefList<RelicTileGetView> relics,
                                    std::shared_ptr<const void> veil);
  void AfterTile(std::vector<engine::Vec2> points, RefList<RelicTileGetView> relics,
                 RefList<RewardTileGetView> rewards);
  /// A tile request failed: the board takes taps again.
  void AfterTileFailed() { tileTouchLock = false; }
  void AfterRelicRewardPopup();
  void OnPointerDown(engine::Vec2 point);

  std::vector<CoastType> mapTypes;
  std::vector<TileType> tileTypes;
  std::vector<ObstacleType> obstacleTypes;
  int mapTypeIndex = 0;
  std::map<std::pair<int, int>, TileObject*> _tileDict;
  engine::Object* _tileLayer = nullptr;
  engine::Object* _board = nullptr;
  engine::Object* _camera = nullptr;
};
