#pragma once

#include "engine/ui/View.h"

/// One bonus with its value, on a `StatRow` of the kit.
class SlotFeatureTypeStatSingle final : public ui::View {
 public:
  using View::View;

  /// Hides itself unless it has both texts.
  void onActivate(std::string_view title, std::string_view value) {
    setActive(!title.empty() && !value.empty());
    if (!root().isActive()) return;
    _titleText.set(title);
    _valueText.set(value);
  }
  void onActivate(const std::pair<std::string, std::string>& line) { onActivate(line.first, line.second); }

 private:
  ui::Text _titleText = child("titleText");
  ui::Text _valueText = child("valueText");
};
