#pragma once

#include <memory>

#include "control/scroll/RecyclingScrollList.h"

/// The behaviour of the kit's `Carousel`: one slot a page.
class DynamicHorizontalScrollSnap final : public ui::View {
 public:
  using View::View;

  /// With `isAutoPaging` it turns a page every few seconds.
  template <class Slot>
  void OnCreate(bool isAutoPaging = false) {
    _source = std::make_unique<ScrollSlotSource<Slot>>(root());
    root().setProperty("autoPaging", isAutoPaging);
    root().on("page", this, [this] { onPageChange(CurrentPage()); });
  }
  /// Fills the pages and stands on the first, without reporting it.
  void OnActivate(std::vector<Param> items);
  /// Jumps to a page and reports it.
  void ChangePage(int index);
  int CurrentPage() const { return static_cast<int>(root().number("page")); }
  const std::vector<CustomSlotInterface*>& pages() const { return _slots; }

  engine::Signal<int> onPageChange;

 private:
  std::unique_ptr<IScrollSlotSource> _source;
  std::vector<CustomSlotInterface*> _slots;
};
