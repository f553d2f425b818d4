#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/world/Layers.h"

namespace engine {

/// Art is drawn, and figures are rigged, in pixels; objects are placed in units.
constexpr float PixelsPerUnit = 100;

/// How something is put on a canvas.
struct Pen {
  /// From its own space, y up, to the canvas.
  Affine transform;
  Color tint;
  /// How far it is washed out to white.
  float flash = 0;
  /// Adds light instead of covering.
  bool glows = false;

  /// For something that stands at `local` within this pen's space.
  Pen inside(const Affine& local, Color color = {}) const { return {transform * local, tint * color, flash, glows}; }
  Pen inPixels() const { return inside(Affine::from({}, 0, {1 / PixelsPerUnit, 1 / PixelsPerUnit})); }
};

struct TextStyle {
  /// In tenths of a unit.
  float size = 3;
  Color topColor;
  Color bottomColor;
  Color outlineColor = Color::rgb(0x2b2140);
};

/// The box that the ink of one line covers, outlines included, in the pixels of the pen that writes it. `Canvas::write`
/// centres it on the pen's origin.
Vec2 inkOf(const std::string& text, const TextStyle& style);

/// What the world is drawn on. Pens given to it are in pixels.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// With its pivot on the pen's origin. `fill` is how much of it shows, from the left.
  virtual void draw(const Sprite& sprite, const Pen& pen, float fill = 1) = 0;
  /// One line, centred on the pen's origin.
  virtual void write(const std::string& text, const TextStyle& style, const Pen& pen) = 0;
};

/// From the top left corner, in pixels: the drawing's own (0, 0), or its centre when that is the corner.
Vec2 pivotOf(const Sprite& sprite);

/// The sprite of a key. A key that names nothing is warned of, once.
Sprite artOf(const std::string& key);

/// Base of the components that can be seen. Nothing of it runs unless a picture is wanted.
class Renderer : public Component {
 public:
  void configure(const Json& json);

  /// `pen` is in pixels, and already has this renderer's colour.
  virtual void draw(Canvas& canvas, const Pen& pen) const = 0;

  // Drawn by layer, then by order, then from far to near, then as they stand in the tree.
  SortingLayer sortingLayer = SortingLayer::field_unit;
  int sortingOrder = 0;
  Color color;
  bool glows = false;
};

/// Colours everything at and below its object.
class Tint final : public Component {
 public:
  void configure(const Json& json);

  Color color;
  float flash = 0;
};

/// Shows the objects below it in depth: the nearer (the lower its z), the larger and the further from the horizon.
class Perspective final : public Component {
 public:
  void configure(const Json& json);

  /// How far in front of z = 0 the eye is.
  float distance = 20;
  Vec2 horizon;
};

/// Draws the live renderers at and below `root` that `sees` passes, given the layer that each is on.
void drawTree(const Object& root, Canvas& canvas, const Pen& pen,
              const std::function<bool(int layer, const Renderer&)>& sees = {});

/// The live renderers at and below `root`, in the order in which they are drawn, each with its pen from `root`'s space
/// and the layer that it is on. So a tree that several views show is walked once for all of them.
struct PlacedRenderers {
  struct Placed {
    const Renderer* renderer;
    Pen pen;
    int layer;
    float z;
  };

  explicit PlacedRenderers(const Object& root, const Pen& pen = {});

  /// Those that `sees` passes, with `view` before each one's pen.
  void draw(Canvas& canvas, const Affine& view = {},
            const std::function<bool(int layer, const Renderer&)>& sees = {}) const;

  std::vector<Placed> all;
};

}  // namespace engine
