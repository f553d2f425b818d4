#pragma once

#include "engine/qt/Painted.h"

namespace engine::qt {

/// A sprite of `size` pixels, 48 unless it is given another: by `name`, "atlas/name" or a name of the atlas "ui", or
/// by `sprite`. In a box of the kit it stands in the middle of its cell, unless its layout aligns it otherwise.
class Icon : public Picture {
  Q_OBJECT

 public:
  Icon();

 private:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
};

}  // namespace engine::qt
