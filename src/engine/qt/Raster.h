#pragma once

#include <QImage>
#include <QPainter>

#include "engine/assets/Sprite.h"

namespace engine {

/// What a `Drawing` paints on. The painter's units are those of the drawing's size.
struct Surface {
  QPainter& painter;
};

namespace qt {

/// A transparent image in the format that draws fastest.
QImage blankImage(QSize pixels);

/// The sprite stretched to `pixels`, greyed and then multiplied by `tint`. The images in recent use are cached.
QImage rasterise(const Sprite& sprite, QSize pixels, Color tint = {}, bool grey = false);

}  // namespace qt
}  // namespace engine
