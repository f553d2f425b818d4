#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace ui {

class Item;

using Value = std::variant<std::monostate, bool, double, std::string, engine::Color, const Item*>;

/// Ties a scene object to an item of a layout. A layout's root and each of its items with an `objectName` get one, so
/// showing, hiding, ordering and destroying the object does the same to the item. Game code uses the typed widgets.
class Item : public engine::Component {
 public:
  /// The object that stands for the whole display.
  static engine::Object& canvas();

  /// Makes the layout assets/layouts/<layout>.qml, or with an empty name this item's `slot` template, as the last
  /// child of this item. It starts hidden. Throws `Error` when it does not load.
  virtual engine::Object& instantiate(std::string_view layout) = 0;

  virtual bool has(const char* property) const = 0;
  // These throw `Error` when the item has no such property or function.
  virtual Value get(const char* property) const = 0;
  /// As `get`, for a property that is read again and again, such as a bar's bounds in every frame: the value read is
  /// kept until the item says that the property changed.
  virtual Value kept(const char* property) const = 0;
  virtual void set(const char* property, const Value& value) = 0;
  /// As `set`, for a number that only changes how the item looks and that the game sets in every frame, such as a bar's
  /// value: the layout is given it when it is next laid out, drawn or read, so that while nothing is drawn the layout
  /// has no work with it; `kept` reads it at once. Not for a property that the layout does more with, such as run a
  /// handler or an animation, since that would wait as well.
  virtual void setLater(const char* property, double value) = 0;
  /// Where `property` is among those that the item was asked about: a place that stays the property's for the item's
  /// life, so that code that reads and writes the same few properties in every frame, as a bar does, finds each once
  /// rather than by its name every time. `keptAt` and `setLaterAt` are `kept` and `setLater` by place.
  virtual int placeOf(const char* property) const = 0;
  virtual Value keptAt(int place) const = 0;
  virtual void setLaterAt(int place, double value) = 0;
  virtual void call(const char* function, const std::vector<Value>& arguments = {}) = 0;

  /// Does the pending layout work that its size and place depend on.
  virtual void settle() const = 0;
  /// Where it is on the display, once pending layout work is done.
  virtual engine::Rect bounds() const = 0;
  /// Moves it so that its centre is at a point of the display.
  virtual void centerOn(engine::Vec2 point) = 0;

  /// Raised by `Host.notify(item, event)` in the layout.
  engine::Signal<>& on(std::string_view event) { return _events[std::string(event)]; }

  /// What a slider finds once and uses at every assignment: the places of its rounding, bounds and value, and its
  /// event of a change.
  struct SliderPlaces {
    int wholeNumbers, minValue, maxValue, value;
    engine::Signal<>* changed;
  };
  std::optional<SliderPlaces> sliderPlaces;

 private:
  std::map<std::string, engine::Signal<>> _events;
};

}  // namespace ui
