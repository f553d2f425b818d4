#pragma once

#include "control/scroll/DynamicHorizontalScrollSnap.h"

/// Tries out the two kinds of scrolling list, with thirty numbered cells in each.
class TestExtension final : public ui::View {
 public:
  explicit TestExtension(ui::Node root);

 private:
  void selectSlot(int index);
  void buildHorizontalScrollSnapText(int idx);

  RecyclingScrollList& _scroll = child("scroll").view<RecyclingScrollList>();
  DynamicHorizontalScrollSnap& _horizontalScrollSnap = child("snap").view<DynamicHorizontalScrollSnap>();
  ui::Text _horizontalScrollSnapText = child("snapText");
};
