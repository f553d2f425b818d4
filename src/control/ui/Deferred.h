#pragma once

#include "engine/ui/Widgets.h"

/// A part of a screen that is made when it is first wanted rather than with the screen, so that a screen of tabs pays
/// at its opening only for the tab in sight. Its place in the layout is a `Group` whose `slot` is the part,
/// `Group { objectName: "missionPlace"; anchors.fill: parent; slot: PanelMission { objectName: "missionPanel" } }`,
/// and the class holds `Deferred<PanelMission> _missionPanel = child("missionPlace");`. The part keeps the name that
/// its template gives it, so that "missionPanel/scroll" reaches into it once it is made. `T` is a view with an
/// `OnCreate` (a `UIPanel`, a slot), which runs once, right after the making; the part starts hidden.
template <class T>
class Deferred {
 public:
  Deferred(ui::Node place) : _place(std::move(place)) {}

  /// Makes it on the first call.
  T& get() const {
    if (!_part) {
      T& made = _place.spawn<T>();
      _part = &made;
      made.OnCreate();
    }
    return *_part;
  }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }

  /// Whether it has been made: what only touches a shown part can skip one that never was.
  bool isMade() const { return bool(_part); }

 private:
  ui::Node _place;
  mutable Handle<T> _part;
};
