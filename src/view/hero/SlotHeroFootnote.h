#pragma once

#include <vector>

#include "engine/ui/View.h"

/// Explains one buff that a description names.
class SlotHeroFootnote final : public ui::View {
 public:
  using View::View;

  void OnActivate(int buffId);
  void OnDeactivate() { setActive(false); }

 private:
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Image _iconImage = child("iconImage");
};

/// The footnote lines under a description.
class FootnoteList final : public ui::View {
 public:
  using View::View;

  /// Shows as many of the buffs as there are lines, and hides the other lines.
  void Build(const std::vector<int>& buffIds);

 private:
  std::vector<ui::Nested<SlotHeroFootnote>> _lines = ui::Nodes(root().children());
};
