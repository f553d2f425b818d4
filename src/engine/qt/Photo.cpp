#include "engine/assets/Photo.h"

#include <QBuffer>
#include <QImageReader>
#include <map>

#include <fmt/format.h>

#include "base/Digest.h"
#include "engine/qt/Raster.h"

namespace engine {

Sprite decodePhoto(std::string_view bytes) {
  static std::map<std::string, Drawing> photos;
  const QByteArray file(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Read from the header alone: the picture is decoded when it is drawn, and decoding it here as well cost
  // milliseconds of every banner at the start.
  QBuffer buffer;
  buffer.setData(file);
  QImageReader reader(&buffer);
  const QSize size = reader.canRead() ? reader.size() : QSize();
  if (size.isEmpty()) return nullptr;

  if (photos.empty()) {
    Sprite::provide("photo", [](const std::string& name) {
      return photos.contains(name) ? std::optional(photos.at(name)) : std::nullopt;
    });
  }
  // The file is kept and read again when the picture is drawn at a size, which is cached like any sprite's, rather
  // than its pixels: a banner's pixels weigh hundreds of times its file, and would outlast every screen that shows it.
  // A picture drawn at a size is kept from one run to the next under the digest of the file, since a banner is read at
  // its full size to be drawn smaller, which cost the notice of events eight milliseconds at its first showing in every
  // run.
  const auto name = std::to_string(photos.size());
  photos[name] = {.size = {static_cast<float>(size.width()), static_cast<float>(size.height())},
                  .paint =
                      [file](Surface& surface) {
                        qt::noteDocumentRead();
                        surface.painter.drawImage(0, 0, QImage::fromData(file));
                      },
                  .recipe = [told = digest::sha256(bytes)](Vec2 pixels) -> std::optional<std::string> {
                    return fmt::format("photo {}x{} {}", pixels.x, pixels.y, told);
                  }};
  return Sprite::find("photo", name);
}

}  // namespace engine
