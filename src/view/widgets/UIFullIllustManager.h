#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/ui/FigureView.h"

/// Shows one hero's full illustration at a time in a `Figure` (`fit: false`; a zoom of 1 is 130 pixels). They load at
/// once, so the latest request always wins.
class UIFullIllustManager {
 public:
  UIFullIllustManager(ui::Node parent) : _parent(std::move(parent)) {}

  /// A skin without a picture shows the hero's own, and an unknown hero a stand-in. `cb` runs after a failure too.
  void ShowFullIllust(int heroId, int skinId, Callback<> cb = {});
  void ShowFullIllust(int heroId, Callback<> cb = {}) { ShowFullIllust(heroId, 0, std::move(cb)); }
  void Preload(const std::vector<int>& heroIds) const;
  void SetAllIllustActive(bool isActive) const { _parent.setActive(isActive); }

 private:
  ui::FigureView _parent;
};
