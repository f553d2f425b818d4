/*
 * Two renderers that turn settings and a pen into canvas calls: one repeats a sprite over a
 * centred grid, the other writes a line of text.
 */
#include "engine/world/Renderers.h"

#include "engine/world/Catalog.h"

namespace engine {

void SpriteRenderer::configure(const Json& json) {
  Renderer::configure(json);
  sprite = artOf(json.isText() ? json.text() : json["art"].text("")).recoloured(json["recolor"]);
  const Vec2 tiles = vec2Of(json["tiles"], {1, 1});
  columns = static_cast<int>(tiles.x);
  rows = static_cast<int>(tiles.y);
}

void SpriteRenderer::draw(Canvas& canvas, const Pen& pen) const {
  // Three columns without an offset start at -1 and stand at -1, 0 and 1; two stand at -0.5 and
  // 0.5.
  const Vec2 first = offset - Vec2{columns - 1.f, rows - 1.f} / 2;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 place{(first.x + column) * sprite.size().x, (first.y + row) * sprite.size().y};
      canvas.draw(sprite, pen.inside({.tx = place.x, .ty = place.y}), fill);
    }
  }
}

void TextRenderer::configure(const Json& json) {
  // Set before the base reads "sort", since the base falls back on the value it finds here.
  sortingLayer = SortingLayer::text;
  Renderer::configure(json);
  text = json["text"].text("");
  style.size = json["size"].asFloat(style.size);
  style.topColor = colorOf(json["top"]);
  style.bottomColor = colorOf(json["bottom"], style.topColor);
  style.outlineColor = colorOf(json["outline"], style.outlineColor);
}

void TextRenderer::draw(Canvas& canvas, const Pen& pen) const { canvas.write(text, style, pen); }

}  // namespace engine
