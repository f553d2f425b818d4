#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"

namespace engine {

/// A sprite of a picture file's bytes, such as a PNG's; none when they are no picture. It lasts as long as the process,
/// which keeps the file and not its pixels.
Sprite decodePhoto(std::string_view bytes);

}  // namespace engine
