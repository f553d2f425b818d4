#pragma once

#include <algorithm>

#include "base/Containers.h"
#include "engine/ui/Widgets.h"
#include "game/data/ranking/RankingItem.h"

/// The top three of a content's ranking on its page. The names are other players' words, shown as they are.
class ContentsRanking {
 public:
  ContentsRanking(ui::Text first, ui::Text second, ui::Text third) : _texts{first, second, third} {}

  /// "-" everywhere without a board; an empty text for a place that nobody holds.
  void Build(RefList<RankingItem> rows) const {
    if (rows.empty()) {
      for (const ui::Text& text : _texts) text.set("-");
      return;
    }
    auto top = filtered(rows, [](const auto& row) { return row->rank < 4; });
    sortBy(top, [](const auto& row) { return row->rank; });
    for (int i = 0; i < countOf(_texts); ++i) _texts[i].setLiteral(i < countOf(top) ? top[i]->name : "");
  }

 private:
  std::vector<ui::Text> _texts;
};
