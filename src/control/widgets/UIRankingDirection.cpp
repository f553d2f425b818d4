/*
 * Sets a row's y from its rank, at once or by a half-second slide, with one tween kept for each
 * row's object.
 */
#include "control/widgets/UIRankingDirection.h"

void UIRankingDirection::SetPosition(const ui::Node& row, int rank) {
  // A slide still running would go on writing y over the place set here.
  _slides[&row.object()].pause();
  row.setProperty("y", placeOf(rank));
  row.setActive(rank < _visibleCount);
}

void UIRankingDirection::Direction(const ui::Node& row, int rank) {
  constexpr double duration = 0.5;
  if (rank >= _visibleCount) return InitPosition(row);
  row.setActive(true);
  auto& slide = _slides[&row.object()];
  slide.pause();
  const auto place = [row](float y) { row.setProperty("y", y); };
  slide = engine::Tween::value(row.position().y, placeOf(rank), duration, {&row.item(), place})
              .ease(engine::Ease::OutCubic);
}
