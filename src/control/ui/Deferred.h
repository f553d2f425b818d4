#pragma once

#include <functional>

#include "engine/ui/Widgets.h"

/// A part of a screen that is made when it is first wanted rather than with the screen, so that a screen of tabs pays
/// at its opening only for the tab in sight. Its place in the layout is a `Group` whose `slot` is the part,
/// `Group { objectName: "missionPlace"; anchors.fill: parent; slot: PanelMission { objectName: "missionPanel" } }`,
/// and the class holds `Deferred<PanelMission> _missionPanel = child("missionPlace");`. The part keeps the name that
/// its template gives it, so that "missionPanel/scroll" reaches into it once it is made. It starts hidden.
template <class T>
class Deferred {
 public:
  /// `create` runs once, right after the making; by default the part's `OnCreate`.
  Deferred(
      ui::Node place, std::function<void(T&)> create = [](T& part) { part.OnCreate(); })
      : _place(std::move(place)), _create(std::move(create)) {}

  /// Makes it on the first call.
  T& get() const {
    if (!_part) {
      T& part = _place.spawn<T>();
      _part = &part;
      _create(part);
    }
    return *_part;
  }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }

  /// Null until it has been made: what only touches a part that has shown, such as a closing, skips one that never was.
  T* made() const { return _part.get(); }

 private:
  ui::Node _place;
  std::function<void(T&)> _create;
  mutable Handle<T> _part;
};
