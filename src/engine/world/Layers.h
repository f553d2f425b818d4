#pragma once

#include <string_view>

#include "base/Enum.h"

namespace engine {

/// A camera draws the objects of its own layers. An object with no layer on or above it is on "Default".
namespace Layers {

/// Never 0, which on an object means "as its parent".
int id(std::string_view name);

}  // namespace Layers

/// The order of drawing within one camera's picture, from the back.
NAMED_ENUM(SortingLayer, background, field_back, field_ground, field_unit, effect, text);

}  // namespace engine
