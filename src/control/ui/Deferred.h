#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widgets.h"

/// A part of a screen that is made when it is first wanted rather than with the screen, so that a screen of tabs pays
/// at its opening only for the tab in sight. Its place in the layout is a `Group` whose `slot` is the part,
/// `Group { objectName: "missionPlace"; anchors.fill: parent; slot: PanelMission { objectName: "missionPanel" } }`,
/// and the class holds `Deferred<PanelMission> _missionPanel = child("missionPlace");`. The part keeps the name that
/// its template gives it, so that "missionPanel/scroll" reaches into it once it is made. It starts hidden.
template <class T>
class Deferred {
 public:
  using Create = std::function<void(T&)>;

  /// `create` runs once, right after the making; by default the part's `OnCreate`.
  Deferred(ui::Node place, Create create = onCreate) : Deferred(std::move(place), spawn<T>, std::move(create)) {}

  /// A part that is made as the view `Made`, a kind of `T`, so that parts of several kinds can stand in one map.
  template <class Made>
  static Deferred of(ui::Node place, Create create = onCreate) {
    return Deferred(std::move(place), spawn<Made>, std::move(create));
  }

  /// A part whose layout is a file of its own, such as "captain/PanelCaptainInfoEquip", made as the view `Made`. A
  /// `slot` template loads its layout, and every layout that it uses, together with the screen's; a file is loaded
  /// only when the part is first wanted. Its root names the part and fills the place.
  template <class Made = T>
  static Deferred ofLayout(ui::Node place, std::string layout, Create create = onCreate) {
    Deferred deferred(std::move(place), spawn<Made>, std::move(create));
    deferred._layout = std::move(layout);
    return deferred;
  }

  /// Makes it on the first call.
  T& get() const {
    if (!_part) {
      T& part = _make(_place, _layout);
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
  using Make = T& (*)(const ui::Node&, std::string_view);

  Deferred(ui::Node place, Make make, Create create)
      : _place(std::move(place)), _make(make), _create(std::move(create)) {}

  static void onCreate(T& part) { part.OnCreate(); }
  template <class Made>
  static T& spawn(const ui::Node& place, std::string_view layout) {
    return place.spawn<Made>(layout);
  }

  ui::Node _place;
  Make _make;
  Create _create;
  std::string _layout;  // empty for the place's slot template
  mutable Handle<T> _part;
};

/// Closes a panel that has been made; one that never was has nothing to close.
template <class Panel>
void closeIfMade(const Deferred<Panel>& panel) {
  if (Panel* made = panel.made()) made->OnDeactivate();
}

/// Shows the panel of a tab while the tab is on: it is made at the first "on".
template <class Owner, class Panel>
void followTab(Owner* owner, const ui::Toggle& tab, const Deferred<Panel>& panel) {
  tab.onChange(owner, [&panel](bool isOn) { isOn ? panel->OnActivate() : closeIfMade(panel); });
}
