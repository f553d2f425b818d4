#include "engine/assets/Photo.h"

#include <map>

#include "engine/qt/Raster.h"

namespace engine {

Sprite decodePhoto(std::string_view bytes) {
  static std::map<std::string, Drawing> photos;
  const QImage image = QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (image.isNull()) return nullptr;

  if (photos.empty()) {
    Sprite::provide("photo", [](const std::string& name) {
      return photos.contains(name) ? std::optional(photos.at(name)) : std::nullopt;
    });
  }
  const auto name = std::to_string(photos.size());
  photos[name] = {.size = {static_cast<float>(image.width()), static_cast<float>(image.height())},
                  .paint = [image](Surface& surface) { surface.painter.drawImage(0, 0, image); }};
  return Sprite::find("photo", name);
}

}  // namespace engine
