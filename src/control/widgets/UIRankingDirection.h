#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "engine/ui/View.h"

/// Places rows by their rank, from 0, in an item with a `rowHeight` and a `visibleCount`. A row ranked beyond that
/// count waits, hidden, below the last place.
class UIRankingDirection final : public ui::View {
 public:
  using View::View;

  void SetPosition(const ui::Node& row, int rank);
  /// Slides the row to its place.
  void Direction(const ui::Node& row, int rank);
  void InitPosition(const ui::Node& row) { SetPosition(row, _visibleCount); }
  /// How many rows take part, for an item that is as tall as its places in use.
  void SetRowCount(int count) { root().setProperty("rowCount", count); }

 private:
  float placeOf(int rank) const { return _rowHeight * std::min(rank, _visibleCount); }

  float _rowHeight = root().number("rowHeight");
  int _visibleCount = static_cast<int>(root().number("visibleCount"));
  std::map<const engine::Object*, engine::Tween> _slides;
};
