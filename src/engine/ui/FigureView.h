#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Widgets.h"

namespace ui {

/// A window of a layout onto scene objects: a figure, a prefab, or both. They move only while it is shown.
class FigureView : public Widget {
 public:
  FigureView() = default;
  FigureView(Node node) : Widget(std::move(node), "figure") {}

  engine::Skeleton& skeleton() const;
  /// The parent of what it shows. Its origin is the layout's anchor, and a unit is `PixelsPerUnit` pixels.
  engine::Object& stage() const;

  /// Shows a figure afresh, looping `animation` unless that is empty. False, with nothing shown, for a missing figure.
  bool set(std::string_view figureKey, const std::string& animation = {}, std::string skin = "default") const;
  /// Shows a copy of a prefab in place of the last one. Null, with nothing shown, for a missing prefab.
  engine::Object* setPrefab(std::string_view prefabKey) const;
  /// Whether the frame drawn last showed it as it last was whole, or not at all, while the rest of its picture is
  /// rasterised in the next frames. Never where no frame is drawn.
  bool isRasterising() const { return flag("rasterising"); }
  /// Puts that bone of the figure in the middle of the item; with no such bone, the figure stands on the anchor.
  void centerOnBone(const std::string& bone) const { setProperty("centerBone", bone); }
};

}  // namespace ui
